#pragma once

#include <csignal>

#include <sys/resource.h>

namespace quorvane::test {

// A full disk, as far as the writer can tell: while it lives, no file of this
// process grows past maxBytes, and a write beyond fails (EFBIG) instead of
// ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t maxBytes)
    {
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &Old);
        rlimit limited = Old;
        limited.rlim_cur = maxBytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &Old);
        std::signal(SIGXFSZ, OldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // For a child process: the same limit, set after the fork.
    static void InChild(rlim_t maxBytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited;
        getrlimit(RLIMIT_FSIZE, &limited);
        limited.rlim_cur = maxBytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }

private:
    rlimit Old{};
    void (*OldHandler)(int) = nullptr;
};

}  // namespace quorvane::test

// The stopwatch of bench/viewer-start. It starts a program itself, so that
// the clock runs from the exec, and watches the X server for the program's
// window being mapped and the program folder for busy.txt.
//
//   viewer_start_probe fixture DIR [--photo]
//       writes DIR/picture.jpg (1024 x 768; with --photo a 4000 x 3000 photo
//       at quality 90), DIR/plant.zvq (one scene on it)
//       and DIR/accents.zvq (the same scene with a scene text of 65,534
//       combining accents, which takes the window seconds to lay out)
//   viewer_start_probe start [--busy FILE] -- PROGRAM ARGS...
//       prints the milliseconds from exec until a window is mapped (and FILE
//       exists), then ends the program with SIGTERM
//   viewer_start_probe abort [--at-once] FOLDER -- PROGRAM ARGS...
//       once the program is up (FOLDER/busy.txt and a window), waits 300 ms
//       (with --at-once: not at all, while the window is still busy),
//       creates FOLDER/abort.txt and prints the milliseconds until the
//       process is gone; exit status 3 when a marker file was left behind
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "PhotoFiles.h"
#include "documents/ProjectFile.h"

using namespace quorvane;

namespace {

double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

bool Exists(const std::string& path)
{
    struct stat s {};
    return ::stat(path.c_str(), &s) == 0;
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

int Fixture(const char* dir, bool photo)
{
    // A picture with detail, so that decoding it costs what a photograph costs.
    QImage picture(1024, 768, QImage::Format_RGB32);
    if (photo)
        picture = bench::PhotoImage(QSize(4000, 3000), 7);
    QPainter p(&picture);
    QLinearGradient g(0, 0, 1024, 768);
    g.setColorAt(0, QColor(30, 60, 90));
    g.setColorAt(1, QColor(200, 180, 120));
    if (!photo)
        p.fillRect(picture.rect(), g);
    for (int i = 0; i < 400 && !photo; ++i) {
        p.setPen(QColor::fromHsv((i * 37) % 360, 200, 230));
        p.drawEllipse(QPoint((i * 97) % 1024, (i * 53) % 768), 5 + i % 40, 3 + i % 25);
    }
    p.end();
    const QString folder = QString::fromLocal8Bit(dir);
    const QString jpeg = folder + QStringLiteral("/picture.jpg");
    if (!picture.save(jpeg, "JPG", photo ? 90 : 85))
        return 1;
    SceneTable table{Scene{}};
    table[0].SceneName = QStringLiteral("Line 1");
    table[0].PicName = jpeg;
    if (!WriteProjectFile(folder + QStringLiteral("/plant.zvq"), table, 1, 15).Ok)
        return 1;
    table[0].SceneText = QString(65534, QChar(0x0301));
    return WriteProjectFile(folder + QStringLiteral("/accents.zvq"), table, 1, 15).Ok ? 0 : 1;
}

// A connection that hears every top-level window being mapped.
struct MapWatch {
    xcb_connection_t* X = nullptr;
    bool Open()
    {
        X = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(X))
            return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(X)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(X, root, XCB_CW_EVENT_MASK, &mask);
        // A round trip, so the selection holds before the program starts.
        free(xcb_get_input_focus_reply(X, xcb_get_input_focus(X), nullptr));
        return true;
    }
    bool Mapped()
    {
        bool mapped = false;
        while (xcb_generic_event_t* e = xcb_poll_for_event(X)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY)
                mapped = true;
            free(e);
        }
        return mapped;
    }
};

pid_t Launch(char** argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        _exit(127);
    }
    return pid;
}

// Waits until a window is mapped and, when busy is given, busy exists.
// Returns the time it happened, or a negative number after 30 s.
double WaitReady(MapWatch& watch, const std::string& busy)
{
    int notify = -1;
    if (!busy.empty()) {
        notify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(notify, FolderOf(busy).c_str(), IN_CREATE | IN_MOVED_TO);
    }
    bool mapped = false;
    bool written = busy.empty() || Exists(busy);
    const double deadline = NowMs() + 30000;
    while (!(mapped && written)) {
        pollfd fds[2] = {{xcb_get_file_descriptor(watch.X), POLLIN, 0}, {notify, POLLIN, 0}};
        if (poll(fds, notify >= 0 ? 2 : 1, 50) < 0 && errno != EINTR)
            return -1;
        mapped = mapped || watch.Mapped();
        if (notify >= 0 && (fds[1].revents & POLLIN)) {
            char buffer[4096];
            while (read(notify, buffer, sizeof buffer) > 0) {
            }
            written = written || Exists(busy);
        }
        if (NowMs() > deadline)
            return -1;
    }
    const double at = NowMs();
    if (notify >= 0)
        close(notify);
    return at;
}

int Start(const std::string& busy, char** argv)
{
    MapWatch watch;
    if (!watch.Open())
        return 2;
    if (!busy.empty())
        unlink(busy.c_str());
    const double t0 = NowMs();
    const pid_t pid = Launch(argv);
    const double ready = WaitReady(watch, busy);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (ready < 0)
        return 1;
    std::printf("%.1f\n", ready - t0);
    return 0;
}

int Abort(const std::string& folder, bool atOnce, char** argv)
{
    MapWatch watch;
    if (!watch.Open())
        return 2;
    const std::string busy = folder + "/busy.txt";
    const std::string abort = folder + "/abort.txt";
    unlink(busy.c_str());
    unlink(abort.c_str());
    const pid_t pid = Launch(argv);
    const int gone = int(syscall(SYS_pidfd_open, pid, 0));
    if (WaitReady(watch, busy) < 0 || gone < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }
    if (!atOnce)
        usleep(300000);  // the viewer idles, as it does while the operator looks
    const double t0 = NowMs();
    const int fd = open(abort.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    close(fd);
    pollfd p{gone, POLLIN, 0};
    const int ready = poll(&p, 1, 5000);
    const double t1 = NowMs();
    if (ready <= 0)
        kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (ready <= 0)
        return 1;
    std::printf("%.1f\n", t1 - t0);
    int left = 0;
    for (const char* marker : {"busy.txt", "abort.txt", "TIMEOUT.txt"})
        if (Exists(folder + "/" + marker)) {
            std::fprintf(stderr, "left behind: %s\n", marker);
            left = 3;
        }
    return left;
}

int Usage()
{
    std::fprintf(stderr, "usage: viewer_start_probe fixture DIR [--photo]\n"
                         "       viewer_start_probe start [--busy FILE] -- PROGRAM ARGS...\n"
                         "       viewer_start_probe abort [--at-once] FOLDER -- PROGRAM ARGS...\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], "fixture") == 0) {
        QCoreApplication app(argc, argv);
        return Fixture(argv[2], argc >= 4 && std::strcmp(argv[3], "--photo") == 0);
    }
    int dash = 0;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--") == 0) {
            dash = i;
            break;
        }
    if (dash == 0 || dash + 1 >= argc || argc < 3)
        return Usage();
    if (std::strcmp(argv[1], "start") == 0) {
        const std::string busy =
            dash == 4 && std::strcmp(argv[2], "--busy") == 0 ? argv[3] : std::string();
        return Start(busy, argv + dash + 1);
    }
    if (std::strcmp(argv[1], "abort") == 0 && dash == 3)
        return Abort(argv[2], false, argv + dash + 1);
    if (std::strcmp(argv[1], "abort") == 0 && dash == 4 && std::strcmp(argv[2], "--at-once") == 0)
        return Abort(argv[3], true, argv + dash + 1);
    return Usage();
}

#include "documents/CheckCommand.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "documents/ProjectCheck.h"
#include "documents/TextEncoding.h"
#include "platform/QtPlatform.h"

namespace quorvane {

namespace {

void Print(std::FILE* stream, const QStringList& lines)
{
    for (const QString& line : lines) {
        std::fputs(line.toLocal8Bit().append('\n').constData(), stream);
        // Each line goes out at once, so the two streams interleave in order
        // when they share a terminal or a file.
        std::fflush(stream);
    }
}

// The file an argument names. Qt names files in UTF-8; a name in other bytes
// is reached through a descriptor of it, as the reader would open the path.
// The descriptor is closed when the file has been checked.
class ArgumentFile {
public:
    explicit ArgumentFile(const QByteArray& argument)
    {
        if (IsValidUtf8(argument)) {
            Path = QString::fromUtf8(argument);
            return;
        }
#ifdef Q_OS_LINUX
        // O_PATH reads nothing and never waits on a FIFO.
        Fd = ::open(argument.constData(), O_PATH | O_CLOEXEC);
        if (Fd >= 0) {
            Path = QStringLiteral("/proc/self/fd/%1").arg(Fd);
            return;
        }
#endif
        Path = FromWindows1252(argument);
    }
    ~ArgumentFile()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    ArgumentFile(const ArgumentFile&) = delete;
    ArgumentFile& operator=(const ArgumentFile&) = delete;

    QString Path;

private:
    int Fd = -1;
};

}  // namespace

bool IsCheckCommand(int argc, char** argv)
{
    return argc > 1 && std::strcmp(argv[1], CheckOption) == 0;
}

int RunCheckCommand(int argc, char** argv)
{
    QList<QByteArray> arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    // The core application only: no platform plugin, so no display is needed.
    QCoreApplication app(argc, argv);
    if (arguments.isEmpty()) {
        std::fputs("usage: quorvane --check FILE...\n", stderr);
        return 2;
    }
    const QString home = QtPlatform().ProgramFolder();
    QList<ProjectCheck> checks;
    for (const QByteArray& argument : arguments) {
        checks << CheckProject(ArgumentFile(argument).Path, home);
        const CheckReport report = ReportOfCheck(QString::fromLocal8Bit(argument), checks.last());
        Print(stdout, report.Out);
        Print(stderr, report.Err);
    }
    return CheckStatus(checks);
}

}  // namespace quorvane

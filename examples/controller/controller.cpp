// A reference controller for the Quorvane viewer, in C++ with Qt Core only.
//
//   quorvane-controller [--folder DIR] [--start-wait SECONDS] [--abort-after SECONDS]
//                       PROGRAM COMMANDLINE
//
// Starts PROGRAM (the quorvane executable) with COMMANDLINE as its one
// argument, waits for the viewer to write busy.txt in its program folder, then
// waits for the run to end and prints how it ended, one line on standard
// output, with an exit status to match:
//
//   confirmed        0  the operator pressed OK, or closed the window
//   TIMEOUT          1  the viewer's time-out ran out (it left TIMEOUT.txt)
//   aborted          2  this controller created abort.txt and the viewer ended
//   failed to start  3  no busy.txt within the start wait; the viewer is ended
//   crashed          4  the viewer ended without the hand-shake: killed, a
//                       status other than 0, or busy.txt left behind
//
// A wrong command line exits with 64. Notes on the way (the viewer's process
// id, why a start failed) go to standard error.
//
// --folder       the viewer's program folder, where the marker files are.
//                Default: $QUORVANE_HOME when set, else the folder of PROGRAM
//                after following links (as the viewer finds its own).
// --start-wait   how long the viewer may take to write busy.txt (default 30).
// --abort-after  create abort.txt this many seconds after busy.txt appeared.
//
// One viewer runs in a program folder at a time: the markers have no room for
// two runs.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

namespace {

enum Ending { Confirmed = 0, TimedOut = 1, Aborted = 2, FailedToStart = 3, Crashed = 4 };
constexpr int UsageError = 64;
constexpr int PollMs = 100;

int Report(Ending ending)
{
    const char* words[] = {"confirmed", "TIMEOUT", "aborted", "failed to start", "crashed"};
    std::printf("%s\n", words[ending]);
    return ending;
}

void Note(const QString& text)
{
    std::fprintf(stderr, "quorvane-controller: %s\n", qPrintable(text));
}

// Where the viewer keeps its markers, found as the viewer finds its folder.
QString ProgramFolder(const QString& folderOption, const QString& program)
{
    if (!folderOption.isEmpty())
        return folderOption;
    const QString home = qEnvironmentVariable("QUORVANE_HOME");
    if (!home.isEmpty())
        return home;
    QString executable = program;
    if (!program.contains(QLatin1Char('/')))
        executable = QStandardPaths::findExecutable(program);
    return QFileInfo(QFileInfo(executable).canonicalFilePath()).path();
}

// Ends a viewer that will not start: SIGTERM first (it ends as its close box
// ends it), a kill when it does not go within five seconds.
void EndViewer(QProcess& viewer)
{
    viewer.terminate();
    if (!viewer.waitForFinished(5000)) {
        viewer.kill();
        viewer.waitForFinished(-1);
    }
}

bool Touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Starts the Quorvane viewer and reports how "
                                                    "its run ended."));
    parser.addHelpOption();
    const QCommandLineOption folderOption(QStringLiteral("folder"),
                                          QStringLiteral("The viewer's program folder."),
                                          QStringLiteral("DIR"));
    const QCommandLineOption startWaitOption(QStringLiteral("start-wait"),
                                             QStringLiteral("Seconds to wait for busy.txt (30)."),
                                             QStringLiteral("SECONDS"), QStringLiteral("30"));
    const QCommandLineOption abortAfterOption(
        QStringLiteral("abort-after"),
        QStringLiteral("Create abort.txt this many seconds after busy.txt appeared."),
        QStringLiteral("SECONDS"));
    parser.addOptions({folderOption, startWaitOption, abortAfterOption});
    parser.addPositionalArgument(QStringLiteral("PROGRAM"),
                                 QStringLiteral("The quorvane program."));
    parser.addPositionalArgument(QStringLiteral("COMMANDLINE"),
                                 QStringLiteral("The viewer's command line, one argument."));
    const bool parsed = parser.parse(app.arguments());
    if (!parsed)
        Note(parser.errorText());
    else if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    bool startWaitOk = false, abortAfterOk = true;
    const int startWait = parser.value(startWaitOption).toInt(&startWaitOk);
    const int abortAfter =
        parser.isSet(abortAfterOption) ? parser.value(abortAfterOption).toInt(&abortAfterOk) : -1;
    if (!parsed || parser.positionalArguments().size() != 2 || !startWaitOk || startWait < 0
        || !abortAfterOk || (parser.isSet(abortAfterOption) && abortAfter < 0)) {
        Note(QStringLiteral("usage: quorvane-controller [--folder DIR] [--start-wait SECONDS] "
                            "[--abort-after SECONDS] PROGRAM COMMANDLINE"));
        return UsageError;
    }
    const QString program = parser.positionalArguments().at(0);
    const QString commandLine = parser.positionalArguments().at(1);
    const QDir folder(ProgramFolder(parser.value(folderOption), program));
    const QString busy = folder.filePath(QStringLiteral("busy.txt"));
    const QString abort = folder.filePath(QStringLiteral("abort.txt"));
    const QString timeout = folder.filePath(QStringLiteral("TIMEOUT.txt"));

    // A busy.txt left by a viewer that crashed would pass for this run's.
    QFile::remove(busy);

    QProcess viewer;
    viewer.setProcessChannelMode(QProcess::ForwardedChannels);
    viewer.start(program, {commandLine});
    if (!viewer.waitForStarted()) {
        Note(QStringLiteral("cannot run %1: %2").arg(program, viewer.errorString()));
        return Report(FailedToStart);
    }
    Note(QStringLiteral("viewer started, pid %1").arg(viewer.processId()));

    // 1. The viewer is set up once busy.txt is there.
    const QDeadlineTimer startDeadline(qint64(startWait) * 1000);
    while (!QFile::exists(busy)) {
        if (viewer.state() == QProcess::NotRunning) {
            Note(QStringLiteral("the viewer ended before it wrote busy.txt"));
            return Report(FailedToStart);
        }
        if (startDeadline.hasExpired()) {
            Note(QStringLiteral("no busy.txt in %1 within %2 s").arg(folder.path()).arg(startWait));
            EndViewer(viewer);
            return Report(FailedToStart);
        }
        viewer.waitForFinished(PollMs);
    }

    // 2. The run lasts while busy.txt is there: the viewer removes it as it ends.
    const QDeadlineTimer abortDeadline = abortAfter < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                        : QDeadlineTimer(qint64(abortAfter) * 1000);
    bool aborted = false;
    while (QFile::exists(busy) && viewer.state() != QProcess::NotRunning) {
        if (!aborted && abortDeadline.hasExpired()) {
            if (!Touch(abort))
                Note(QStringLiteral("cannot create %1").arg(abort));
            aborted = true;
        }
        viewer.waitForFinished(PollMs);
    }
    // The viewer ends at once after removing busy.txt.
    if (viewer.state() != QProcess::NotRunning && !viewer.waitForFinished(10000))
        EndViewer(viewer);
    // A viewer that ended before it saw the marker leaves it for the next run.
    if (aborted)
        QFile::remove(abort);

    // 3. How it ended.
    if (viewer.exitStatus() == QProcess::CrashExit || viewer.exitCode() != 0
        || QFile::exists(busy)) {
        Note(viewer.exitStatus() == QProcess::CrashExit
                 ? QStringLiteral("the viewer ended by a signal")
                 : QStringLiteral("the viewer ended with status %1").arg(viewer.exitCode()));
        QFile::remove(busy);
        return Report(Crashed);
    }
    // The viewer removes TIMEOUT.txt when it is aborted, so a time-out that
    // came first still shows.
    if (QFile::exists(timeout))
        return Report(TimedOut);
    return Report(aborted ? Aborted : Confirmed);
}

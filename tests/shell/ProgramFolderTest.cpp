#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "TestFolder.h"
#include "TestRegistry.h"
#include "documents/ProjectFile.h"
#include "platform/Platform.h"
#include "shell/ProgramFolderCheck.h"

using namespace quorvane;
using namespace quorvane::test;

// A program folder that takes no files is told at the start, once.
class ProgramFolderTest : public QObject {
    Q_OBJECT

    // Root writes everywhere, so a folder is made unwritable for the program
    // by running it as nobody; anyone else only needs the folder's mode.
    static bool RunAsNobody() { return ::geteuid() == 0; }

    // Readable and searchable by everyone, writable by no one but root, until
    // the returned guard lets the folder be removed again.
    [[nodiscard]] static auto MakeUnwritable(const TestFolder& folder)
    {
        const QByteArray path = QFile::encodeName(folder.Path());
        const bool made = ::chmod(path.constData(), 0555) == 0;
        if (!made)
            qWarning("cannot change the mode of %s", path.constData());
        return qScopeGuard([path] { ::chmod(path.constData(), 0700); });
    }

    static void Run(QProcess& p, const TestFolder& folder, const QStringList& arguments)
    {
        QProcessEnvironment env = folder.ProgramEnvironment();
        // Nobody has no home of its own for Qt's runtime folder.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());
        p.setProcessEnvironment(env);
        if (RunAsNobody())
            p.start(QStringLiteral("setpriv"),
                    QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                                QStringLiteral(QUORVANE_EXE)}
                        + arguments);
        else
            p.start(QStringLiteral(QUORVANE_EXE), arguments);
    }

private slots:
    void writableFolderPassesAndKeepsNoProbe()
    {
        QTemporaryDir dir;
        QVERIFY(!ProgramFolderNotWritable(dir.path(), QStringLiteral("\r\n")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{});
    }

    void unwritableFolderIsNamedWithTheWaysOut()
    {
        // No one, root included, creates files in /proc.
        const std::optional<QString> message =
            ProgramFolderNotWritable(QStringLiteral("/proc/self"), QStringLiteral("\r\n"));
        QVERIFY(message);
        QVERIFY(
            message->startsWith(QStringLiteral("The program folder /proc/self is not writable")));
        QVERIFY(message->contains(QStringLiteral("busy.txt")));
        QVERIFY(message->contains(QStringLiteral("QUORVANE_HOME")));
        QVERIFY(message->contains(QStringLiteral("write permission")));
    }

    // The editor says so once and ends before its window shows; nothing is
    // left in the folder.
    void editorEndsWithTheMessage()
    {
        TestFolder folder;
        const auto restore = MakeUnwritable(folder);
        QProcess p;
        Run(p, folder, {});
        QVERIFY(p.waitForFinished(30000));
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("The program folder ") + folder.Path()
                              + QStringLiteral(" is not writable")),
                 qPrintable(err));
        QCOMPARE(err.count(QStringLiteral("is not writable")), 1);
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), FailedStartStatus);
    }

    // A controller's viewer cannot wait for an answer: it logs the folder and
    // shows the scenes; its time-out still ends it.
    void viewerLogsAndRuns()
    {
        TestFolder folder;
        SceneTable t{Scene{}};
        t[0].SceneName = QStringLiteral("Only scene");
        QVERIFY(WriteProjectFile(folder.File(QStringLiteral("plant.zvq")), t, 1, 15).Ok);
        const auto restore = MakeUnwritable(folder);
        QProcess p;
        Run(p, folder, {folder.File(QStringLiteral("plant.zvq")) + QStringLiteral(",,,,,1")});
        QVERIFY(p.waitForFinished(30000));
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("is not writable")), qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("Cannot write busy.txt")), qPrintable(err));
        QVERIFY(!folder.Exists(QStringLiteral("busy.txt")));
    }
};

QUORVANE_TEST(ProgramFolderTest)
#include "ProgramFolderTest.moc"

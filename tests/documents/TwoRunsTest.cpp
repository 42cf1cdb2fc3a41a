#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <csignal>
#include <functional>

#include "TestFolder.h"
#include "TestRegistry.h"
#include "documents/ProjectFile.h"
#include "documents/SwapRecovery.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

QString Project(const TestFolder& folder, const QString& relative, const QStringList& names)
{
    SceneTable table;
    for (const QString& name : names) {
        Scene s;
        s.SceneName = name;
        table << s;
    }
    const QString path = folder.File(relative);
    QDir().mkpath(QFileInfo(path).path());
    WriteProjectFile(path, table, int(table.size()), 15);
    return path;
}

QStringList SwapFiles(const TestFolder& folder)
{
    return QDir(folder.Path()).entryList({QStringLiteral("*_temp.bak")}, QDir::Files);
}

bool WaitFor(const std::function<bool()>& done, int ms)
{
    for (QDeadlineTimer deadline(ms); !deadline.hasExpired(); QThread::msleep(20))
        if (done())
            return true;
    return done();
}

void StartEditor(QProcess& p, const TestFolder& folder, const QStringList& files)
{
    p.setProcessEnvironment(folder.ProgramEnvironment());
    p.start(QStringLiteral(QUORVANE_EXE), QStringList{QStringLiteral("--edit")} + files);
    QVERIFY(p.waitForStarted());
}

}  // namespace

// Two runs of the real program on one program folder.
class TwoRunsTest : public QObject {
    Q_OBJECT
private slots:
    // Editor A opens wa/p.zvq; editor B opens wb/p.zvq and wb/r.zvq, so both
    // have a tab p. A's tab holds its swap name from the moment it gets it,
    // so B's tab p takes another, and B's crash copies never land where A
    // writes its own.
    void twoRunsNeverShareASwapFile()
    {
        TestFolder folder;
        const QString ap = Project(folder, "wa/p.zvq", {"A one", "A two"});
        const QString bp = Project(folder, "wb/p.zvq", {"B one"});
        const QString br = Project(folder, "wb/r.zvq", {"R one"});
        QProcess a, b;
        const auto stop = qScopeGuard([&] {
            for (QProcess* p : {&a, &b}) {
                p->kill();
                p->waitForFinished();
            }
        });

        StartEditor(a, folder, {ap});
        QVERIFY2(WaitFor([&] { return folder.Exists("p_temp.bak"); }, 20000),
                 "editor A holds no swap file for its tab p");
        QCOMPARE(folder.Read("p_temp.bak"), QByteArray());  // taken, nothing unsaved yet

        StartEditor(b, folder, {bp, br});
        QVERIFY2(WaitFor(
                     [&] {
                         return SwapFiles(folder)
                                == QStringList{"p_2_temp.bak", "p_temp.bak", "r_temp.bak"};
                     },
                     20000),
                 "editor B took no swap names of its own for its tabs");
        QCOMPARE(a.state(), QProcess::Running);
        QCOMPARE(b.state(), QProcess::Running);

        // Both are killed: the names, never written (nothing was unsaved),
        // hold nothing to recover and go.
        for (QProcess* p : {&a, &b}) {
            ::kill(pid_t(p->processId()), SIGKILL);
            QVERIFY(p->waitForFinished());
        }
        const SwapRecovery r = RecoverSwapFiles(folder.Path(), QDateTime::currentDateTime());
        QCOMPARE(r.Kept, QStringList());
        QCOMPARE(r.Moved, QStringList());
        QCOMPARE(SwapFiles(folder), QStringList());
    }
};

QUORVANE_TEST(TwoRunsTest)
#include "TwoRunsTest.moc"

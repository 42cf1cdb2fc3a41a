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

QStringList SceneNames(const QString& path, const QString& home)
{
    QStringList names;
    const ReadResult read = ReadProjectFile(path, home);
    if (read.Ok())
        for (const Scene& s : read.Scenes)
            names << s.SceneName;
    return names;
}

QStringList SwapFiles(const TestFolder& folder)
{
    return QDir(folder.Path()).entryList({QStringLiteral("*_temp.bak")}, QDir::Files);
}

// The swap file whose scenes are these, if any.
QString SwapHolding(const TestFolder& folder, const QStringList& names)
{
    for (const QString& name : SwapFiles(folder))
        if (SceneNames(folder.File(name), folder.Path()) == names)
            return name;
    return QString();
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
    // so B's tab p takes another, and B's scenes never land where A writes
    // (or reads) its own.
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
        QString bSwap;
        QVERIFY2(WaitFor(
                     [&] {
                         bSwap = SwapHolding(folder, {"B one"});
                         return !bSwap.isEmpty();
                     },
                     20000),
                 "editor B never wrote its tab p into a swap file");
        QCOMPARE(bSwap, QStringLiteral("p_2_temp.bak"));
        QCOMPARE(folder.Read("p_temp.bak"), QByteArray());
        QCOMPARE(a.state(), QProcess::Running);
        QCOMPARE(b.state(), QProcess::Running);

        // Both are killed: B's work is recovered under its own name, and
        // A's name, never written, holds nothing to recover.
        for (QProcess* p : {&a, &b}) {
            ::kill(pid_t(p->processId()), SIGKILL);
            QVERIFY(p->waitForFinished());
        }
        const SwapRecovery r = RecoverSwapFiles(folder.Path(), QDateTime::currentDateTime());
        QCOMPARE(r.Kept, QStringList());
        QCOMPARE(r.Moved, QStringList{r.Folder + "/p_2.zvq"});
        QCOMPARE(SceneNames(r.Folder + "/p_2.zvq", folder.Path()), QStringList{"B one"});
        QCOMPARE(SwapFiles(folder), QStringList());
    }
};

QUORVANE_TEST(TwoRunsTest)
#include "TwoRunsTest.moc"

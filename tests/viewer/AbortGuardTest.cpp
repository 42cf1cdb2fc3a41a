#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

#include "TestRegistry.h"
#include "viewer/AbortGuard.h"
#include "viewer/MarkerFiles.h"
#include "viewer/RunStart.h"

using namespace quorvane;
using namespace std::chrono_literals;

// The abort watch on its own thread. Its callbacks here only count: in the
// program the window's thread is asked, and the take-over ends the program.
class AbortGuardTest : public QObject {
    Q_OBJECT

    struct Calls {
        std::atomic<int> Asked{0};
        std::atomic<int> TakenOver{0};
    };

    static std::unique_ptr<AbortGuard> Guard(const QTemporaryDir& dir, Calls& calls,
                                             std::function<void()> answer = {})
    {
        return std::make_unique<AbortGuard>(
            dir.path(),
            [markers = MarkerFiles(dir.path())] { return markers.AbortAskedSince(RunStartNs()); },
            [&calls, answer] {
                ++calls.Asked;
                if (answer)
                    answer();
            },
            [&calls] { ++calls.TakenOver; }, 30ms);
    }

    static void Write(const QString& path, const QDateTime& time = {})
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (time.isValid())
            QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

private slots:
    // The window's thread is asked first; when the marker is still there
    // after the grace, nobody answered, and the watch takes over, once.
    void aMarkerNobodyAnswersIsTakenOver()
    {
        QTemporaryDir dir;
        Calls calls;
        const auto guard = Guard(dir, calls);
        Write(dir.filePath(QStringLiteral("abort.txt")));
        QTRY_COMPARE_WITH_TIMEOUT(calls.TakenOver.load(), 1, 10000);
        QCOMPARE(calls.Asked.load(), 1);
    }

    // A window that answers (its abort removes the marker) is left to end the run.
    void aMarkerTheWindowAnswersIsLeftToIt()
    {
        QTemporaryDir dir;
        Calls calls;
        const QString marker = dir.filePath(QStringLiteral("abort.txt"));
        const auto guard = Guard(dir, calls, [marker] { QFile::remove(marker); });
        Write(marker);
        QTRY_COMPARE_WITH_TIMEOUT(calls.Asked.load(), 1, 10000);
        QTest::qWait(300);
        QCOMPARE(calls.TakenOver.load(), 0);
    }

    // A marker left by an earlier run is no abort of this one; a new one is.
    void aStaleMarkerIsPassedOver()
    {
        QTemporaryDir dir;
        Calls calls;
        const QString marker = dir.filePath(QStringLiteral("abort.txt"));
        Write(marker, QDateTime::currentDateTime().addSecs(-60));
        const auto guard = Guard(dir, calls);
        QTest::qWait(400);  // more than the fallback look
        QCOMPARE(calls.Asked.load(), 0);
        QFile::remove(marker);
        Write(marker);
        QTRY_COMPARE_WITH_TIMEOUT(calls.TakenOver.load(), 1, 10000);
    }

    // While the mode key has the editor on, an abort waits for the viewer.
    void anAbortWaitsWhileNotHonoured()
    {
        QTemporaryDir dir;
        Calls calls;
        const auto guard = Guard(dir, calls);
        guard->SetHonoured(false);
        Write(dir.filePath(QStringLiteral("abort.txt")));
        QTest::qWait(400);
        QCOMPARE(calls.Asked.load(), 0);
        guard->SetHonoured(true);
        QTRY_COMPARE_WITH_TIMEOUT(calls.TakenOver.load(), 1, 10000);
    }
};

QUORVANE_TEST(AbortGuardTest)
#include "AbortGuardTest.moc"

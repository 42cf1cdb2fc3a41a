/*
 * Checks the files through which a controller and the viewer talk: each test lays files in a
 * temporary folder, calls MarkerFiles as a start, an end or a question, and compares what the
 * folder then holds or what was answered. Two helpers turn a folder into short text entries and
 * back, so a case reads as a before and an after. The age of a file matters as well as its name,
 * since an abort left by an earlier run must not end this one.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "TestRegistry.h"
#include "viewer/MarkerFiles.h"
#include "viewer/RunStart.h"

using namespace quorvane;

namespace {

// What a folder holds: each file as "name=content", sorted.
QStringList Contents(const QTemporaryDir& dir)
{
    QStringList found;
    // Folders and hidden files are not listed, so a folder that stands in a marker's place does
    // not show up here. An empty file gives "abort.txt=", with nothing after the sign.
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {"unreadable " + name};
        found << name + "=" + QString::fromLatin1(file.readAll());
    }
    return found;
}

// Leaves the files "name" or "name=content"; "old:" before a name dates it
// back to before this run.
void Lay(const QTemporaryDir& dir, const QStringList& files)
{
    // Each entry is a copy, because the "old:" prefix is cut off it below.
    for (QString entry : files) {
        const bool old = entry.startsWith("old:");
        if (old)
            entry.remove(0, 4);
        const QString name = entry.section('=', 0, 0);
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Everything after the first "=" is the content; an entry without one gives an empty file.
        file.write(entry.section('=', 1).toLatin1());
        if (old)
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                     QFileDevice::FileModificationTime));
    }
}

}  // namespace

// The hand-shake as a controller sees it in the program folder: what the
// start and each end leave there.
class MarkerFilesTest : public QObject {
    Q_OBJECT
private slots:
    void startAndEnds_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<std::optional<RunEnd>>("end");  // none: the start
        QTest::addColumn<QStringList>("after");
        // An empty end selects Start in the test below, while a set one goes to Settle.
        const std::optional<RunEnd> start;
        // The start leaves the same whether its markers were written ahead or not.
        for (const char* ahead : {"", ", written ahead"}) {
            // TIMEOUT.txt is not dated back and still goes: a start removes it whatever its age,
            // but removes an abort only when it is stale. Files that are no markers are left
            // alone.
            QTest::addRow("start%s: an earlier run's markers go", ahead)
                << QStringList{"old:abort.txt", "TIMEOUT.txt=timeout\r\n", "other.txt=x"} << start
                << QStringList{"busy.txt=busy\r\n", "other.txt=x"};
            // An existing busy.txt is written over, so its old content does not survive.
            QTest::addRow("start%s: an abort written for this run stays", ahead)
                << QStringList{"abort.txt", "busy.txt=stale"} << start
                << QStringList{"abort.txt=", "busy.txt=busy\r\n"};
        }
        QTest::newRow("confirmed") << QStringList{"busy.txt=busy\r\n"}
                                   << std::optional(RunEnd::Confirmed) << QStringList{};
        // The old TIMEOUT.txt is replaced, not kept or added to.
        QTest::newRow("timed out")
            << QStringList{"busy.txt=busy\r\n", "TIMEOUT.txt=old"}
            << std::optional(RunEnd::TimedOut) << QStringList{"TIMEOUT.txt=timeout\r\n"};
        QTest::newRow("aborted") << QStringList{"busy.txt=busy\r\n", "abort.txt",
                                                "TIMEOUT.txt=timeout\r\n"}
                                 << std::optional(RunEnd::Aborted) << QStringList{};
        // Closed removes only the busy marker here, where Aborted above also takes abort.txt and
        // TIMEOUT.txt.
        QTest::newRow("closed: an abort not yet seen stays")
            << QStringList{"busy.txt=busy\r\n", "abort.txt"} << std::optional(RunEnd::Closed)
            << QStringList{"abort.txt="};
        // Markers that are already missing count as settled, not as a failure.
        QTest::newRow("aborted with nothing there")
            << QStringList{} << std::optional(RunEnd::Aborted) << QStringList{};
    }
    void startAndEnds()
    {
        QFETCH(QStringList, before);
        QFETCH(std::optional<RunEnd>, end);
        QFETCH(QStringList, after);
        QTemporaryDir dir;
        Lay(dir, before);
        MarkerFiles markers(dir.path());
        // The row's name decides whether PrepareStart runs first, so rewording that part of a name
        // would silently drop the case.
        if (QByteArray(QTest::currentDataTag()).contains("written ahead"))
            markers.PrepareStart();
        const std::optional<MarkerFailure> failure =
            end ? markers.Settle(*end) : markers.Start(RunStartNs());
        QVERIFY(!failure);
        QCOMPARE(Contents(dir), after);
    }

    // Markers written ahead for a start that never comes (the file did not
    // open) leave nothing in the folder, hidden files included.
    void writtenAheadWithoutAStartLeavesNothing()
    {
        QTemporaryDir dir;
        {
            // The inner block destroys the object before the folder is listed, so the check sees
            // what remains once it is gone.
            MarkerFiles markers(dir.path());
            markers.PrepareStart();
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{});
    }

    // A marker that cannot be written says which and why; the others are
    // still settled, and the busy marker is never left behind by an end.
    void aMarkerThatCannotBeWrittenSaysWhy()
    {
        QTemporaryDir dir;
        const MarkerFiles markers(dir.path());
        // A folder of the same name keeps the marker from being written as a regular file.
        QVERIFY(QDir().mkpath(dir.filePath("busy.txt")));
        Lay(dir, {"TIMEOUT.txt=timeout\r\n"});
        std::optional<MarkerFailure> failure = markers.Start(RunStartNs());
        QVERIFY(failure);
        QCOMPARE(failure->Name, QStringLiteral("busy.txt"));
        QCOMPARE(failure->Reason, QStringLiteral("not a regular file"));
        // TIMEOUT.txt is gone although busy.txt failed, so Start carries on past the failure. The
        // blocking folder itself is not listed.
        QCOMPARE(Contents(dir), QStringList{});

        QVERIFY(QDir().rmdir(dir.filePath("busy.txt")));
        // With the folder out of the way the same object starts without failure and leaves a real
        // busy.txt for the end below to remove.
        QVERIFY(!markers.Start(RunStartNs()));
        QVERIFY(QDir().mkpath(dir.filePath("TIMEOUT.txt")));
        failure = markers.Settle(RunEnd::TimedOut);
        QVERIFY(failure);
        QCOMPARE(failure->Name, QStringLiteral("TIMEOUT.txt"));
        QCOMPARE(failure->Reason, QStringLiteral("not a regular file"));
        // The empty list shows that busy.txt was removed even though TIMEOUT.txt could not be
        // written.
        QCOMPARE(Contents(dir), QStringList{});
    }

    void theControllersAbort_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("askedThisRun");
        QTest::newRow("none") << QStringList{} << false << false;
        QTest::newRow("written for this run") << QStringList{"abort.txt"} << true << true;
        // AbortAsked looks only at whether the marker is there, AbortAskedSince also at its age;
        // this row is the one where they differ.
        QTest::newRow("left by an earlier run") << QStringList{"old:abort.txt"} << true << false;
        QTest::newRow("another marker") << QStringList{"busy.txt", "TIMEOUT.txt"} << false << false;
    }
    void theControllersAbort()
    {
        QFETCH(QStringList, before);
        QFETCH(bool, asked);
        QFETCH(bool, askedThisRun);
        QTemporaryDir dir;
        Lay(dir, before);
        const MarkerFiles markers(dir.path());
        QCOMPARE(markers.AbortAsked(), asked);
        // For a fresh marker this must still be true after AbortAsked, so asking does not use the
        // marker up.
        QCOMPARE(markers.AbortAskedSince(RunStartNs()), askedThisRun);
    }

    // The marker has to be a regular file; its name alone is not enough for either question.
    void aFolderInTheAbortMarkersPlaceAsksNothing()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("abort.txt")));
        const MarkerFiles markers(dir.path());
        QVERIFY(!markers.AbortAsked());
        QVERIFY(!markers.AbortAskedSince(RunStartNs()));
    }

    void theMessageListsEveryMarker()
    {
        // The whole text is compared, so the order of the names and the joining words count too.
        QCOMPARE(MarkerFiles::Listing(), QStringLiteral("busy.txt, abort.txt and TIMEOUT.txt"));
    }
};

QUORVANE_TEST(MarkerFilesTest)
#include "MarkerFilesTest.moc"

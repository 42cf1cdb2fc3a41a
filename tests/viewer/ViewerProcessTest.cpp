#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <sys/stat.h>

#include "TestFolder.h"
#include "TestRegistry.h"
#include "documents/ProjectFile.h"

using namespace quorvane;
using namespace quorvane::test;

// The real program started by a controller: it writes busy.txt while it runs
// and ends by the time-out or the abort marker, in real time.
class ViewerProcessTest : public QObject {
    Q_OBJECT

    static void StartViewer(QProcess& p, const TestFolder& folder, const QString& line)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUORVANE_HOME"), folder.Path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QUORVANE_EXE), {line});
    }

    static QString Plant(const TestFolder& folder)
    {
        SceneTable t{Scene{}};
        t[0].SceneName = QStringLiteral("Only scene");
        const QString path = folder.File(QStringLiteral("plant.zvq"));
        WriteProjectFile(path, t, 1, 15);
        return path;
    }

private slots:
    void timesOutAndLeavesTheTimeOutMarker()
    {
        TestFolder folder;
        QProcess p;
        StartViewer(p, folder, Plant(folder) + ",,,,,0");
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(folder.Read(QStringLiteral("TIMEOUT.txt")), QByteArray("timeout\r\n"));
        QVERIFY(!folder.Exists(QStringLiteral("busy.txt")));
    }

    void endsOnTheAbortMarker()
    {
        TestFolder folder;
        QProcess p;
        StartViewer(p, folder, Plant(folder));
        QTRY_VERIFY_WITH_TIMEOUT(folder.Exists(QStringLiteral("busy.txt")), 30000);
        folder.Write(QStringLiteral("abort.txt"), "");
        QVERIFY(p.waitForFinished(30000));
        for (const char* m : {"abort.txt", "busy.txt", "TIMEOUT.txt"})
            QVERIFY2(!folder.Exists(QString::fromLatin1(m)), m);
    }

    // A controller may hand over any path: a FIFO or a device must give the
    // message at once, not block before any window or read without end.
    void aProjectThatIsNoFileGivesItsMessage_data()
    {
        QTest::addColumn<QString>("make");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("/dev/zero") << "zero";
        QTest::newRow("link to /dev/zero") << "link";
    }
    void aProjectThatIsNoFileGivesItsMessage()
    {
        QFETCH(QString, make);
        TestFolder folder;
        QString path = folder.File(QStringLiteral("plant.zvq"));
        if (make == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (make == "link")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            path = QStringLiteral("/dev/zero");
        QProcess p;
        const auto stop = qScopeGuard([&] {
            p.kill();
            p.waitForFinished(5000);
        });
        StartViewer(p, folder, path + ",,,,,1");
        const QString message = "Cannot open " + path + "\r\nnot a regular file";
        QString seen;
        QTRY_VERIFY_WITH_TIMEOUT(
            (seen += QString::fromLocal8Bit(p.readAllStandardError())).contains(message), 20000);
        QVERIFY(!folder.Exists(QStringLiteral("busy.txt")));
    }
};

QUORVANE_TEST(ViewerProcessTest)
#include "ViewerProcessTest.moc"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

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
};

QUORVANE_TEST(ViewerProcessTest)
#include "ViewerProcessTest.moc"

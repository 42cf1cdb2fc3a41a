#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "TestRegistry.h"
#include "viewer/FolderWatch.h"

using namespace quorvane;

class FolderWatchTest : public QObject {
    Q_OBJECT

    static void Touch(const QString& path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    // The watch tells of a new file, and after its folder was removed and
    // made again, Rearm watches the new folder.
    void keepsWatchingAFolderThatIsReplaced()
    {
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(folder));
        FolderWatch watch(folder);
        QSignalSpy changed(&watch, &FolderWatch::Changed);
        Touch(folder + QStringLiteral("/abort.txt"));
        QVERIFY(changed.wait(5000));

        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(!watch.Rearm());
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(watch.Rearm());
        changed.clear();
        Touch(folder + QStringLiteral("/abort.txt"));
        QVERIFY(changed.wait(5000));

        // Moved away and replaced by another folder of the same name: the
        // old folder is no longer the one to watch.
        QVERIFY(QDir().rename(folder, base.filePath(QStringLiteral("old"))));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(watch.Rearm());
        changed.clear();
        Touch(folder + QStringLiteral("/busy.txt"));
        QVERIFY(changed.wait(5000));
    }
};

QUORVANE_TEST(FolderWatchTest)
#include "FolderWatchTest.moc"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

#include "SaveLoopContents.h"
#include "documents/SafeFiles.h"
#include "pictures/PictureNames.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The bytes a save of the version puts in the file, through the program's own writer.
QByteArray Saved(const QByteArray& kind, char version, const QString& path)
{
    if (kind == "project")
        WriteProjectFile(path, SaveLoopProject(version), 500, 15);
    else if (kind == "pictures")
        WritePictureNames(path, SaveLoopPictures(version));
    else
        WriteFileSafely(path, WebLinksFileBytes(SaveLoopLinks(version), SaveLoopLinkRest(version)));
    return ReadAll(path);
}

// Leftovers of a save that was killed before its rename.
QStringList Temporaries(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
}

void StartSaving(QProcess& child, const QByteArray& kind, const QString& path)
{
    child.start(QStringLiteral(SAVE_LOOP_PROBE), {QString::fromLatin1(kind), path});
    QVERIFY(child.waitForStarted());
    while (!child.canReadLine())
        QVERIFY2(child.waitForReadyRead(10000), "the child never started saving");
    QCOMPARE(child.readLine(), QByteArray("started\n"));
}

}  // namespace

class KilledSaveTest : public QObject {
    Q_OBJECT
private slots:
    // A child saves the file in a loop, the two versions in turn, and is
    // killed at a random moment, again and again: whatever the moment, the
    // file is one version or the other, whole, and reads back.
    void aKilledSaveLeavesTheOldOrTheNewFile_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("project file") << QByteArray("project");
        QTest::newRow("PictureNames") << QByteArray("pictures");
        QTest::newRow("URLNames.txt") << QByteArray("links");
    }
    void aKilledSaveLeavesTheOldOrTheNewFile()
    {
        QFETCH(QByteArray, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved"));
        const QByteArray versionB = Saved(kind, 'b', dir.filePath(QStringLiteral("reference")));
        QFile::remove(dir.filePath(QStringLiteral("reference")));
        const QByteArray versionA = Saved(kind, 'a', path);
        QVERIFY(versionA != versionB);

        // How long one save takes here (the first one, with the start).
        qint64 saveMs = 0;
        {
            QProcess child;
            StartSaving(child, kind, path);
            if (QTest::currentTestFailed())
                return;
            QElapsedTimer clock;
            clock.start();
            while (child.readAllStandardOutput().count("saved\n") == 0)
                QVERIFY2(child.waitForReadyRead(20000), "the child never saved");
            saveMs = clock.elapsed();
            child.kill();
            child.waitForFinished();
            for (const QString& name : Temporaries(dir.path()))
                QFile::remove(dir.filePath(name));
        }

        // Twenty kills at least; a small file is written so quickly that a
        // kill may miss every write, so the runs go on (up to 200) until one
        // has landed inside a save.
        int killedMidWrite = 0;
        for (int run = 0; run < 20 || (killedMidWrite == 0 && run < 200); ++run) {
            QProcess child;
            StartSaving(child, kind, path);
            if (QTest::currentTestFailed())
                return;
            // Every other run waits for one save first, so some runs surely
            // leave the new version; the kill then falls anywhere in a save.
            if (run % 2 == 1) {
                QByteArray out;
                while (!out.contains("saved\n")) {
                    QVERIFY2(child.waitForReadyRead(20000), "the child never saved");
                    out += child.readAllStandardOutput();
                }
            }
            QThread::msleep(QRandomGenerator::global()->bounded(saveMs + 1));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
            const QByteArray out = child.readAllStandardOutput();
            QVERIFY2(!out.contains("failed"), out.constData());

            const QByteArray now = ReadAll(path);
            QVERIFY2(now == versionA || now == versionB,
                     qPrintable(QStringLiteral("run %1 left %2 bytes").arg(run).arg(now.size())));
            const QStringList left = Temporaries(dir.path());
            killedMidWrite += left.isEmpty() ? 0 : 1;
            for (const QString& name : left)
                QFile::remove(dir.filePath(name));
        }
        // Some runs were killed inside a save.
        QVERIFY(killedMidWrite > 0);
        if (kind == "project")
            QCOMPARE(ReadProjectFile(path, dir.path()).Scenes.size(), 500);
    }
};

QTEST_GUILESS_MAIN(KilledSaveTest)
#include "KilledSaveTest.moc"

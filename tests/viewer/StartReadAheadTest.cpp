#include <QImage>
#include <QTest>

#include "canvas/CanvasController.h"
#include "TestRegistry.h"
#include "ViewerFixture.h"
#include "documents/ProjectFile.h"
#include "viewer/StartReadAhead.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// plant.zvq: "Intro" on a 40x30 picture, "Pump Room" on a 50x20 one and
// "Valves" without a picture.
struct PlantFolder {
    PlantFolder()
    {
        SavePicture("intro.jpg", QSize(40, 30));
        SavePicture("pump.png", QSize(50, 20));
        SceneTable t;
        for (const auto& [name, picture] :
             {std::pair{"Intro", "intro.jpg"}, {"Pump Room", "pump.png"}, {"Valves", ""}}) {
            Scene s;
            s.SceneName = QString::fromLatin1(name);
            s.PicName = *picture ? Folder.File(QString::fromLatin1(picture)) : QString();
            t << s;
        }
        WriteProjectFile(Folder.File("plant.zvq"), t, int(t.size()), 15);
    }
    void SavePicture(const QString& name, QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(Folder.File(name)));
    }
    TestFolder Folder;
};

}  // namespace

class StartReadAheadTest : public QObject {
    Q_OBJECT
private slots:
    // The pictures read ahead are those the start shows: the file's first
    // scene, then the scene the command line names, each once.
    void readsThePicturesTheStartShows_data()
    {
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QStringList>("pictures");
        QTest::newRow("first scene") << QString() << QStringList{"intro.jpg"};
        QTest::newRow("named scene, any case")
            << QStringLiteral(",pump ROOM") << QStringList{"intro.jpg", "pump.png"};
        QTest::newRow("named first scene") << QStringLiteral(",Intro,SMALL")
                                           << QStringList{"intro.jpg"};
        QTest::newRow("scene without a picture") << QStringLiteral(",Valves")
                                                 << QStringList{"intro.jpg"};
        QTest::newRow("unknown scene") << QStringLiteral(",Boiler") << QStringList{"intro.jpg"};
    }
    void readsThePicturesTheStartShows()
    {
        QFETCH(QString, rest);
        QFETCH(QStringList, pictures);
        PlantFolder plant;
        StartReadAhead ahead(plant.Folder.File("plant.zvq") + rest, plant.Folder.Path());
        QStringList expected;
        for (const QString& p : pictures)
            expected << plant.Folder.File(p);
        QCOMPARE(ahead.Paths(), expected);
        for (const QString& path : expected) {
            const auto image = ahead.Read(path);
            QVERIFY(image && !image->isNull());
            QCOMPARE(image->size(), QImage(path).size());
        }
    }

    void nothingIsReadAheadForAFileThatDoesNotOpen_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << QStringLiteral("gone.zvq");
        QTest::newRow("not a project") << QStringLiteral("intro.jpg");
        QTest::newRow("no file") << QString();
    }
    void nothingIsReadAheadForAFileThatDoesNotOpen()
    {
        QFETCH(QString, file);
        PlantFolder plant;
        StartReadAhead ahead(file.isEmpty() ? QString() : plant.Folder.File(file),
                            plant.Folder.Path());
        QCOMPARE(ahead.Paths(), QStringList());
        // Any picture is still read, now.
        const auto image = ahead.Read(plant.Folder.File("pump.png"));
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(50, 20));
    }

    // The tutorial and the demo take their pictures from the sample folder.
    void theTutorialsPicturesComeFromTheSampleFolder()
    {
        PlantFolder plant;
        QVERIFY(QDir(plant.Folder.Path()).mkpath("pictures/sample pictures"));
        plant.SavePicture("pictures/sample pictures/intro.jpg", QSize(8, 6));
        QVERIFY(QFile::copy(plant.Folder.File("plant.zvq"), plant.Folder.File("tutor.zvq")));
        StartReadAhead ahead(plant.Folder.File("tutor.zvq"), plant.Folder.Path());
        const QString sample = plant.Folder.File("pictures/sample pictures/intro.jpg");
        QCOMPARE(ahead.Paths(), QStringList{sample});
        QCOMPARE(ahead.Read(sample)->size(), QSize(8, 6));
    }

    // A picture replaced after it was read ahead is read again: the viewer
    // shows what the file holds when the scene is shown.
    void aPictureChangedSinceItWasReadIsReadAgain()
    {
        PlantFolder plant;
        const QString intro = plant.Folder.File("intro.jpg");
        StartReadAhead ahead(plant.Folder.File("plant.zvq"), plant.Folder.Path());
        ahead.WaitUntilRead();
        plant.SavePicture("intro.jpg", QSize(64, 48));
        QCOMPARE(ahead.Read(intro)->size(), QSize(64, 48));
        // Damaged after the read: refused, as a fresh read refuses it.
        StartReadAhead again(plant.Folder.File("plant.zvq"), plant.Folder.Path());
        again.WaitUntilRead();
        plant.Folder.Write("intro.jpg", "not a picture any more");
        QVERIFY(!again.Read(intro));
    }

    // The viewer shows the named scene's picture, read ahead, at its size.
    void theViewerShowsThePicturesReadAhead()
    {
        PlantFolder plant;
        ScriptedPlatform plat(plant.Folder.Path());
        frmMain w(plat, plant.Folder.File("plant.zvq") + QStringLiteral(",Pump Room"));
        QCOMPARE(w.CurrentScenes[w.CurrentSceneIndex].SceneName, QStringLiteral("Pump Room"));
        QCOMPARE(w.Image1->pixmap().size(), QSize(50, 20));
        QVERIFY(!w.Canvas->ReadsAhead());  // let go once the start is over
    }
};

QUORVANE_TEST(StartReadAheadTest)
#include "StartReadAheadTest.moc"

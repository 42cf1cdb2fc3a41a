#include <QDir>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include "TestRegistry.h"
#include "canvas/CanvasCoordinates.h"
#include "documents/Paths.h"
#include "documents/ProjectFile.h"
#include "scenes/SceneNames.h"

using namespace quorvane;

// The tutorial and the demo project of the built program folder, read as the
// program reads them: every scene finds its picture, and every arrow and tag
// is placed on it where the Large window shows it.
class SampleProjectsTest : public QObject {
    Q_OBJECT

    // The Large window's viewport, in twips.
    static constexpr int AreaWidth = 8655;
    static constexpr int AreaHeight = 6255;

private slots:
    void projectsReadBackWithTheirPictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("leastScenes");
        QTest::newRow("tutorial") << "tutor.zvq" << 10;
        QTest::newRow("demo") << "demomodefile.zvq" << 3;
    }

    void projectsReadBackWithTheirPictures()
    {
        QFETCH(QString, file);
        QFETCH(int, leastScenes);
        const QString home = QStringLiteral(QUORVANE_BUILT_HOME);
        const ReadResult read =
            ReadProjectFile(home + QStringLiteral("/zvqs/sample zvqs/") + file, home);
        QVERIFY2(read.Ok(), read.Error ? qPrintable(read.Error->Message()) : "");
        const SceneTable& scenes = read.Scenes;
        QVERIFY(scenes.size() >= leastScenes);
        QVERIFY(!ScreenSettingMismatch(scenes, 15));

        QStringList names;
        QSet<QString> pictures;
        for (const Scene& s : scenes) {
            const QByteArray where = s.SceneName.toUtf8();
            QVERIFY2(SceneNameIsValid(s.SceneName, names), where.constData());
            names << s.SceneName;
            QVERIFY2(!s.SceneText.isEmpty() && !s.Information.isEmpty(), where.constData());

            // These projects take their pictures from the sample folder by file name.
            const QString picture =
                home + QStringLiteral("/pictures/sample pictures/") + FileNameOfPath(s.PicName);
            const QSize size = QImageReader(picture).size();
            QVERIFY2(size.isValid(), qPrintable(picture));
            pictures << picture;
            // The scroll range reaches the picture's right edge at its zoom.
            QCOMPARE(s.HorizMax,
                     qint16(qRound(qMin(32767.0, size.width() * 15 * (1 + s.ZoomBuffer / 10.0)))));

            for (int i = 1; i < s.ArrowVisible.size(); ++i) {
                QVERIFY2(s.ArrowVisible[i], where.constData());
                const TipOffset tip = ArrowTipOffset(s.ArrowSizeArray[i], s.ArrowDirectionArray[i]);
                const double x =
                    ScreenPlace(s.ArrowStartLeftArray[i], tip.X, s.ZoomBuffer, s.HorizValue)
                    + tip.X;
                const double y =
                    ScreenPlace(s.ArrowStartTopArray[i], tip.Y, s.ZoomBuffer, s.VertValue) + tip.Y;
                const QByteArray arrow = where + " arrow " + QByteArray::number(i);
                QVERIFY2(x >= 0 && x <= AreaWidth && y >= 0 && y <= AreaHeight, arrow.constData());
                QVERIFY2(!s.ArrowText[i].isEmpty(), arrow.constData());
            }
            for (int i = 1; i < s.TagVisible.size(); ++i) {
                const QByteArray tag = where + " tag " + QByteArray::number(i);
                QVERIFY2(s.TagVisible[i] && !s.TagVerbage[i].isEmpty(), tag.constData());
                const double x = ScreenPlace(s.lblTagStartLeft[i], 250, s.ZoomBuffer, s.HorizValue);
                const double y = ScreenPlace(s.lblTagStartTop[i], 120, s.ZoomBuffer, s.VertValue);
                QVERIFY2(x >= 0 && x < AreaWidth && y >= 0 && y < AreaHeight, tag.constData());
            }
        }
        // More than one picture: a project of one picture would teach little.
        QVERIFY(pictures.size() > 1);
    }
};

QUORVANE_TEST(SampleProjectsTest)
#include "SampleProjectsTest.moc"

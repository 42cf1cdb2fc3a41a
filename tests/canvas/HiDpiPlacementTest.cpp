// Placement on screens of another scale: run once per QT_SCALE_FACTOR (ctest
// registers 1, 1.5 and 2), each with a table of twips-per-pixel settings. A
// mark dropped on a picture point stands on that picture point, a saved
// project reopens with its marks on the same points, and the screen-setting
// warning comes exactly when the file was written at another setting.
#include <QTest>

#include "CanvasFixture.h"
#include "documents/ProjectFile.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A point of a widget in logical pixels of the picture Image1.
QPoint OnPicture(const frmMain& w, const QWidget* element, QPoint inElement)
{
    return element->mapToGlobal(inElement) - w.Image1->mapToGlobal(QPoint(0, 0));
}

// The arrow's tip (a right arrow points at the middle of its right edge) and
// the tag's centre, in picture pixels.
QPoint ArrowTip(const frmMain& w)
{
    const QLabel* a = w.imgArrow[1];
    return OnPicture(w, a, QPoint(a->width(), a->height() / 2));
}
QPoint TagCentre(const frmMain& w)
{
    const QLabel* t = w.lblTag[1];
    return OnPicture(w, t, QPoint(t->width() / 2, t->height() / 2));
}

bool Near(QPoint a, QPoint b)
{
    return qAbs(a.x() - b.x()) <= 1 && qAbs(a.y() - b.y()) <= 1;
}

}  // namespace

class HiDpiPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void marksStayOnTheirPicturePoints_data()
    {
        QTest::addColumn<int>("writeTpp");
        QTest::addColumn<int>("readTpp");
        QTest::addColumn<bool>("warned");
        QTest::newRow("15 twips, reopened at 15") << 15 << 15 << false;
        QTest::newRow("12 twips, reopened at 12") << 12 << 12 << false;
        QTest::newRow("15 twips, reopened at 12") << 15 << 12 << true;
        QTest::newRow("12 twips, reopened at 15") << 12 << 15 << true;
    }
    void marksStayOnTheirPicturePoints()
    {
        QFETCH(int, writeTpp);
        QFETCH(int, readTpp);
        QFETCH(bool, warned);
        const QPoint arrowPoint(300, 200), tagPoint(120, 340);  // picture pixels

        CanvasFixture f;
        f.Plat.Tpp = writeTpp;
        f.Plat.Screen = QSize(1280 * writeTpp, 1024 * writeTpp);
        f.Start();
        frmMain& w = f.W();
        Scene s = f.PictureScene();
        s.SceneName = QStringLiteral("Panel");
        AddArrowTo(s, {});
        AddTagTo(s, QStringLiteral("Fuse 3"), NotPlaced, NotPlaced);
        const QString path = f.Folder.File(QStringLiteral("zvqs/panel.zvq"));
        QVERIFY(WriteProjectFile(path, SceneTable{s}, 1, qint16(writeTpp)).Ok);
        f.Plat.OpenFileNames.push_back(path);
        QVERIFY(w.Files->OpenFile());
        // The run really is at the scale ctest asked for.
        QCOMPARE(w.Image1->devicePixelRatioF(),
                 qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
        // Logical pixels: the picture shows at its own size at every scale.
        QCOMPARE(w.Image1->size(),
                 QSize(CanvasFixture::PicturePixelsWide, CanvasFixture::PicturePixelsHigh));

        // The drop handler's input: the drop point in pixels, as twips.
        w.Canvas->Drop(w.imgArrow[1], arrowPoint.x() * writeTpp, arrowPoint.y() * writeTpp);
        w.Canvas->Drop(w.lblTag[1], tagPoint.x() * writeTpp, tagPoint.y() * writeTpp);
        QVERIFY2(Near(ArrowTip(w), arrowPoint),
                 qPrintable(QStringLiteral("%1,%2").arg(ArrowTip(w).x()).arg(ArrowTip(w).y())));
        QVERIFY(Near(TagCentre(w), tagPoint));
        w.mnuSaveProject->trigger();
        QCOMPARE(f.Plat.Messages, QStringList());

        MainWindowFixture again;
        again.Plat.Tpp = readTpp;
        again.Plat.Screen = QSize(1280 * readTpp, 1024 * readTpp);
        frmMain& r = again.Start();
        again.Plat.OpenFileNames.push_back(path);
        QVERIFY(r.Files->OpenFile());
        QCOMPARE(again.Plat.Messages, warned ? QStringList{FontSettingWarning} : QStringList());
        if (!warned) {
            QVERIFY(Near(ArrowTip(r), arrowPoint));
            QVERIFY(Near(TagCentre(r), tagPoint));
        }
    }
};

QTEST_MAIN(HiDpiPlacementTest)
#include "HiDpiPlacementTest.moc"

/*
 * Runs the CanvasController without a main window. BareCanvas supplies the session, plain Qt
 * widgets, a table of places in twips and hooks that mostly record their calls, and the slots read
 * those records after each command. A scene has to be in the session before ShowScene() is called,
 * which Show() takes care of. The slots cover zoom replay, dropping arrows, tag texts, a missing
 * picture during the start, and the wheel.
 */
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "ScriptedPlatform.h"
#include "TestFolder.h"
#include "TestRegistry.h"
#include "canvas/CanvasController.h"
#include "canvas/CanvasCoordinates.h"
#include "model/AppState.h"
#include "undo/UndoTransaction.h"
#include "viewer/StartReadAhead.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// The canvas widgets a window would lay out, plain and owned here, and the
// controller over them with hooks that record what they were asked.
struct BareCanvas {
    // The order of the members matters. Plat is built from Folder's path and the labels take
    // Viewport as parent, so Folder and Viewport come first. The hooks capture this, so the object
    // must stay where it was built.
    TestFolder Folder;
    ScriptedPlatform Plat{Folder.Path()};
    AppState Session;
    QStringList Steps;
    // The second callback notes the name of each finished step, which lets a slot count undo steps
    // without a real undo store.
    UndoTransactions Transactions{[] {}, [this](const QString& name) { Steps << name; }};

    QFrame Viewport;
    CanvasPicture* Picture = new CanvasPicture(&Viewport);
    // Entry 0 is present from the start, as in the scene's arrays. The controller works on this
    // same vector: it has two entries after the first arrow is added.
    QVector<QLabel*> Arrows{new QLabel(&Viewport)};
    QVector<QLabel*> Tags{new QLabel(&Viewport)};
    QScrollBar Horizontal{Qt::Horizontal};
    QScrollBar Vertical{Qt::Vertical};
    QTimer BlinkTimer;
    QMenu ArrowMenu, TagMenu;
    QPlainTextEdit PanelText;

    // Stands in for the widgets' geometry. A widget without an entry reads as an empty rectangle
    // at (0, 0).
    QHash<const QWidget*, QRectF> Places;
    QList<PanelOpening> Opened;
    int Closed = 0, TextsShown = 0;
    QList<bool> Zooms;
    QList<std::function<void()>> Held;
    bool Holding = false;

    // Declared last so that it is destroyed first, while the widgets, timer and session it refers
    // to still exist.
    std::unique_ptr<CanvasController> Canvas;

    BareCanvas()
    {
        // QImage::save() does not create folders, so they must exist before the files are written.
        QDir(Folder.Path()).mkpath(QStringLiteral("arrows"));
        QDir(Folder.Path()).mkpath(QStringLiteral("pictures"));
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        // The only arrow icon here, enough for a new arrow with the default colour and direction.
        // Commands that need another icon belong in a test with the full folder.
        icon.save(Folder.File(QStringLiteral("arrows/red right arrow.ico")), "ICO");
        QImage holder(40, 30, QImage::Format_RGB32);
        holder.fill(Qt::gray);
        holder.save(Folder.File(QStringLiteral("arrows/holder.jpg")), "JPG");
        QImage picture(64, 48, QImage::Format_RGB32);  // 960 x 720 twips
        picture.fill(Qt::darkBlue);
        picture.save(PicturePath(), "BMP");
        Tags[0]->setProperty("Tag", QStringLiteral("TAG"));

        Canvas = std::make_unique<CanvasController>(
            Session, Plat, Transactions,
            CanvasController::Widgets{Viewport, *Picture, Arrows, Tags, Horizontal, Vertical,
                                      BlinkTimer, ArrowMenu, TagMenu, PanelText},
            CanvasController::Twips{
                .Of = [this](const QWidget* w) { return Places.value(w); },
                .Set =
                    [this](QWidget* w, std::optional<double> left, std::optional<double> top,
                           std::optional<double> width, std::optional<double> height) {
                        QRectF r = Places.value(w);
                        // moveLeft() and moveTop() shift the rectangle and keep its size, where
                        // setLeft() would stretch it. A value that is not given leaves that side
                        // as it was.
                        r.moveLeft(left.value_or(r.left()));
                        r.moveTop(top.value_or(r.top()));
                        r.setWidth(width.value_or(r.width()));
                        r.setHeight(height.value_or(r.height()));
                        Places.insert(w, r);
                    },
                .PerPixel = [] { return 15; }},
            CanvasController::Hooks{.OpenPanel = [this](const PanelOpening& o) { Opened << o; },
                                    .ClosePanel = [this] { ++Closed; },
                                    .ShowSceneText = [this] { ++TextsShown; },
                                    .FocusSceneList = [] {},
                                    .FocusAfterZoom = [] {},
                                    .PopUpScenesMenu = [] {},
                                    .PressZoom = [this](bool in) { Zooms << in; },
                                    .ListPicture = [](const QString&) {},
                                    .HoldUntilStarted =
                                        [this](std::function<void()> dialog) {
                                            // Returning true says that the dialog was taken and
                                            // will run later. With false nothing is kept, and
                                            // running it remains with the caller.
                                            if (Holding)
                                                Held << std::move(dialog);
                                            return Holding;
                                        }});
    }

    QString PicturePath() const { return Folder.File(QStringLiteral("pictures/valve.bmp")); }

    Scene PictureScene() const
    {
        Scene s;
        s.PicName = PicturePath();
        // The maxima are the picture's size in twips, 64 x 15 = 960 and 48 x 15 = 720. The changes
        // are a hundredth of that, rounded: 9.6 to 10 and 7.2 to 7.
        s.HorizMax = 960;
        s.HorizMin = -8655;
        s.HorizChange = 10;
        s.VertMax = 720;
        s.VertMin = -6255;
        s.VertChange = 7;
        return s;
    }

    void Show(const Scene& s)
    {
        // The table is replaced as a whole, so a reference obtained from Current() must not be
        // kept across a call to Show().
        Session.CurrentScenes = SceneTable{s};
        Session.CurrentSceneIndex = 0;
        Canvas->ShowScene();
    }

    Scene& Current() { return Session.CurrentScenes[Session.CurrentSceneIndex]; }

    void Wheel(QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // 120 units of angle are one notch of a usual wheel, and a negative y turns towards the
        // user. sendEvent() delivers before it returns, so results can be checked straight away.
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Picture, &wheel);
    }
};

}  // namespace

class CanvasControllerTest : public QObject {
    Q_OBJECT
private slots:
    // The canvas needs no window: a session, plain widgets, the twips places
    // and the hooks are all it works with.
    void theControllerWorksOnASessionAlone()
    {
        BareCanvas c;
        Scene s = c.PictureScene();
        // Zoom 2 is a scale of (10 + 2) / 10, so the picture is shown 1152 twips wide while
        // Session.PictureWidth stays at the unzoomed 960.
        s.ZoomBuffer = 2;
        c.Show(s);
        QCOMPARE(c.Session.PictureWidth, 960.f);
        // The record's zoom is replayed: the picture grows, the count and the
        // bars stay as the record says.
        QCOMPARE(c.Places.value(c.Picture).width(), 1.2 * 960);
        QCOMPARE(c.Current().ZoomBuffer, qint16(2));
        QCOMPARE(c.Horizontal.maximum(), 960);
        QCOMPARE(c.TextsShown, 1);
        QVERIFY(!c.Canvas->Replaying());
        QVERIFY(!c.Plat.Busy);

        // An arrow added and dropped: its tip lands where it was dropped, and
        // the drop is a step of its own.
        c.Canvas->ArrowCommand(ArrowAction::Add);
        QCOMPARE(c.Arrows.size(), 2);
        QCOMPARE(c.Current().ArrowColorArray.value(1), QStringLiteral("Red"));
        QCOMPARE(c.Arrows[1]->property("IconFile").toString(),
                 QStringLiteral("red right arrow.ico"));
        // Forgets the steps recorded so far, so that the list compared below holds the drop alone.
        c.Steps.clear();
        c.Canvas->Drop(c.Arrows[1], 600, 480);
        QCOMPARE(c.Steps, QStringList{QString()});
        QVERIFY(c.Current().ArrowStartLeftArray.value(1) != NotPlaced);

        // A tag's caption comes from the edit panel.
        c.Canvas->AddTag();
        // The panel commands act on the selected tag, so the selection has to be set before the
        // text is edited.
        c.Session.SelectedIndex = 1;
        c.Canvas->EditTagText();
        QCOMPARE(c.Opened.size(), 1);
        QCOMPARE(c.Opened[0].Use, PanelUse::TagText);
        // The OpenPanel hook only notes the request. The slot plays the user by writing into the
        // text box that TakeTagText() reads.
        c.PanelText.setPlainText(QStringLiteral("inlet"));
        c.Canvas->TakeTagText();
        QCOMPARE(c.Current().TagVerbage.value(1), QStringLiteral("inlet"));
        QCOMPARE(c.Tags[1]->text(), QStringLiteral("inlet"));
        QCOMPARE(c.Closed, 1);

        // A zoom step by the user counts and moves the view.
        c.Canvas->ZoomIn();
        // The step counts on from the replayed zoom: 2 becomes 3, and the width is 1.3 x 960 =
        // 1248.
        QCOMPARE(c.Current().ZoomBuffer, qint16(3));
        QCOMPARE(c.Places.value(c.Picture).width(), 1.3 * 960);
    }

    // A missing picture is asked for once the start is over, not during it.
    void aMissingPictureWaitsForTheStart()
    {
        BareCanvas c;
        Scene s = c.PictureScene();
        s.PicName = c.Folder.File(QStringLiteral("pictures/gone.bmp"));
        c.Holding = true;
        c.Show(s);
        QVERIFY(c.Plat.Messages.isEmpty());
        QCOMPARE(c.Held.size(), 1);
        // Cleared before the dialog runs, so that the hook would not queue it a second time if it
        // were asked again.
        c.Holding = false;
        c.Plat.OpenFileNames.push_back(QString());  // the user cancels the file dialog
        // Runs the kept dialog as the end of the start would. The file dialog is cancelled, so the
        // scene falls back to the placeholder picture.
        c.Held.takeFirst()();
        QCOMPARE(c.Plat.Messages.size(), 1);
        QVERIFY(c.Plat.Messages[0].startsWith(QStringLiteral("Locate the picture file: ")));
        QCOMPARE(c.Current().PicName, c.Folder.File(QStringLiteral("arrows/holder.jpg")));
    }

    // The wheel learns from the controller whether it may scroll: not while
    // no scene is on the canvas, nor during a replay. Ctrl zooms through the
    // zoom command.
    void theWheelAsksTheControllerWhetherItMayScroll()
    {
        BareCanvas c;
        // Needed before any wheel event is sent; the scrolling below depends on the controller
        // watching the picture.
        c.Canvas->WatchWheel();
        c.Show(c.PictureScene());
        const int start = c.Vertical.value();
        c.Wheel(QPoint(0, -120));
        QVERIFY(c.Vertical.value() != start);
        // Scrolling by wheel also writes the new bar value into the scene's record.
        QCOMPARE(c.Current().VertValue, qint16(c.Vertical.value()));

        const int scrolled = c.Vertical.value();
        {
            // The replay mode lasts as long as this object, so the braces limit it to the one
            // wheel event.
            const CanvasController::ReplayMode replay(*c.Canvas);
            c.Wheel(QPoint(0, -120));
        }
        c.Session.CurrentSceneIndex = 4;  // off the table
        c.Wheel(QPoint(0, -120));
        QCOMPARE(c.Vertical.value(), scrolled);

        c.Wheel(QPoint(0, 240), Qt::ControlModifier);
        // 240 units are two notches, hence two presses. The scene index is still off the table, so
        // the scroll check does not hold back zooming.
        QCOMPARE(c.Zooms, (QList<bool>{true, true}));
    }
};

QUORVANE_TEST(CanvasControllerTest)
#include "CanvasControllerTest.moc"

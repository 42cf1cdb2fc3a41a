#pragma once

#include <QHash>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

#include "canvas/ArrowLooks.h"
#include "canvas/CanvasPicture.h"
#include "model/Scene.h"
#include "scenes/EditPanelRequest.h"

class QFrame;
class QLabel;
class QMenu;
class QObject;
class QPlainTextEdit;
class QScrollBar;
class QTimer;
class QWidget;

namespace quorvane {

class Platform;
class StartReadAhead;
class UndoTransactions;
struct AppState;

// The canvas: the current scene's picture with its arrows and tags, their
// commands, drags and drops, zoom, scrolling and the wheel. It reads and
// writes the session's current scene and drives the canvas widgets the window
// lays out; what only another part can do comes in through its hooks.
class CanvasController {
public:
    // The widgets the window builds and places in twips. The element vectors
    // stay the window's (element 0 is each hidden template); the controller
    // loads and unloads the elements in them.
    struct Widgets {
        QFrame& Viewport;        // Picture2
        CanvasPicture& Picture;  // Image1
        QVector<QLabel*>& Arrows;
        QVector<QLabel*>& Tags;
        QScrollBar& Horizontal;
        QScrollBar& Vertical;
        QTimer& BlinkTimer;  // Timer1
        QMenu& ArrowMenu;
        QMenu& TagMenu;
        QPlainTextEdit& PanelText;  // the edit panel's text box
    };

    // Places in twips: the window keeps every control's twips geometry.
    struct Twips {
        std::function<QRectF(const QWidget*)> Of;
        std::function<void(QWidget*, std::optional<double> left, std::optional<double> top,
                           std::optional<double> width, std::optional<double> height)>
            Set;
        std::function<int()> PerPixel;
    };

    struct Hooks {
        std::function<void(const PanelOpening&)> OpenPanel;
        std::function<void()> ClosePanel;
        std::function<void()> ShowSceneText;
        std::function<void()> FocusSceneList;
        // After a zoom step: the viewer keeps the focus on its OK button.
        std::function<void()> FocusAfterZoom;
        std::function<void()> PopUpScenesMenu;
        // A wheel notch with Ctrl runs the zoom command as its button would.
        std::function<void(bool in)> PressZoom;
        // A picture located by the user joins the picture list.
        std::function<void(const QString& path)> ListPicture;
        // Holds a dialog until the start is over; false when nothing is held.
        std::function<bool(std::function<void()> dialog)> HoldUntilStarted;
    };

    // `readAhead`: a viewer's first pictures, read while the window was
    // built; let go by EndReadAhead once the start is over.
    CanvasController(AppState& session, Platform& platform, UndoTransactions& transactions,
                     const Widgets& widgets, Twips twips, Hooks hooks,
                     std::unique_ptr<StartReadAhead> readAhead = {});
    ~CanvasController();
    CanvasController(const CanvasController&) = delete;
    CanvasController& operator=(const CanvasController&) = delete;

    // ---- display --------------------------------------------------------------
    // Shows the current scene from its record: picture, arrows, tags, scroll
    // state, scene text and zoom.
    void ShowScene();
    void UnloadCanvasElements();
    // An empty canvas and a blank scene record named from the edit panel: the
    // first record, or (AppendingScene) a new one at the end.
    void ClearCanvas();
    bool AppendingScene = false;
    // The scene on the canvas; null when the index is off the table.
    Scene* CanvasScene();
    const Scene* CanvasScene() const;

    // ---- the scene's picture ----------------------------------------------------
    // The picture list's choice and a drop on the canvas give the scene its
    // picture here; false, after saying so, when it could not be loaded.
    bool ChoosePicture(const QString& path);
    bool ArrowsWouldBeLost() const;
    void ClearSceneMarks();
    bool ReadsAhead() const { return ReadAhead != nullptr; }
    void EndReadAhead();

    // ---- arrows -----------------------------------------------------------------
    void ArrowCommand(ArrowAction action);
    // The size command on arrow SelectedIndex: the four size items run it,
    // and so do Add Arrow and ShowScene.
    void SetArrowSize(const ArrowSize& size);
    void StoreArrowPosition(int i);
    void Blink();             // a tick of the blink timer
    bool BlinkPhase = false;  // the next tick shows colour when true
    void EditArrowText();
    void TakeArrowText();  // the panel's button

    // ---- tags -------------------------------------------------------------------
    void AddTag();
    void StoreTagPosition(int i);
    void EditTagText();
    void TakeTagText();
    void EditTagToolTip();
    void TakeTagToolTip();
    void DeleteTag();

    // ---- the mouse --------------------------------------------------------------
    // (x, y): the drop point in twips relative to the picture.
    void Drop(QWidget* source, double x, double y);
    void PicturePressed(Qt::MouseButton button);
    void ArrowReleased(int i, Qt::MouseButton button);
    void TagReleased(int i, Qt::MouseButton button);
    // The wheel over the canvas scrolls and zooms from now on.
    void WatchWheel();

    // ---- zoom and scrolling -----------------------------------------------------
    void ZoomIn();
    void ZoomOut();
    // The largest zoom step at which the whole picture fits the viewport,
    // the picture centred in it.
    void FitPicture();
    // Display and a drop fit a picture larger than the viewport (Defaults >
    // Fit New Pictures).
    bool FitNewPictures = false;
    void SetScrollRanges();
    void HorizontalScrolled();
    void VerticalScrolled();
    // Whether the wheel may scroll the picture: a scene is on the canvas and
    // no replay is running.
    bool MayScroll() const;

    // While a replay mode lives, the canvas shows what the record already
    // says: bar changes leave the record and the elements alone, and zoom
    // steps neither count nor move the bars.
    class ReplayMode {
    public:
        explicit ReplayMode(CanvasController& canvas) : Canvas(canvas), Was(canvas.Replay)
        {
            Canvas.Replay = true;
        }
        ~ReplayMode() { Canvas.Replay = Was; }
        ReplayMode(const ReplayMode&) = delete;
        ReplayMode& operator=(const ReplayMode&) = delete;

    private:
        CanvasController& Canvas;
        bool Was;
    };
    bool Replaying() const { return Replay; }

    // ---- what the mouse and wheel filters use -----------------------------------
    CanvasPicture& PictureLabel() const { return *Image1; }
    QFrame& Viewport() const { return *Picture2; }
    const QVector<QLabel*>& ArrowElements() const { return imgArrow; }
    const QVector<QLabel*>& TagElements() const { return lblTag; }
    QScrollBar& HorizontalBar() const { return *hsbMovePicHoriz; }
    QScrollBar& VerticalBar() const { return *hsbMovePicVert; }
    int PixelTwips() const { return Place.PerPixel(); }
    QPixmap ArrowFolderPicture(const QString& fileName);
    void PressZoom(bool in) { Hook.PressZoom(in); }

private:
    // ---- the steps of ShowScene ---------------------------------------------------
    bool ShowScenePicture();  // false when the scene left the table meanwhile
    void ShowSceneArrow(int i);
    void ShowSceneTag(int i);
    void ApplySceneScrollState();
    void ReplaySceneZoom();
    void MissingPicture();
    void TakeNaturalPictureSize();
    // The pictures of the scenes before and after the shown one are read on
    // a worker while the user looks at this one.
    void ReadNeighboursAhead();

    // ---- elements and pictures ------------------------------------------------------
    QLabel* LoadArrowElement();
    QLabel* LoadTagElement();
    void AddArrow(Scene& s);
    void SetTagCaption(QLabel* tag, const QString& caption);
    bool SetArrowIcon(int i, const QString& fileName);
    bool SetCanvasPicture(const QString& path);
    void PlaceCanvasElement(QWidget* w, double left, double top);
    bool IsTag(const Scene* s, int i) const;
    qint16 ArrowTipOffsetX(int i) const;
    qint16 ArrowTipOffsetY(int i) const;

    // ---- the steps of a zoom ----------------------------------------------------------
    void ResizeAndMove(int sign);
    void FollowWithBars(int sign, QSizeF before);
    void FinishZoomStep();

    QRectF TwipsOf(const QWidget* w) const { return Place.Of(w); }
    void SetTwips(QWidget* w, std::optional<double> left, std::optional<double> top,
                  std::optional<double> width = std::nullopt,
                  std::optional<double> height = std::nullopt)
    {
        Place.Set(w, left, top, width, height);
    }

    AppState& Session;
    Platform& Plat;
    UndoTransactions& Transactions;
    QFrame* const Picture2;
    CanvasPicture* const Image1;
    QVector<QLabel*>& imgArrow;
    QVector<QLabel*>& lblTag;
    QScrollBar* const hsbMovePicHoriz;
    QScrollBar* const hsbMovePicVert;
    QTimer* const Timer1;
    QMenu* const mnuArrows;
    QMenu* const mnuTag;
    QPlainTextEdit* const txtSceneSave;
    Twips Place;
    Hooks Hook;
    bool Replay = false;
    QHash<QString, QPixmap> ArrowFolderCache;  // by lower-case file name
    std::unique_ptr<StartReadAhead> ReadAhead;
    // The mouse filter on the picture and the elements, and the wheel filter
    // on the application; they go before the widgets they watch.
    std::unique_ptr<QObject> MouseFilter;
    std::unique_ptr<QObject> WheelFilter;
};

// The canvas's event filters (CanvasMouse.cpp, CanvasWheel.cpp).
std::unique_ptr<QObject> MakeCanvasMouseFilter(CanvasController& canvas);
std::unique_ptr<QObject> MakeCanvasWheelFilter(CanvasController& canvas);

}  // namespace quorvane

// The canvas controller's wiring, its elements (copies of the hidden
// templates, their icons and captions), the picture, ClearCanvas and the
// scene's picture choice. Places and sizes are twips, kept as doubles.
#include "canvas/CanvasController.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include "canvas/PictureCache.h"
#include "canvas/PictureFiles.h"
#include "model/AppState.h"
#include "platform/Platform.h"
#include "undo/UndoTransaction.h"
#include "viewer/StartReadAhead.h"

namespace quorvane {

CanvasController::CanvasController(AppState& session, Platform& platform,
                                   UndoTransactions& transactions, const Widgets& widgets,
                                   Twips twips, Hooks hooks,
                                   std::unique_ptr<StartReadAhead> readAhead)
    : Session(session), Plat(platform), Transactions(transactions), Picture2(&widgets.Viewport),
      Image1(&widgets.Picture), imgArrow(widgets.Arrows), lblTag(widgets.Tags),
      hsbMovePicHoriz(&widgets.Horizontal), hsbMovePicVert(&widgets.Vertical),
      Timer1(&widgets.BlinkTimer), mnuArrows(&widgets.ArrowMenu), mnuTag(&widgets.TagMenu),
      txtSceneSave(&widgets.PanelText), Place(std::move(twips)), Hook(std::move(hooks)),
      ReadAhead(std::move(readAhead))
{
    MouseFilter = MakeCanvasMouseFilter(*this);
    Image1->installEventFilter(MouseFilter.get());
    Image1->setAcceptDrops(true);
    Timer1->setInterval(500);
    QObject::connect(Timer1, &QTimer::timeout, MouseFilter.get(), [this] { Blink(); });
    // A scroll by the user is a step of its own; one the program makes joins its command.
    QObject::connect(hsbMovePicHoriz, &QScrollBar::valueChanged, MouseFilter.get(), [this] {
        const UndoTransaction scroll(Transactions, QString());
        HorizontalScrolled();
    });
    QObject::connect(hsbMovePicVert, &QScrollBar::valueChanged, MouseFilter.get(), [this] {
        const UndoTransaction scroll(Transactions, QString());
        VerticalScrolled();
    });
}

CanvasController::~CanvasController() = default;

void CanvasController::EndReadAhead()
{
    ReadAhead.reset();
    // What the start left out is read now, behind the operator's first look.
    if (CanvasScene())
        ReadNeighboursAhead();
}

Scene* CanvasController::CanvasScene()
{
    if (Session.CurrentSceneIndex < 0 || Session.CurrentSceneIndex >= Session.CurrentScenes.size())
        return nullptr;
    return &Session.CurrentScenes[Session.CurrentSceneIndex];
}

const Scene* CanvasController::CanvasScene() const
{
    if (Session.CurrentSceneIndex < 0 || Session.CurrentSceneIndex >= Session.CurrentScenes.size())
        return nullptr;
    return &Session.CurrentScenes.at(Session.CurrentSceneIndex);
}

void CanvasController::PlaceCanvasElement(QWidget* w, double left, double top)
{
    SetTwips(w, left, top);
}

QLabel* CanvasController::LoadArrowElement()
{
    const QLabel* t = imgArrow[0];
    auto* a = new QLabel(Picture2);
    a->setScaledContents(true);
    a->setToolTip(t->toolTip());
    const QRectF r = TwipsOf(t);
    SetTwips(a, r.left(), r.top(), r.width(), r.height());
    a->hide();
    a->installEventFilter(MouseFilter.get());
    imgArrow << a;
    return a;
}

QLabel* CanvasController::LoadTagElement()
{
    const QLabel* t = lblTag[0];
    auto* g = new QLabel(Picture2);  // the caller gives the caption
    g->setProperty("Tag", t->property("Tag"));
    g->setAutoFillBackground(true);
    g->setPalette(t->palette());
    g->setAlignment(t->alignment());
    g->setFont(t->font());
    const QRectF r = TwipsOf(t);
    SetTwips(g, r.left(), r.top(), r.width(), r.height());
    g->hide();
    g->installEventFilter(MouseFilter.get());
    lblTag << g;
    return g;
}

void CanvasController::SetTagCaption(QLabel* tag, const QString& caption)
{
    // The label sizes itself to its caption; its corner stays.
    tag->setText(caption);
    const QSize hint = tag->sizeHint();
    SetTwips(tag, std::nullopt, std::nullopt, double(hint.width()) * PixelTwips(),
             double(hint.height()) * PixelTwips());
}

QPixmap CanvasController::ArrowFolderPicture(const QString& fileName)
{
    // The arrow folder is part of the program: each icon is read once a run.
    // Icons are asked for in more than one case ("Blue up arrow.ico").
    const QString key = fileName.toLower();
    if (const auto cached = ArrowFolderCache.constFind(key); cached != ArrowFolderCache.constEnd())
        return *cached;
    const QString path =
        FindFileAnyCase(Plat.ProgramFolder() + QStringLiteral("/arrows/") + fileName);
    const auto image = path.isEmpty() ? std::nullopt : ReadPictureFile(path);
    if (!image || image->isNull())
        return {};  // not remembered: the file may yet appear
    const QPixmap picture = QPixmap::fromImage(*image);
    ArrowFolderCache.insert(key, picture);
    return picture;
}

bool CanvasController::SetArrowIcon(int i, const QString& fileName)
{
    if (i < 1 || i >= imgArrow.size())
        return false;
    // A missing or unreadable icon leaves the element as it was.
    const QPixmap icon = ArrowFolderPicture(fileName);
    if (icon.isNull())
        return false;
    // Showing a scene sets most icons twice (direction, then colour).
    if (imgArrow[i]->pixmap().cacheKey() != icon.cacheKey())
        imgArrow[i]->setPixmap(icon);
    imgArrow[i]->setProperty("IconFile", fileName.toLower());
    return true;
}

bool CanvasController::SetCanvasPicture(const QString& path)
{
    // A viewer's first pictures are decoded already; any other is decoded
    // as it is painted, at the size it is painted.
    if (ReadAhead) {
        const auto shown = ReadAhead->ReadShown(path);
        if (!shown)
            return false;
        if (shown->Image.isNull())
            Image1->Clear();
        else
            Image1->ShowPart(path, shown->Natural, shown->Image, shown->Part);
        return true;
    }
    const auto natural = PictureCache::Shared().NaturalSize(path);
    if (!natural)
        return false;
    if (natural->isEmpty())
        Image1->Clear();
    else
        Image1->ShowFile(path, *natural);
    return true;
}

void CanvasController::UnloadCanvasElements()
{
    // An element may be the one whose event is being handled (a drop, a menu
    // on it): hide it now and let the event loop delete it.
    for (qsizetype i = imgArrow.size() - 1; i >= 1; --i) {
        QLabel* element = imgArrow.takeAt(i);
        element->hide();
        element->deleteLater();
    }
    for (qsizetype i = lblTag.size() - 1; i >= 1; --i) {
        QLabel* element = lblTag.takeAt(i);
        element->hide();
        element->deleteLater();
    }
    Session.ArrowCount = 0;
    Session.TagCount = 0;
}

void CanvasController::ClearCanvas()
{
    UnloadCanvasElements();
    Session.CurrentSceneIndex = AppendingScene ? qint16(Session.CurrentScenes.size()) : qint16(0);
    AppendingScene = false;
    Session.CurrentScenes.resize(qsizetype(Session.CurrentSceneIndex) + 1);
    {
        Scene& s = Session.CurrentScenes[Session.CurrentSceneIndex];
        s = Scene{};
        s.ResetArrowArrays(0);
        s.ResetTagArrays(0);
        s.SceneName = txtSceneSave->toPlainText();
        s.PicName.clear();
    }
    Image1->Clear();

    // Not swallowed: a value that really changes runs the change handler,
    // against the new record.
    hsbMovePicHoriz->setMaximum(32767);
    hsbMovePicHoriz->setMinimum(-Session.PictureAreaWidth);
    hsbMovePicHoriz->setValue(0);
    hsbMovePicVert->setMaximum(Session.PictureAreaHeight);
    hsbMovePicVert->setMinimum(-32767);
    hsbMovePicVert->setValue(0);
    hsbMovePicHoriz->setSingleStep(328);
    hsbMovePicVert->setSingleStep(328);

    Scene& s = Session.CurrentScenes[Session.CurrentSceneIndex];
    s.HorizMax = hsbMovePicHoriz->maximum();
    s.HorizMin = -32767;
    s.HorizValue = hsbMovePicHoriz->value();
    s.VertMax = hsbMovePicVert->maximum();
    s.VertMin = -32767;
    s.VertValue = hsbMovePicVert->value();
    s.VertChange = hsbMovePicVert->singleStep();
    s.HorizChange = hsbMovePicHoriz->singleStep();

    txtSceneSave->clear();
    txtSceneSave->show();
}

// Giving the current scene a picture: the canvas shows it, the scene keeps
// it, and the arrows and tags of the old picture go. The picture list's
// choice, a new scene's placeholder and a picture dropped on the canvas all
// come here.
void CanvasController::ClearSceneMarks()
{
    UnloadCanvasElements();
    if (Scene* s = CanvasScene()) {
        s->ResetArrowArrays(0);
        s->ResetTagArrays(0);
    }
    Session.TagCount = 0;
    Session.ArrowCount = 0;
}

bool CanvasController::ChoosePicture(const QString& path)
{
    Scene* s = CanvasScene();
    if (!s)
        return false;
    Image1->setScaledContents(false);
    if (!SetCanvasPicture(path)) {
        Plat.MsgBox(QStringLiteral("Picture file not found. Press OK to continue."));
        return false;
    }
    TakeNaturalPictureSize();
    s->PicName = path;
    Session.CurrentPicturePath = path;
    s->ZoomBuffer = 0;

    // The bars start at the picture's top left corner; the horizontal maximum
    // is fixed, the minimum lets the whole picture scroll past.
    const QRectF picture = TwipsOf(Image1);
    hsbMovePicHoriz->setMaximum(7725);
    hsbMovePicHoriz->setMinimum(-int(picture.width()));
    hsbMovePicHoriz->setSingleStep(qMax(1, int(picture.width() / 100)));
    hsbMovePicHoriz->setValue(0);
    hsbMovePicVert->setMaximum(Session.PictureAreaHeight);
    hsbMovePicVert->setMinimum(-int(picture.height()));
    hsbMovePicVert->setSingleStep(qMax(1, int(picture.height() / 100)));
    hsbMovePicVert->setValue(0);
    s = CanvasScene();
    s->HorizMax = hsbMovePicHoriz->maximum();
    s->HorizMin = hsbMovePicHoriz->minimum();
    s->HorizChange = hsbMovePicHoriz->singleStep();
    s->HorizValue = hsbMovePicHoriz->value();
    s->VertMax = hsbMovePicVert->maximum();
    s->VertMin = hsbMovePicVert->minimum();
    s->VertChange = hsbMovePicVert->singleStep();
    s->VertValue = hsbMovePicVert->value();
    SetScrollRanges();

    ClearSceneMarks();
    Session.NamingNewScene = false;
    if (FitNewPictures
        && (Session.PictureWidth > Session.PictureAreaWidth
            || Session.PictureHeight > Session.PictureAreaHeight))
        FitPicture();
    return true;
}

bool CanvasController::ArrowsWouldBeLost() const
{
    const Scene* s = CanvasScene();
    if (!s || Session.CurrentPicturePath.isEmpty() || imgArrow.size() < 2)
        return false;
    const qsizetype last = qMin(imgArrow.size() - 1, s->ArrowVisible.size() - 1);
    for (qsizetype i = 0; i <= last; ++i) {
        if (s->ArrowVisible[i])
            return true;
    }
    return false;
}

}  // namespace quorvane

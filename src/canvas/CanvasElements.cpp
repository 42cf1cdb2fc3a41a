// Canvas elements: copies of the hidden templates, their icons and captions,
// and the picture. Places and sizes are twips, kept as doubles.
#include "canvas/PictureFiles.h"
#include "viewer/StartReadAhead.h"
#include "ui/frmMain.h"

using namespace quorvane;

Scene* frmMain::CanvasScene()
{
    if (CurrentSceneIndex < 0 || CurrentSceneIndex >= CurrentScenes.size())
        return nullptr;
    return &CurrentScenes[CurrentSceneIndex];
}

void frmMain::PlaceCanvasElement(QWidget* w, double left, double top)
{
    SetTwips(w, left, top);
}

QLabel* frmMain::LoadArrowElement()
{
    const QLabel* t = imgArrow[0];
    auto* a = new QLabel(Picture2);
    a->setScaledContents(true);
    a->setToolTip(t->toolTip());
    const QRectF r = TwipsOf(t);
    SetTwips(a, r.left(), r.top(), r.width(), r.height());
    a->hide();
    a->installEventFilter(CanvasMouse.get());
    imgArrow << a;
    return a;
}

QLabel* frmMain::LoadTagElement()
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
    g->installEventFilter(CanvasMouse.get());
    lblTag << g;
    return g;
}

void frmMain::SetTagCaption(QLabel* tag, const QString& caption)
{
    // The label sizes itself to its caption; its corner stays.
    tag->setText(caption);
    const QSize hint = tag->sizeHint();
    SetTwips(tag, std::nullopt, std::nullopt, double(hint.width()) * PixelTwips,
             double(hint.height()) * PixelTwips);
}

QPixmap frmMain::ArrowFolderPicture(const QString& fileName)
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

bool frmMain::SetArrowIcon(int i, const QString& fileName)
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

bool frmMain::SetCanvasPicture(const QString& path)
{
    const auto image = ViewerReadAhead ? ViewerReadAhead->Read(path) : ReadPictureFile(path);
    if (!image)
        return false;
    Image1->setPixmap(image->isNull() ? QPixmap() : QPixmap::fromImage(*image));
    return true;
}

void frmMain::UnloadCanvasElements()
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
    ArrowCount = 0;
    TagCount = 0;
}

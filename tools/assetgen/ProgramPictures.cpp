#include "ProgramPictures.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <stdexcept>

#include "documents/FilesController.h"
#include "documents/SwapFiles.h"
#include "platform/Platform.h"
#include "scenes/SceneListController.h"
#include "search/SearchController.h"
#include "ui/frmMain.h"
#include "viewer/ViewerController.h"

namespace quorvane::assetgen {

namespace {

struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("the program ended during its start") {}
};

// The desktop as the generator has it: no one to answer, a screen of the usual size and setting,
// and the folder being laid out. Every message the program shows is kept: a tutorial picture
// that shows a message box would teach the wrong thing, so any message fails the generation.
class GeneratorPlatform : public Platform {
public:
    explicit GeneratorPlatform(QString home) : Home(std::move(home)) {}

    QStringList Messages;

    Answer MsgBox(const QString& text, Buttons buttons) override
    {
        Messages << text;
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QStringList OpenFileNameList(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&) override { return {}; }
    std::optional<QFont> ChooseFont(const QFont&) override { return std::nullopt; }
    std::optional<QColor> ChooseColor(const QColor&) override { return std::nullopt; }
    bool SetUpPrinter(QPrinter&) override { return false; }
    void ShowModal(QDialog&) override {}
    QSize ScreenTwips() const override { return {1024 * 15, 768 * 15}; }
    int TwipsPerPixel() const override { return 15; }
    bool OpenWebAddress(const QUrl&) override { return false; }
    void SetTopmost(QWidget&, bool) override {}
    QString ProgramFolder() const override { return Home; }
    void SetBusyPointer(bool) override {}
    [[noreturn]] void EndProgram(int = 0) override { throw ProgramEnded(); }

private:
    QString Home;
};

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void ShowListedScene(frmMain& w, int row)
{
    w.lstSceneNames->setCurrentRow(row);
    w.SceneList->Choose(0);
    w.lstSceneNames->setFocus();
    Settle();
}

QImage Grab(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString Plain(QString caption)
{
    return caption.remove(QLatin1Char('&')).remove(QStringLiteral("..."));
}

// Where each named child of `window` stands in its picture.
void MarkControls(QWidget& window, const QString& prefix,
                  std::initializer_list<std::pair<const char*, QWidget*>> controls,
                  ProgramPictures* out)
{
    for (const auto& [name, control] : controls)
        if (control->isVisibleTo(&window))
            out->Marks.insert(prefix + QString::fromLatin1(name),
                              QRect(control->mapTo(&window, QPoint(0, 0)), control->size()));
}

// The window with `menu` open at `topLeft` (window coordinates), as the user sees it after a
// click; its items are marked as "<menu>/<caption>".
QImage WithMenu(frmMain& w, QMenu* menu, QPoint topLeft, ProgramPictures* out)
{
    QImage shot = Grab(w);
    // Laid out and painted as the popup would be, but never shown: a popup on a screen raises
    // itself and grabs the keyboard, which a platform without a display can only warn about.
    menu->ensurePolished();
    menu->resize(menu->sizeHint());
    Settle();
    const QImage open = Grab(*menu);
    for (QAction* item : menu->actions())
        if (!item->isSeparator())
            out->Marks.insert(Plain(menu->title()) + QLatin1Char('/') + Plain(item->text()),
                              menu->actionGeometry(item).translated(topLeft));
    menu->hide();
    QPainter painter(&shot);
    // A light shadow sets the menu off the window behind it.
    painter.fillRect(QRect(topLeft + QPoint(3, 3), open.size()), QColor(0, 0, 0, 60));
    painter.drawImage(topLeft, open);
    return shot;
}

// The menu of the menu bar opened under its title.
QImage WithBarMenu(frmMain& w, QMenu* menu, ProgramPictures* out)
{
    const QRect title = w.menuBar()->actionGeometry(menu->menuAction());
    out->Marks.insert(QStringLiteral("menu bar/") + Plain(menu->title()),
                      title.translated(w.menuBar()->mapTo(&w, QPoint(0, 0))));
    return WithMenu(w, menu, w.menuBar()->mapTo(&w, title.bottomLeft()), out);
}

void Add(ProgramPictures* out, const char* name, const QImage& image)
{
    out->Pictures.append({QString::fromLatin1(name), image});
}

void TakeEditorPictures(const QString& demoProject, GeneratorPlatform& platform,
                        ProgramPictures* out)
{
    frmMain w(platform);
    // Its swap files go as at any normal end, never into the program folder built.
    const auto noSwapFiles = qScopeGuard([&] { w.Files->Swaps->RemoveAll(); });
    w.show();
    Settle();
    // Its file name makes the sample pictures its pictures.
    w.Files->OpenFile({.Path = demoProject, .ActiveName = demoProject, .DialogName = demoProject});
    Settle();

    ShowListedScene(w, 1);
    MarkControls(w, QString(),
                 {{"cmdOpenFile", w.cmdOpenFile},
                  {"cmdSave", w.cmdSave},
                  {"cmdAddArrow", w.cmdAddArrow},
                  {"cmdTag", w.cmdTag},
                  {"cmdZoom", w.cmdZoom},
                  {"cmdUnZoom", w.cmdUnZoom},
                  {"cmdRevertScene", w.cmdRevertScene},
                  {"cmdBack", w.cmdBack},
                  {"cmdForward", w.cmdForward},
                  {"cmdWindowSize", w.cmdWindowSize},
                  {"Picture2", w.Picture2},
                  {"hsbMovePicHoriz", w.hsbMovePicHoriz},
                  {"hsbMovePicVert", w.hsbMovePicVert},
                  {"lstSceneNames", w.lstSceneNames},
                  {"lblCount", w.lblCount},
                  {"txtInfoRead", w.txtInfoRead},
                  {"txtOperatorMsg", w.txtOperatorMsg},
                  {"FileTabs", w.FileTabs}},
                 out);
    Add(out, "editor.jpg", Grab(w));
    Add(out, "file menu.jpg", WithBarMenu(w, w.mnuFile, out));
    Add(out, "scenes menu.jpg", WithBarMenu(w, w.mnuScenes, out));
    Add(out, "pictures menu.jpg", WithBarMenu(w, w.mnuPictures, out));
    Add(out, "fonts menu.jpg", WithBarMenu(w, w.mnufont, out));
    Add(out, "window menu.jpg", WithBarMenu(w, w.mnuWindow, out));

    // The pop-up menus open where the user right-clicks: on an arrow and on a tag.
    if (w.imgArrow.size() < 2 || w.lblTag.size() < 2)
        throw std::runtime_error("the editor's scene has no arrow or no tag to click");
    const QPoint onArrow = w.imgArrow[1]->mapTo(&w, w.imgArrow[1]->rect().center());
    Add(out, "arrow menu.jpg", WithMenu(w, w.mnuArrows, onArrow, out));
    const QPoint onTag = w.lblTag[1]->mapTo(&w, w.lblTag[1]->rect().center());
    Add(out, "tag menu.jpg", WithMenu(w, w.mnuTag, onTag, out));
    out->Marks.insert(QStringLiteral("arrow menu/arrow"), QRect(onArrow, QSize(1, 1)));
    out->Marks.insert(QStringLiteral("tag menu/tag"), QRect(onTag, QSize(1, 1)));

    // The information search after a search for two words.
    frmSearchList& search = *w.Search->ListWindow;
    w.Search->SearchSceneInformation();
    search.txtSearchString->setText(QStringLiteral("stop switch"));
    search.optOr->setChecked(true);
    search.cmdSearchString_Click();
    Settle();
    MarkControls(search, QStringLiteral("search:"),
                 {{"txtSearchString", search.txtSearchString},
                  {"cmdSearchString", search.cmdSearchString},
                  {"optExact", search.optExact},
                  {"optAnd", search.optAnd},
                  {"optOr", search.optOr},
                  {"txtSearchResults", search.txtSearchResults},
                  {"cmdPrintSearch", search.cmdPrintSearch},
                  {"cmdCloseSearch", search.cmdCloseSearch}},
                 out);
    Add(out, "search window.jpg", Grab(search));
    search.cmdCloseSearch_Click();
}

void TakeViewerPicture(const QString& home, const QString& demoProject, GeneratorPlatform& platform,
                       ProgramPictures* out)
{
    // A viewer marks the folder busy while it runs; this one was never a controller's.
    const auto notBusy = qScopeGuard([&] { QFile::remove(home + QStringLiteral("/busy.txt")); });
    frmMain viewer(platform, demoProject + QStringLiteral(",,LARGE,,,,DEMO,Pump station 2"));
    const auto noSwapFiles = qScopeGuard([&] { viewer.Files->Swaps->RemoveAll(); });
    viewer.show();
    Settle();
    viewer.Viewing->cmdDemoForward_Click();
    Settle();
    MarkControls(viewer, QStringLiteral("viewer:"),
                 {{"cmdDemoBack", viewer.cmdDemoBack},
                  {"cmdDemoForward", viewer.cmdDemoForward},
                  {"cmdWindowSize", viewer.cmdWindowSize},
                  {"txtOperatorMsg", viewer.txtOperatorMsg},
                  {"Picture2", viewer.Picture2}},
                 out);
    Add(out, "viewer.jpg", Grab(viewer));
}

}  // namespace

bool DrawProgramPictures(const QString& home, const QString& demoProject, ProgramPictures* out,
                         QString* error)
{
    // The pictured editor remembers the demo it opens as a recent file: into a
    // configuration of its own, never the list of whoever builds.
    const QTemporaryDir configuration;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuration.path());
    GeneratorPlatform platform(home);
    try {
        TakeEditorPictures(demoProject, platform, out);
        TakeViewerPicture(home, demoProject, platform, out);
    } catch (const std::exception& failure) {
        *error = QString::fromLatin1(failure.what());
        if (!platform.Messages.isEmpty())
            *error += QStringLiteral(": ") + platform.Messages.join(QStringLiteral(" / "));
        return false;
    }
    if (!platform.Messages.isEmpty()) {
        *error =
            QStringLiteral("the program said: ") + platform.Messages.join(QStringLiteral(" / "));
        return false;
    }
    return true;
}

}  // namespace quorvane::assetgen

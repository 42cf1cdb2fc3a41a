#include "search/BookletController.h"

#include <QFileInfo>

#include "documents/Paths.h"
#include "documents/ProjectFile.h"
#include "model/AppState.h"
#include "platform/Platform.h"
#include "search/BookletTarget.h"

namespace quorvane {

BookletController::BookletController(const AppState& session, Platform& platform,
                                     std::function<int()> screenTwips, QWidget* dialogParent)
    : Session(session), Plat(platform), ScreenTwips(std::move(screenTwips)),
      DialogParent(dialogParent)
{
}

QString BookletController::ActivePath() const
{
    return Session.OpenFilePaths.value(Session.ActiveTab);
}

BookletSources BookletController::SourcesOfActiveDocument() const
{
    return {.ProgramFolder = Plat.ProgramFolder(),
            .ProjectPath = ActivePath(),
            .TwipsPerPixel = FileTwipsPerPixel(Session.CurrentScenes, ScreenTwips())};
}

BookletResult BookletController::Write(const QString& path,
                                       const std::function<bool(int, int)>& keepGoing) const
{
    return WriteBooklet(path, Session.CurrentScenes, SourcesOfActiveDocument(), keepGoing);
}

void BookletController::Export()
{
    // The path list ends in a spare entry: only more than one is a file open.
    if (Session.OpenFilePaths.size() <= 1 || Session.CurrentScenes.isEmpty())
        return;
    const QString project = ActivePath();
    const QString chosen = Plat.SaveFileName(FolderOfPath(project, Plat.ProgramFolder()),
                                             QStringLiteral("PDF files (*.pdf)"));
    if (chosen.isEmpty())
        return;
    const QString path = BookletFileName(chosen);
    // Checked through links: a name that leads to a project is refused too.
    if (HoldsProjectFile(path) || Session.OpenFilePaths.contains(path)) {
        Plat.MsgBox(QStringLiteral("A booklet never replaces a project file: ") + ElidedPath(path));
        return;
    }
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
        if (Plat.MsgBox(ElidedPath(path)
                            + QStringLiteral(" already exists.\r\nDo you want to replace it?"),
                        Platform::Buttons::YesNo)
            != Platform::Answer::Yes)
            return;
    }
    // The windows paint while the pages are made: the work reads its own
    // copy of the scenes, whatever a timer does to the table meanwhile.
    const SceneTable scenes = Session.CurrentScenes;
    const BookletSources sources = SourcesOfActiveDocument();
    auto progress = Plat.ShowProgress(QStringLiteral("Writing the booklet..."), int(scenes.size()),
                                      DialogParent);
    const BookletResult result = WriteBooklet(
        path, scenes, sources, [&progress](int done, int) { return progress->Step(done); });
    progress.reset();
    if (result.Outcome == BookletResult::Failed)
        Plat.MsgBox(BookletFailedText(path, result.Failure));
    else if (result.Outcome == BookletResult::Written)
        Plat.MsgBox(BookletWrittenText(path));
}

}  // namespace quorvane

// File > Export Booklet (PDF): the active project on paper, one page per
// scene, drawn from the records (search/BookletPages.h).
#include <QFileInfo>
#include <QProgressDialog>

#include "documents/Paths.h"
#include "search/BookletTarget.h"
#include "ui/frmMain.h"

using namespace quorvane;

BookletSources frmMain::BookletSourcesOfActiveFile() const
{
    return {.ProgramFolder = Plat.ProgramFolder(),
            .ProjectPath = OpenFilePaths.value(ActiveTab),
            .TwipsPerPixel = FileTwipsPerPixel(CurrentScenes, PixelTwips)};
}

BookletResult frmMain::WriteBooklet(const QString& path,
                                    const std::function<bool(int, int)>& keepGoing)
{
    // The qualifier is needed: the member of the same name hides the free function, so a bare call
    // with four arguments would not compile.
    return quorvane::WriteBooklet(path, CurrentScenes, BookletSourcesOfActiveFile(), keepGoing);
}

void frmMain::mnuExportBooklet_Click()
{
    if (!FileIsOpen() || CurrentScenes.isEmpty())
        return;
    const QString project = OpenFilePaths.value(ActiveTab);
    const QString chosen = Plat.SaveFileName(FolderOfPath(project, Plat.ProgramFolder()),
                                             QStringLiteral("PDF files (*.pdf)"));
    if (chosen.isEmpty())
        return;
    // The checks, the question and the writing below all use this derived name, so the file the
    // user agrees to replace is the one written.
    const QString path = BookletFileName(chosen);
    // Checked through links: a name that leads to a project is refused too.
    if (HoldsProjectFile(path) || OpenFilePaths.contains(path)) {
        Plat.MsgBox(QStringLiteral("A booklet never replaces a project file: ") + ElidedPath(path));
        return;
    }
    // exists() follows links and is false for one whose target is gone; isSymLink() brings up the
    // question for that case too.
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
        if (Plat.MsgBox(ElidedPath(path)
                            + QStringLiteral(" already exists.\r\nDo you want to replace it?"),
                        Platform::Buttons::YesNo)
            != Platform::Answer::Yes)
            return;
    }
    QProgressDialog progress(QStringLiteral("Writing the booklet..."), QStringLiteral("Cancel"), 0,
                             int(CurrentScenes.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    const BookletResult result = WriteBooklet(path, [&progress](int done, int) {
        // In a window-modal dialog setValue handles pending events, so a click on Cancel is
        // already known when wasCanceled is read.
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    // With three scenes the values run 0, 1, 2 and never reach the maximum that closes the dialog
    // by itself. A cancelled export ends without a message.
    progress.reset();
    if (result.Outcome == BookletResult::Failed)
        Plat.MsgBox(BookletFailedText(path, result.Failure));
}

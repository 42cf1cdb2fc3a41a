// File > Export Booklet (PDF): the active project on paper, one page per
// scene, the picture drawn as the canvas shows it.
#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QTextOption>

#include "documents/Paths.h"
#include "documents/ProjectFile.h"
#include "documents/SafeFiles.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

// A page shows this much of a scene's information at most; a megabyte of it
// would take minutes to lay out and could never fit the page anyway.
constexpr qsizetype BookletInformationLimit = 4000;

QString BookletFailedText(const QString& path, const QString& reason)
{
    return QStringLiteral("The booklet could not be written to ") + ElidedPath(path)
           + QStringLiteral(": ") + reason;
}

void DrawWrapped(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment align)
{
    QTextOption option(align);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(box, text, option);
}

}  // namespace

QImage frmMain::CanvasPicture()
{
    return Picture2->grab().toImage();
}

void frmMain::DrawBookletPage(QPainter& painter, const QRectF& page, const Scene& scene)
{
    const double gap = page.height() * 0.02;
    double top = page.top();

    QFont heading = font();
    heading.setPointSizeF(16);
    heading.setBold(true);
    painter.setFont(heading);
    painter.setPen(Qt::black);
    const double headingHeight = painter.fontMetrics().lineSpacing() * 1.5;
    painter.drawText(
        QRectF(page.left(), top, page.width(), headingHeight),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        painter.fontMetrics().elidedText(scene.SceneName, Qt::ElideRight, int(page.width())));
    top += headingHeight + gap;

    // The canvas as shown, as large as half the page allows, its shape kept.
    const QImage canvas = CanvasPicture();
    const QSizeF room(page.width(), page.height() * 0.5);
    const QSizeF fitted = QSizeF(canvas.size()).scaled(room, Qt::KeepAspectRatio);
    painter.drawImage(
        QRectF(QPointF(page.left() + (page.width() - fitted.width()) / 2, top), fitted), canvas);
    top += fitted.height() + gap;

    // The scene text in its own font and colour, centred, as under the canvas.
    if (!scene.SceneText.isEmpty()) {
        painter.setFont(txtOperatorMsg->font());
        painter.setPen(txtOperatorMsg->textColor());
        const QRectF box(page.left(), top, page.width(), page.height() * 0.12);
        DrawWrapped(painter, box, scene.SceneText.left(BookletInformationLimit), Qt::AlignHCenter);
        top += box.height() + gap;
    }

    QFont body = font();
    body.setPointSizeF(10);
    painter.setFont(body);
    painter.setPen(Qt::black);
    QString information = DecodeLineBreaks(scene.Information);
    if (information.size() > BookletInformationLimit)
        information = information.left(BookletInformationLimit) + QChar(0x2026);
    const QRectF box(page.left(), top, page.width(), page.bottom() - top);
    painter.save();
    painter.setClipRect(box);
    DrawWrapped(painter, box, information, Qt::AlignLeft);
    painter.restore();
}

frmMain::BookletResult frmMain::WriteBooklet(const QString& path,
                                             const std::function<bool(int, int)>& keepGoing)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    const int total = int(CurrentScenes.size());
    const qint16 shown = CurrentSceneIndex;
    BookletResult result;
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(150);
        writer.setTitle(FileNameOfPath(OpenFilePaths.value(FileTabs->currentIndex())));
        QPainter painter(&writer);
        const double margin = writer.width() * 0.06;
        const QRectF page(margin, margin, writer.width() - 2 * margin,
                          writer.height() - 2 * margin);
        for (int i = 0; i < total; ++i) {
            if (keepGoing && !keepGoing(i, total)) {
                result.Outcome = BookletResult::Cancelled;
                break;
            }
            if (i > 0)
                writer.newPage();
            CurrentSceneIndex = qint16(i);
            ShowScene();
            DrawBookletPage(painter, page, CurrentScenes[i]);
        }
        painter.end();
    }
    // The scene shown before stays shown.
    CurrentSceneIndex = shown;
    if (shown >= 0 && shown < CurrentScenes.size())
        ShowScene();
    if (result.Outcome == BookletResult::Cancelled)
        return result;
    // Nothing reaches the named file until the whole booklet is made.
    result.Failure = WriteFileSafely(path, pdf.data(), LinkHandling::ReplaceLink);
    result.Outcome = result.Failure.isEmpty() ? BookletResult::Written : BookletResult::Failed;
    return result;
}

void frmMain::mnuExportBooklet_Click()
{
    if (!FileIsOpen() || CurrentScenes.isEmpty())
        return;
    const QString project = OpenFilePaths.value(FileTabs->currentIndex());
    QString path = Plat.SaveFileName(FolderOfPath(project, Plat.ProgramFolder()),
                                     QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    QProgressDialog progress(QStringLiteral("Writing the booklet..."), QStringLiteral("Cancel"), 0,
                             int(CurrentScenes.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    const BookletResult result = WriteBooklet(path, [&progress](int done, int) {
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    progress.reset();
    if (result.Outcome == BookletResult::Failed)
        Plat.MsgBox(BookletFailedText(path, result.Failure));
}

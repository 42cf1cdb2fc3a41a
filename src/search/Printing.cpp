// Printing: the search results as lines of Courier, and a picture of the main
// window fitted to the page.
#include "search/Printing.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QWidget>

#include "documents/Paths.h"
#include "documents/SafeFiles.h"

namespace quorvane {

namespace {

const QString PrintFailed = QStringLiteral("The printer could not print the document.");

}  // namespace

QString PrintFailedText(const QString& reason)
{
    if (reason.isEmpty())
        return PrintFailed;
    return PrintFailed + QStringLiteral("\r\n") + reason;
}

bool PrintPages(QPagedPaintDevice& device, const QList<PrintedPage>& pages)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(10);
    painter.setFont(courier);
    const QRectF paper(0, 0, device.width(), device.height());
    // Position 0, 0 lies a tenth of the page in from the left and the top.
    painter.translate(paper.width() * 0.1, paper.height() * 0.1);
    // 66 lines of Courier 10 run past the bottom of a page with a top margin
    // of a tenth; the lines close up so that a page's last line is printed.
    const QFontMetricsF metrics = painter.fontMetrics();
    const double pitch = qMin(metrics.lineSpacing(), paper.height() * 0.85 / PrintPageLines);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        for (qsizetype line = 0; line < pages[p].size(); ++line)
            painter.drawText(QPointF(0, metrics.ascent() + double(line) * pitch), pages[p][line]);
    }
    return painter.end();
}

std::optional<QString> PrintDocument(QPrinter& printer,
                                     const std::function<bool(QPagedPaintDevice&)>& paint)
{
    const QString file = printer.outputFileName();
    if (printer.outputFormat() != QPrinter::PdfFormat || file.isEmpty()) {
        if (!paint(printer) || printer.printerState() == QPrinter::Error)
            return QString();
        return std::nullopt;
    }
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        if (!paint(writer))
            return QString();
    }
    const QString reason = WriteFileSafely(file, pdf.data());
    if (!reason.isEmpty())
        return ElidedPath(file) + QStringLiteral(": ") + reason;
    return std::nullopt;
}

bool PrintText(Platform& platform, const QString& text)
{
    const QList<PrintedPage> pages = LayOutPrintText(text);
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    if (!platform.SetUpPrinter(printer))
        return false;
    const auto failure = PrintDocument(
        printer, [&pages](QPagedPaintDevice& device) { return PrintPages(device, pages); });
    if (!failure)
        return true;
    platform.MsgBox(PrintFailedText(*failure));
    return false;
}

void PrintWindowPicture(Platform& platform, QWidget& window)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!platform.SetUpPrinter(printer))
        return;
    const QPixmap picture = window.grab();
    const auto failure = PrintDocument(printer, [&picture](QPagedPaintDevice& device) {
        QPainter painter;
        if (!painter.begin(&device))
            return false;
        // The window's picture, as large as the page allows, its shape kept.
        const QRect page = painter.viewport();
        const QSize fitted = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
        painter.drawPixmap(QRect(page.topLeft(), fitted), picture);
        return painter.end();
    });
    if (failure)
        platform.MsgBox(PrintFailedText(*failure));
}

}  // namespace quorvane

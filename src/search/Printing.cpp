// Printing: the search results as lines of Courier, and a picture of the main
// window fitted to the page.
#include "search/Printing.h"

#include <QPainter>
#include <QPrinter>

#include "ui/frmMain.h"

namespace quorvane {

namespace {

const QString PrintFailed = QStringLiteral("The printer could not print the document.");

}  // namespace

bool PrintPages(QPrinter& printer, const QList<PrintedPage>& pages)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(10);
    painter.setFont(courier);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    // Position 0, 0 lies a tenth of the page in from the left and the top.
    painter.translate(paper.width() * 0.1, paper.height() * 0.1);
    // 66 lines of Courier 10 run past the bottom of a page with a top margin
    // of a tenth; the lines close up so that a page's last line is printed.
    const QFontMetricsF metrics = painter.fontMetrics();
    const double pitch = qMin(metrics.lineSpacing(), paper.height() * 0.85 / PrintPageLines);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        for (qsizetype line = 0; line < pages[p].size(); ++line)
            painter.drawText(QPointF(0, metrics.ascent() + double(line) * pitch), pages[p][line]);
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

bool PrintText(Platform& platform, const QString& text)
{
    const QList<PrintedPage> pages = LayOutPrintText(text);
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    if (!platform.SetUpPrinter(printer))
        return false;
    if (PrintPages(printer, pages))
        return true;
    platform.MsgBox(PrintFailed);
    return false;
}

}  // namespace quorvane

void frmMain::mnuPrint_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!Plat.SetUpPrinter(printer))
        return;
    const QPixmap picture = grab();
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        // The window's picture, as large as the page allows, its shape kept.
        const QRect page = painter.viewport();
        const QSize fitted = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
        painter.drawPixmap(QRect(page.topLeft(), fitted), picture);
        printed = painter.end() && printer.printerState() != QPrinter::Error;
    }
    if (!printed)
        Plat.MsgBox(quorvane::PrintFailed);
}

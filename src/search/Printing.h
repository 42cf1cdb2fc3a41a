#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "platform/Platform.h"
#include "search/PrintLayout.h"

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace quorvane {

// Lays the text out, asks for the printer and prints it in Courier 10 with
// margins of a tenth of the page at the left and top. Cancel in the printer
// dialog prints nothing; a printer that fails is reported. Returns true when
// the document went to the printer.
bool PrintText(Platform& platform, const QString& text);

// Paints laid-out pages on a device whose page is the whole paper; false
// when the device refused or failed.
bool PrintPages(QPagedPaintDevice& device, const QList<PrintedPage>& pages);

// Prints what paint puts on the device, on the printer the user set up.
// When the printer dialog chose a file, the document is made in memory and
// reaches the file through the safe write, so a full disk leaves no partial
// file and an old file stays whole. Returns nothing when printed; else why
// it failed (empty when the printer gave no reason).
std::optional<QString> PrintDocument(QPrinter& printer,
                                     const std::function<bool(QPagedPaintDevice&)>& paint);

// File > Print: a picture of the window, as large as the page allows, on the
// printer the user sets up; a failure is reported.
void PrintWindowPicture(Platform& platform, QWidget& window);

// The message for a failed print: the printer's text, then the reason.
QString PrintFailedText(const QString& reason);

}  // namespace quorvane

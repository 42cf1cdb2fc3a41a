#pragma once

#include <QString>

#include "platform/Platform.h"
#include "search/PrintLayout.h"

class QPrinter;

namespace quorvane {

// Lays the text out, asks for the printer and prints it in Courier 10 with
// margins of a tenth of the page at the left and top. Cancel in the printer
// dialog prints nothing; a printer that fails is reported. Returns true when
// the document went to the printer.
bool PrintText(Platform& platform, const QString& text);

// Paints laid-out pages on a printer the user has set up; false when the
// printer refused or failed.
bool PrintPages(QPrinter& printer, const QList<PrintedPage>& pages);

}  // namespace quorvane

/*
 * Carries out the program's desktop requests with Qt's ready-made dialogs and system calls. The
 * file, font and colour dialogs open over the window active at that moment, and a cancelled choice
 * comes back as an empty string, an empty list or no value. File filters pass through QtFileFilter
 * first, and both screen measurements are scaled by TwipsPerPixel, so they share one unit. Long
 * work gets a DialogProgress, whose Step drives the window and reports Cancel. The class keeps no
 * state between calls; what lasts is held by Qt, such as the stack of override pointers.
 */
#include "platform/QtPlatform.h"

#include "platform/EndOfRun.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quorvane {

QString QtFileFilter(const QString& filter)
{
    // "Description|*.a; *.b|Other|*.c" pairs become "Description (*.a *.b);;Other (*.c)";
    // a filter already in Qt's form passes unchanged.
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    // "Maps|*.a; *.b|Other|*.c" splits into four parts, taken two at a time at i = 0 and 2. A last
    // description without patterns is dropped, because the loop needs part i + 1.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed();
        // A description that already shows its patterns ("Pictures (*.bmp, *.jpg)")
        // shows the ones that apply, once.
        QString description = parts[i].trimmed();
        // The cut is at the last " (", so "Maps (old) (*.a)" keeps "Maps (old)" before the real
        // patterns are added.
        if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1String(" (")))
            description.truncate(description.lastIndexOf(QLatin1String(" (")));
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
                       + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

Platform::Answer QtPlatform::MsgBox(const QString& text, Buttons buttons)
{
    // Without a screen nobody can answer: say it on stderr and take the answer
    // that changes nothing.
    const QString display = QGuiApplication::platformName();
    if (display == QLatin1String("offscreen") || display == QLatin1String("minimal")) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
        // Each value of Buttons returns here, so no box is opened that would wait for a click
        // nobody can give.
        switch (buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::OkCancel:
            return Answer::Cancel;
        case Buttons::YesNo:
            return Answer::No;
        }
    }
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text);
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    // Cancel has no case of its own: it and every other result end as Answer::Cancel.
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString QtPlatform::OpenFileName(const QString& folder, const QString& filter)
{
    // The empty title leaves the dialog's caption to Qt, and a cancelled dialog gives a null
    // string, which compares equal to "".
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), folder,
                                        QtFileFilter(filter));
}

QStringList QtPlatform::OpenFileNameList(const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileNames(QApplication::activeWindow(), QString(), folder,
                                         QtFileFilter(filter));
}

QString QtPlatform::SaveFileName(const QString& folder, const QString& filter)
{
    // The program asks its own overwrite question.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), folder,
                                        QtFileFilter(filter), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

std::optional<QFont> QtPlatform::ChooseFont(const QFont& start)
{
    bool ok = false;
    // Only ok tells a choice from a cancel: on cancel Qt hands back the start font, which looks
    // like a valid answer.
    const QFont f = QFontDialog::getFont(&ok, start, QApplication::activeWindow());
    if (!ok)
        return std::nullopt;
    return f;
}

std::optional<QColor> QtPlatform::ChooseColor(const QColor& start)
{
    // There is no ok flag here; Qt marks a cancel by returning an invalid colour.
    const QColor c = QColorDialog::getColor(start, QApplication::activeWindow());
    if (!c.isValid())
        return std::nullopt;
    return c;
}

bool QtPlatform::SetUpPrinter(QPrinter& printer)
{
    // The dialog works on the caller's printer itself, so the accepted settings are already in it
    // when this returns true.
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

void QtPlatform::ShowModal(QDialog& window)
{
    // Blocks in its own event loop until the window closes. The result code is dropped, so a
    // caller learns the outcome from the window itself.
    window.exec();
}

namespace {

// A window-modal progress dialog that shows once the work has taken a
// moment. Every step lets the windows paint; clicks wait until the dialog
// shows and keeps them off the window the work reads.
class DialogProgress : public Progress {
public:
    // The range is at least 0 to 1, because Qt shows a range of 0 to 0 as a busy bar with no
    // progress.
    DialogProgress(const QString& text, int steps, QWidget* parent)
        : Dialog(text, QCoreApplication::translate("QtPlatform", "Cancel"), 0, qMax(1, steps),
                 parent)
    {
        Dialog.setWindowTitle(QCoreApplication::applicationName());
        Dialog.setWindowModality(Qt::WindowModal);
        // With these two on, Qt would reset and hide the dialog on reaching the last step; off, it
        // stays up until its owner destroys it.
        Dialog.setAutoReset(false);
        Dialog.setAutoClose(false);
        // Milliseconds before the dialog may show; setting the value to 0 starts that clock, so
        // shorter work shows no window.
        Dialog.setMinimumDuration(400);
        Dialog.setValue(0);
    }
    bool Step(int done) override
    {
        // Setting the value may be what shows the dialog, so it comes before the visibility test
        // below; a dialog that has just appeared then takes clicks in this same step.
        if (done != Dialog.value())
            Dialog.setValue(done);
        QCoreApplication::processEvents(Dialog.isVisible() ? QEventLoop::AllEvents
                                                           : QEventLoop::ExcludeUserInputEvents);
        // Cancelling only sets a flag; the work itself must stop when it sees false.
        return !Dialog.wasCanceled();
    }

private:
    QProgressDialog Dialog;
};

}  // namespace

std::unique_ptr<Progress> QtPlatform::ShowProgress(const QString& text, int steps, QWidget* parent)
{
    return std::make_unique<DialogProgress>(text, steps, parent);
}

QSize QtPlatform::ScreenTwips() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the result is Qt's invalid size, -1 by -1, not 0 by 0.
    if (!screen)
        return {};
    const QSize px = screen->size();
    // 1920 by 1080 pixels at 15 twips each give 28800 by 16200.
    const int tpp = TwipsPerPixel();
    return {px.width() * tpp, px.height() * tpp};
}

QRect QtPlatform::AvailableTwips() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // The corner is scaled as well as the size: below a 30 pixel panel at the top, y is 450 at 15
    // twips a pixel.
    const QRect px = screen->availableGeometry();
    const int tpp = TwipsPerPixel();
    return {px.x() * tpp, px.y() * tpp, px.width() * tpp, px.height() * tpp};
}

int QtPlatform::TwipsPerPixel() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The horizontal density serves both directions. An inch is 1440 twips, so 96 dpi gives 15,
    // 120 gives 12 and 110 gives 13.09, rounded to 13.
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    if (dpi <= 0)
        return 15;
    return int(std::lround(1440.0 / dpi));
}

bool QtPlatform::OpenWebAddress(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void QtPlatform::SetTopmost(QWidget& window, bool topmost)
{
    // Must be read before the flag changes, since afterwards the window is hidden either way; one
    // that was hidden stays so.
    const bool visible = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    // Changing a window flag hides the window; bring it back where it was.
    if (visible)
        window.show();
}

QString QtPlatform::ProgramFolder() const
{
    // An empty variable counts as unset. cleanPath also drops a trailing slash, so file names can
    // be joined on in the same way for both folders.
    const QByteArray home = qgetenv("QUORVANE_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QString::fromLocal8Bit(home));
    return QCoreApplication::applicationDirPath();
}

void QtPlatform::SetBusyPointer(bool busy)
{
    // Each busy call pushes another pointer on Qt's stack, while one call with false empties it,
    // so the calls need not be paired.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

// The lock is never released: a second thread ending the program waits here until the process is
// gone. _Exit also skips exit handlers and stream flushing, so output that must survive has to be
// flushed before.
void QtPlatform::EndProgram(int status)
{
    // An end already under way on another thread finishes first.
    EndOfRunLock().lock();
    // At once: no event loop turn, no destructors that could write anything.
    std::_Exit(status);
}

}  // namespace quorvane

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace quorvane {

// A long piece of work's progress window, with a Cancel button; it closes
// when destroyed.
class Progress {
public:
    virtual ~Progress() = default;
    // Shows that `done` steps are finished and lets the windows paint (it may
    // be called more than once a step); false once the user has cancelled.
    virtual bool Step(int done) = 0;
};

// Everything the program asks of the desktop: message boxes, dialogs, the
// screen, the browser, the stacking order, the program folder and the end of
// the program. The app runs on QtPlatform; tests answer through a script.
class Platform {
public:
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Platform() = default;

    virtual Answer MsgBox(const QString& text, Buttons buttons = Buttons::Ok) = 0;
    // "" means the user cancelled.
    virtual QString OpenFileName(const QString& folder, const QString& filter) = 0;
    // The open dialog with several files to choose at once, in the order the
    // dialog gives them; an empty list means the user cancelled.
    virtual QStringList OpenFileNameList(const QString& folder, const QString& filter) = 0;
    virtual QString SaveFileName(const QString& folder, const QString& filter) = 0;
    virtual std::optional<QFont> ChooseFont(const QFont& start) = 0;
    virtual std::optional<QColor> ChooseColor(const QColor& start) = 0;
    virtual bool SetUpPrinter(QPrinter& printer) = 0;
    virtual void ShowModal(QDialog& window) = 0;
    // A progress window over parent for work of `steps` steps, saying text.
    // The work runs on, one step at a time, between the window's events. A
    // desktop without one shows nothing and never cancels.
    virtual std::unique_ptr<Progress> ShowProgress(const QString& text, int steps, QWidget* parent)
    {
        (void)text, (void)steps, (void)parent;
        struct Unseen : Progress {
            bool Step(int) override { return true; }
        };
        return std::make_unique<Unseen>();
    }
    // The whole screen in twips, and how many twips make one pixel.
    virtual QSize ScreenTwips() const = 0;
    // The part of the screen that windows may take (without panels), in twips.
    virtual QRect AvailableTwips() const { return QRect(QPoint(0, 0), ScreenTwips()); }
    virtual int TwipsPerPixel() const = 0;
    virtual bool OpenWebAddress(const QUrl& url) = 0;
    virtual void SetTopmost(QWidget& window, bool topmost) = 0;
    virtual QString ProgramFolder() const = 0;
    virtual void SetBusyPointer(bool busy) = 0;
    // Ends the program at once with the exit status (0: a normal end): no
    // further step of the caller runs.
    [[noreturn]] virtual void EndProgram(int status = 0) = 0;
    // Whether EndProgram may also be called from a thread of the program's
    // own (the system's exit may be; a test's end only unwinds its thread).
    virtual bool EndsFromAnyThread() const { return false; }
};

// The exit status of a start that failed with a message (a missing list file
// or arrow folder, a screen too small, a project the viewer cannot open), so
// that a script or controller can tell it from a normal end.
constexpr int FailedStartStatus = 1;

}  // namespace quorvane

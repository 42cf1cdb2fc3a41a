#pragma once

#include "ScriptedPlatform.h"

namespace quorvane::test {

// A Platform whose dialogs, modal windows and message boxes run as the real
// ones do: each spins a nested event loop, waits there until the loop has
// gone idle (as a user's click comes only once the dialog waits), and only
// then answers from the script it wraps. Whatever the program does on an idle
// event loop therefore also happens in the middle of its commands.
class NestedLoopPlatform : public Platform {
public:
    explicit NestedLoopPlatform(ScriptedPlatform& script) : Script(script) {}

    // How many nested loops have run and gone idle.
    int NestedLoops = 0;

    Answer MsgBox(const QString& text, Buttons buttons) override;
    QString OpenFileName(const QString& folder, const QString& filter) override;
    QStringList OpenFileNameList(const QString& folder, const QString& filter) override;
    QString SaveFileName(const QString& folder, const QString& filter) override;
    std::optional<QFont> ChooseFont(const QFont& start) override;
    std::optional<QColor> ChooseColor(const QColor& start) override;
    bool SetUpPrinter(QPrinter& printer) override;
    void ShowModal(QDialog& window) override;
    std::unique_ptr<Progress> ShowProgress(const QString& text, int steps, QWidget* parent) override
    {
        return Script.ShowProgress(text, steps, parent);
    }
    QSize ScreenTwips() const override { return Script.ScreenTwips(); }
    int TwipsPerPixel() const override { return Script.TwipsPerPixel(); }
    bool OpenWebAddress(const QUrl& url) override { return Script.OpenWebAddress(url); }
    void SetTopmost(QWidget& window, bool topmost) override { Script.SetTopmost(window, topmost); }
    QString ProgramFolder() const override { return Script.ProgramFolder(); }
    void SetBusyPointer(bool busy) override { Script.SetBusyPointer(busy); }
    QRect AvailableTwips() const override { return Script.AvailableTwips(); }
    [[noreturn]] void EndProgram(int status = 0) override
    {
        Script.EndProgram(status);
        throw ProgramEnded();  // not reached: the script ends the program
    }

private:
    // Runs answer() from inside a nested loop once that loop is idle.
    void InNestedLoop(const std::function<void()>& answer);
    ScriptedPlatform& Script;
};

}  // namespace quorvane::test

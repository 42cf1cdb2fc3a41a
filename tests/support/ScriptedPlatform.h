#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/Platform.h"

class QDialog;

namespace quorvane::test {

// Where the user's configuration lies during the tests: a temporary folder.
QString PrivateConfigurationFolder();

// Thrown by EndProgram so that a test can catch the end of the program around a
// direct handler call: nothing after the end runs.
struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("program ended") {}
};

// A Platform that answers from queues the test fills, and records what the
// program showed. A dialog or message box nobody scripted fails the test.
class ScriptedPlatform : public Platform {
public:
    explicit ScriptedPlatform(QString programFolder);

    // Scripts
    std::deque<Answer> Answers;                 // message boxes with a choice
    std::deque<QString> OpenFileNames;          // "" = cancel
    std::deque<QStringList> OpenFileNameLists;  // several at once; empty = cancel
    std::deque<QString> SaveFileNames;          // "" = cancel
    std::deque<std::optional<QFont>> Fonts;     // nullopt = cancel
    std::deque<std::optional<QColor>> Colors;
    std::deque<bool> PrinterSetups;
    // When set, an accepted printer dialog chooses printing to this PDF file.
    QString PrintToPdf;
    std::deque<std::function<void(QDialog&)>> ModalActions;
    QSize Screen{1024 * 15, 768 * 15};
    int Tpp = 15;
    bool WebAddressOpens = true;
    // A progress window's Cancel is pressed when the work reaches this step.
    std::optional<int> CancelProgressAt;

    // Records
    QStringList Messages;
    QList<Buttons> MessageButtons;
    QStringList DialogFolders;
    QStringList DialogFilters;
    QList<QUrl> OpenedAddresses;
    QList<bool> TopmostCalls;
    int EndCount = 0;
    int EndStatus = 0;  // of the last end
    int BusyDepth = 0;
    bool Busy = false;
    QList<bool> BusyChanges;    // every change of the busy pointer, in order
    QStringList ProgressTexts;  // every progress window's text
    QList<int> ProgressSteps;   // every step any progress window showed, in order

    Answer MsgBox(const QString& text, Buttons buttons) override;
    QString OpenFileName(const QString& folder, const QString& filter) override;
    QStringList OpenFileNameList(const QString& folder, const QString& filter) override;
    QString SaveFileName(const QString& folder, const QString& filter) override;
    std::optional<QFont> ChooseFont(const QFont& start) override;
    std::optional<QColor> ChooseColor(const QColor& start) override;
    bool SetUpPrinter(QPrinter& printer) override;
    void ShowModal(QDialog& window) override;
    std::unique_ptr<Progress> ShowProgress(const QString& text, int steps,
                                           QWidget* parent) override;
    QSize ScreenTwips() const override { return Screen; }
    int TwipsPerPixel() const override { return Tpp; }
    bool OpenWebAddress(const QUrl& url) override;
    void SetTopmost(QWidget& window, bool topmost) override;
    QString ProgramFolder() const override { return Folder; }
    void SetBusyPointer(bool busy) override
    {
        Busy = busy;
        BusyChanges << busy;
    }
    [[noreturn]] void EndProgram(int status = 0) override;

    // True when every scripted answer was used.
    bool AllUsed() const;

private:
    QString Folder;
    [[noreturn]] void Unexpected(const QString& what);
};

}  // namespace quorvane::test

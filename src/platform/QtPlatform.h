#pragma once

#include "platform/Platform.h"

namespace quorvane {

// A dialog filter in Qt's form; "Description|*.a; *.b" pairs are translated.
QString QtFileFilter(const QString& filter);

// The real desktop: Qt dialogs, the primary screen and the executable's folder
// (or QUORVANE_HOME when set).
class QtPlatform : public Platform {
public:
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
    QSize ScreenTwips() const override;
    QRect AvailableTwips() const override;
    int TwipsPerPixel() const override;
    bool OpenWebAddress(const QUrl& url) override;
    void SetTopmost(QWidget& window, bool topmost) override;
    QString ProgramFolder() const override;
    void SetBusyPointer(bool busy) override;
    [[noreturn]] void EndProgram(int status = 0) override;
    bool EndsFromAnyThread() const override { return true; }
};

}  // namespace quorvane

#pragma once

#include <QString>
#include <QStringList>

#include <cstdlib>
#include <utility>

#include "platform/Platform.h"

namespace quorvane {

// A platform for benchmarks: every question gets the answer that changes
// nothing, and the program folder is the one given.
class BenchPlatform : public Platform {
public:
    explicit BenchPlatform(QString folder) : Folder(std::move(folder)) {}
    Answer MsgBox(const QString&, Buttons) override { return Answer::Cancel; }
    QString OpenFileName(const QString&, const QString&) override { return Next(); }
    QStringList OpenFileNameList(const QString&, const QString&) override
    {
        return std::exchange(FilesToChoose, {});
    }
    QString SaveFileName(const QString&, const QString&) override { return {}; }
    std::optional<QFont> ChooseFont(const QFont&) override { return std::nullopt; }
    std::optional<QColor> ChooseColor(const QColor&) override { return std::nullopt; }
    bool SetUpPrinter(QPrinter&) override { return false; }
    void ShowModal(QDialog&) override {}
    QSize ScreenTwips() const override { return {1280 * 15, 1024 * 15}; }
    int TwipsPerPixel() const override { return 15; }
    bool OpenWebAddress(const QUrl&) override { return false; }
    void SetTopmost(QWidget&, bool) override {}
    QString ProgramFolder() const override { return Folder; }
    void SetBusyPointer(bool) override {}
    [[noreturn]] void EndProgram(int = 0) override { std::abort(); }

    // The file the next open dialog returns.
    QString FileToChoose;
    // The files the next open dialog for several files returns.
    QStringList FilesToChoose;

private:
    QString Next()
    {
        QString f = FileToChoose;
        FileToChoose.clear();
        return f;
    }
    QString Folder;
};

}  // namespace quorvane

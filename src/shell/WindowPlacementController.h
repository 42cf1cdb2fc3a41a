#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "shell/WindowLayout.h"

class QWidget;

namespace quorvane {

class Platform;
struct AppState;
struct CommandFacts;

// The window's size class, place and stacking order: Window > Size, Position
// and Order, and the tool bar's Window Size button. The layout table says
// where each control goes per class; the window's twips geometry applies it.
class WindowPlacementController {
public:
    struct Hooks {
        // Gives a control or the window its place in twips (unset: kept).
        std::function<void(QWidget* control, std::optional<double> left, std::optional<double> top,
                           std::optional<double> width, std::optional<double> height)>
            PlaceControl;
        std::function<void(std::optional<double> left, std::optional<double> top,
                           std::optional<double> width, std::optional<double> height)>
            PlaceWindow;
        // The window's outer size in twips.
        std::function<TwipsSize()> WindowSize;
        // The facts changed: the items' marks follow.
        std::function<void()> FactsChanged;
        // In the viewer the OK button keeps the focus.
        std::function<void()> FocusViewerOK;
    };

    // `controls`: the controls the layout table names, by name, and the
    // viewer's demo buttons.
    WindowPlacementController(AppState& session, Platform& platform, CommandFacts& facts,
                              QWidget& window, QHash<QString, QWidget*> controls, Hooks hooks);

    // Small or Large: the layout, the editor's size for it, centred.
    void Arrange(bool small);
    void ArrangeHuge();
    // The tool bar's Window Size: the next class (and in the viewer its size).
    void StepSize();
    void Center();
    void PlaceInCorner(Corner corner);
    void SetOnTop(bool onTop);

    void MarkSizeClass(SizeClass c);
    std::optional<SizeClass> MarkedSizeClass() const;
    QWidget* Control(const QString& name) const { return Controls.value(name); }
    // Lays out the rows named in `only` (or, with except, all other rows).
    void ApplyLayoutRows(SizeClass c, const QStringList& only, bool except);

private:
    bool Locator() const;

    AppState& Session;
    Platform& Plat;
    CommandFacts& Facts;
    QWidget& Window;
    QHash<QString, QWidget*> Controls;
    Hooks Do;
};

}  // namespace quorvane

#pragma once

#include <QAction>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

#include "shell/WindowLayout.h"

namespace quorvane {

// How the window looked in the mode the operator's mode key left, so that the
// way back puts it back as it was: the tool bar and the laid-out controls,
// the menu bar, the window and its size class. Which commands can be used is
// no part of it: the command rules give that for the mode entered.
struct ModeLayout {
    struct Control {
        QWidget* Widget = nullptr;
        QRectF Twips;
        bool Hidden = false;
    };
    QList<Control> Controls;
    // Each menu of the menu bar and each item the viewer hides, shown or not.
    QList<std::pair<QAction*, bool>> Menus;
    bool MenuBarHidden = false;
    bool OperatorMsgReadOnly = false;
    bool OkDefault = false;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    std::optional<SizeClass> Class;
    QString Title;
};

}  // namespace quorvane

#pragma once

#include <QAction>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

#include "shell/WindowLayout.h"

// How the window looked in the mode the operator's mode key left, so that the
// way back puts it back as it was: the tool bar and the laid-out controls,
// the menu bar, the window and its size class.
struct ModeLayout {
    struct Control {
        QWidget* Widget = nullptr;
        QRectF Twips;
        bool Hidden = false;
        bool Enabled = true;
    };
    QList<Control> Controls;
    QList<std::pair<QAction*, bool>> Menus;  // each menu of the menu bar, shown or not
    bool MenuBarHidden = false;
    bool OperatorMsgReadOnly = false;
    bool OkDefault = false;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    std::optional<quorvane::SizeClass> Class;
    QString Title;
};

#pragma once

#include <QList>

class QAction;
class QMainWindow;
class QMenu;
class QString;

namespace quorvane {

// The window's menu bar and its menus. A controller's viewer hides the bar, so
// there the bar itself is made only when it is first shown (the operator's
// mode key): making it asks the desktop whether it keeps a global menu, a wait
// the viewer's start need not have. The menus are made at once: the commands
// live in them.
class MenuBarOnUse {
public:
    MenuBarOnUse(QMainWindow& window, bool makeNow);

    QMenu* AddMenu(const QString& caption);
    // The bar's menus, in order, whether the bar is made or not.
    QList<QAction*> Menus() const;
    bool IsHidden() const;
    void SetHidden(bool hidden);
    bool IsMade() const { return Made; }

private:
    void Make();

    QMainWindow& Window;
    QList<QMenu*> BarMenus;
    bool Hidden = false;
    bool Made = false;
};

}  // namespace quorvane

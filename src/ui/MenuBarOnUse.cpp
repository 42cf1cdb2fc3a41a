#include "ui/MenuBarOnUse.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace quorvane {

MenuBarOnUse::MenuBarOnUse(QMainWindow& window, bool makeNow) : Window(window)
{
    if (makeNow)
        Make();
}

QMenu* MenuBarOnUse::AddMenu(const QString& caption)
{
    auto* menu = new QMenu(caption, &Window);
    BarMenus << menu;
    if (Made)
        Window.menuBar()->addMenu(menu);
    return menu;
}

QList<QAction*> MenuBarOnUse::Menus() const
{
    QList<QAction*> menus;
    for (const QMenu* menu : BarMenus)
        menus << menu->menuAction();
    return menus;
}

bool MenuBarOnUse::IsHidden() const
{
    return Made ? Window.menuBar()->isHidden() : Hidden;
}

void MenuBarOnUse::SetHidden(bool hidden)
{
    Hidden = hidden;
    if (!Made && !hidden)
        Make();
    else if (Made)
        Window.menuBar()->setHidden(hidden);
}

void MenuBarOnUse::Make()
{
    QMenuBar* bar = Window.menuBar();
    for (QMenu* menu : BarMenus)
        bar->addMenu(menu);
    // A bar added to a window on screen would otherwise wait for the next
    // turn of the event loop to show.
    bar->setHidden(Hidden);
    Made = true;
}

}  // namespace quorvane

// The Defaults menu: colour and size given to arrows added from now on.
#include "ui/frmMain.h"

void frmMain::SetDefaultArrowColor(const QString& color)
{
    DefaultArrowColor = color;
    mnuArrowRed->setChecked(color == QLatin1String("Red"));
    mnuArrowGreen->setChecked(color == QLatin1String("Green"));
    mnuArrowYellow->setChecked(color == QLatin1String("Yellow"));
    mnuArrowBlue->setChecked(color == QLatin1String("Blue"));
}

void frmMain::SetDefaultArrowSize(const QString& size)
{
    DefaultArrowSize = size;
    mnuDefault75->setChecked(size == QLatin1String("75%"));
    mnuDefault100->setChecked(size == QLatin1String("100%"));
    mnuDefault125->setChecked(size == QLatin1String("125%"));
    mnuDefault200->setChecked(size == QLatin1String("200%"));
}

void frmMain::ConnectDefaultsMenu()
{
    const struct {
        QAction* item;
        const char* value;
    } colors[] = {{mnuArrowRed, "Red"},
                  {mnuArrowGreen, "Green"},
                  {mnuArrowYellow, "Yellow"},
                  {mnuArrowBlue, "Blue"}},
      sizes[] = {{mnuDefault75, "75%"},
                 {mnuDefault100, "100%"},
                 {mnuDefault125, "125%"},
                 {mnuDefault200, "200%"}};
    for (const auto& c : colors) {
        const QString value = QString::fromLatin1(c.value);
        connect(c.item, &QAction::triggered, this, [this, value] { SetDefaultArrowColor(value); });
    }
    for (const auto& s : sizes) {
        const QString value = QString::fromLatin1(s.value);
        connect(s.item, &QAction::triggered, this, [this, value] { SetDefaultArrowSize(value); });
    }
}

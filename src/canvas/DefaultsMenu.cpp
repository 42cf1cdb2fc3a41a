// The Defaults menu: colour and size given to arrows added from now on.
#include "canvas/ArrowLooks.h"
#include "ui/frmMain.h"

void frmMain::SetDefaultArrowColor(const QString& color)
{
    DefaultArrowColor = color;
    mnuArrowRed->setChecked(color == QLatin1String("Red"));
    mnuArrowGreen->setChecked(color == QLatin1String("Green"));
    mnuArrowYellow->setChecked(color == QLatin1String("Yellow"));
    mnuArrowBlue->setChecked(color == QLatin1String("Blue"));
}

// The default size items, in the order of the size table.
std::array<QAction*, quorvane::ArrowSizes.size()> frmMain::DefaultSizeItems() const
{
    return {mnuDefault75, mnuDefault100, mnuDefault125, mnuDefault200};
}

void frmMain::SetDefaultArrowSize(const QString& size)
{
    DefaultArrowSize = size;
    const auto items = DefaultSizeItems();
    for (std::size_t k = 0; k < items.size(); ++k)
        items[k]->setChecked(size == QLatin1String(quorvane::ArrowSizes[k].Text));
}

void frmMain::ConnectDefaultsMenu()
{
    const struct {
        QAction* item;
        const char* value;
    } colors[] = {{mnuArrowRed, "Red"},
                  {mnuArrowGreen, "Green"},
                  {mnuArrowYellow, "Yellow"},
                  {mnuArrowBlue, "Blue"}};
    for (const auto& c : colors) {
        const QString value = QString::fromLatin1(c.value);
        connect(c.item, &QAction::triggered, this, [this, value] { SetDefaultArrowColor(value); });
    }
    const auto sizeItems = DefaultSizeItems();
    for (std::size_t k = 0; k < sizeItems.size(); ++k) {
        const QString value = QLatin1String(quorvane::ArrowSizes[k].Text);
        connect(sizeItems[k], &QAction::triggered, this,
                [this, value] { SetDefaultArrowSize(value); });
    }
}

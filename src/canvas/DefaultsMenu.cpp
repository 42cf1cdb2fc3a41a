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

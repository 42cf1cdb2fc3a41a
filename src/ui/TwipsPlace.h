#pragma once

#include <QWidget>
#include <QtMath>

namespace quorvane {

// Places a control of a fixed-layout window given in twips.
inline void PlaceInTwips(QWidget* w, int twipsPerPixel, double left, double top, double width,
                         double height)
{
    const double t = qMax(1, twipsPerPixel);
    w->setGeometry(qRound(left / t), qRound(top / t), qRound(width / t), qRound(height / t));
}

}  // namespace quorvane

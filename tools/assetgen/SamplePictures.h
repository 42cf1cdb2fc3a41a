#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace quorvane::assetgen {

// Made-up plant equipment for the tutorial and demo projects: things an operator is shown with
// arrows and tags. Each is 800 x 600.
QImage DrawControlPanel();
QImage DrawFuseBox();
QImage DrawTerminalStrip();

struct SamplePicture {
    QString fileName;
    QImage image;
};

QList<SamplePicture> DrawSamplePictures();

}  // namespace quorvane::assetgen

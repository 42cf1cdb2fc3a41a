/*
 * Draws the three sample pictures afresh on each call, under the file names the tutorial's scenes
 * use.
 */
#include "SamplePictures.h"

namespace quorvane::assetgen {

QList<SamplePicture> DrawSamplePictures()
{
    return {
        {QStringLiteral("control panel.jpg"), DrawControlPanel()},
        {QStringLiteral("fuse box.jpg"), DrawFuseBox()},
        {QStringLiteral("terminal strip.jpg"), DrawTerminalStrip()},
    };
}

}  // namespace quorvane::assetgen

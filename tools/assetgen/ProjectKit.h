#pragma once

#include <QString>

#include <initializer_list>

#include "model/Scene.h"

// Helpers for the sample projects the generator writes: scenes over the sample pictures, with
// arrows placed by where their tips point and tags by their top-left corner, in picture pixels.
namespace quorvane::assetgen {

// The sample pictures are shown at 15 twips per pixel, the usual screen setting.
constexpr int SampleTwipsPerPixel = 15;

struct SceneLook {
    QString Font = QStringLiteral("DejaVu Sans");
    QString Size = QStringLiteral("11");
    bool Bold = true;
    bool Italic = false;
    QString Colour = QStringLiteral("8388608");  // 0x00BBGGRR: dark blue
};

// A scene whose picture is a sample picture of `width` x `height` pixels, scrolled to the top
// left as the Large window shows it. The sample projects find their pictures by file name alone,
// so the folder written into PicName does not matter; it is the program folder of a Windows
// install, which is what an author's file would hold.
Scene SampleScene(const QString& name, const QString& picture, int width, int height,
                  const QString& text, const QString& information, const SceneLook& look = {});

struct Arrow {
    const char* Colour;     // "Red", "Green", "Yellow", "Blue"
    const char* Direction;  // "Up", "Down", "Left", "Right"
    const char* Size;       // "75%", "100%", "125%", "200%"
    int TipX, TipY;         // where the tip points, in picture pixels
    bool Blinking;
    const char* ToolTip;
};

struct Tag {
    const char* Caption;
    int Left, Top;  // the label's corner, in picture pixels
    const char* ToolTip;
};

void AddMarks(Scene& s, std::initializer_list<Arrow> arrows, std::initializer_list<Tag> tags);

// Scrolls the scene so that picture pixel (x, y) is at the viewport's top left, zoomed by
// `zoomSteps` tenths.
void ScrollTo(Scene& s, int x, int y, int zoomSteps = 0);

// Joins lines with the line break the program stores in texts: "~~" and a line feed for
// Information, a carriage return and line feed for SceneText.
QString InformationLines(std::initializer_list<const char*> lines);
QString TextLines(std::initializer_list<const char*> lines);

}  // namespace quorvane::assetgen

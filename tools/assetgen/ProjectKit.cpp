/*
 * Turns pixel measurements of the sample pictures into the twips that a Scene holds. SampleScene
 * makes the bare scene with its full scroll ranges, AddMarks fills its arrow and tag arrays, and
 * ScrollTo sets position and zoom. ScrollTo scales the ranges it finds in the scene, so a second
 * zoom would multiply the first. InformationLines and TextLines only join strings.
 */
#include "ProjectKit.h"

#include <QtMath>

#include "canvas/CanvasCoordinates.h"

namespace quorvane::assetgen {

namespace {

// The viewport of the Large window, in twips: how far the picture may move right and down.
constexpr int LargeAreaWidth = 8655;
constexpr int LargeAreaHeight = 6255;

// A qint16 ends at 32767, so `pixels` may go up to 2184 (32760 twips); 800 x 600 gives 12000 x
// 9000.
qint16 Twips(int pixels)
{
    return qint16(pixels * SampleTwipsPerPixel);
}

}  // namespace

Scene SampleScene(const QString& name, const QString& picture, int width, int height,
                  const QString& text, const QString& information, const SceneLook& look)
{
    Scene s;
    s.SceneName = name;
    s.CheckBox = QStringLiteral("False");
    s.PicName = QStringLiteral("C:\\Quorvane\\pictures\\sample pictures\\") + picture;
    s.SceneText = text;
    s.Information = information;
    s.SceneTextFontName = look.Font;
    s.SceneTextFontSize = look.Size;
    s.SceneTextFontBold = look.Bold ? QStringLiteral("True") : QStringLiteral("False");
    s.SceneTextFontItalic = look.Italic ? QStringLiteral("True") : QStringLiteral("False");
    s.SceneTextFontColor = look.Colour;
    s.HorizMax = Twips(width);
    s.HorizMin = -LargeAreaWidth;
    // One scroll step is a hundredth of the picture: 12000 twips give 120.
    s.HorizChange = qint16(qRound(Twips(width) / 100.0));
    s.VertMax = Twips(height);
    s.VertMin = -LargeAreaHeight;
    s.VertChange = qint16(qRound(Twips(height) / 100.0));
    return s;
}

void AddMarks(Scene& s, std::initializer_list<Arrow> arrows, std::initializer_list<Tag> tags)
{
    // The arrays are filled from element 1, and the reset to the right count must come before the
    // filling.
    s.ResetArrowArrays(int(arrows.size()));
    int i = 1;
    for (const Arrow& a : arrows) {
        const QString size = QString::fromLatin1(a.Size);
        const QString direction = QString::fromLatin1(a.Direction);
        // The program stores an arrow's corner; the tip is a fixed offset from it.
        const TipOffset tip = ArrowTipOffset(size, direction);
        s.ArrowColorArray[i] = QString::fromLatin1(a.Colour);
        s.ArrowDirectionArray[i] = direction;
        s.ArrowSizeArray[i] = size;
        s.ArrowStartLeftArray[i] = qint16(Twips(a.TipX) - tip.X);
        s.ArrowStartTopArray[i] = qint16(Twips(a.TipY) - tip.Y);
        s.ArrowBlinkingArray[i] = a.Blinking;
        s.ArrowVisible[i] = true;
        s.ArrowText[i] = QString::fromUtf8(a.ToolTip);
        ++i;
    }
    s.ResetTagArrays(int(tags.size()));
    i = 1;
    for (const Tag& t : tags) {
        s.TagVerbage[i] = QString::fromUtf8(t.Caption);
        s.lblTagStartLeft[i] = Twips(t.Left);
        s.lblTagStartTop[i] = Twips(t.Top);
        s.TagVisible[i] = true;
        s.TagToolTip[i] = QString::fromUtf8(t.ToolTip);
        ++i;
    }
}

void ScrollTo(Scene& s, int x, int y, int zoomSteps)
{
    // The ranges follow the zoomed picture, as the zoom steps leave them.
    const double factor = 1 + 0.1 * zoomSteps;
    // For an 800 x 600 scene, x = 230 and three steps, the factor 1.3 turns HorizMax 12000 into
    // 15600, HorizChange becomes 156, HorizValue 3450 * 1.3 = 4485 and Image1Left -4485. Without
    // steps the factor is 1 and the ranges stay as they are.
    const double width = s.HorizMax * factor;
    const double height = s.VertMax * factor;
    s.ZoomBuffer = qint16(zoomSteps);
    // The limit keeps a strongly zoomed range within qint16.
    s.HorizMax = qint16(qMin(32767.0, qRound(width) * 1.0));
    s.HorizChange = qint16(qRound(qMin(32767.0, width) / 100));
    s.VertMax = qint16(qMin(32767.0, qRound(height) * 1.0));
    s.VertChange = qint16(qRound(qMin(32767.0, height) / 100));
    s.HorizValue = qRound(Twips(x) * factor);
    s.VertValue = qint16(qRound(Twips(y) * factor));
    s.Image1Left = qint16(-s.HorizValue);
    s.Image1Top = qint16(-s.VertValue);
}

QString InformationLines(std::initializer_list<const char*> lines)
{
    QStringList joined;
    for (const char* line : lines)
        joined << QString::fromUtf8(line);
    return joined.join(QStringLiteral("~~\n"));
}

QString TextLines(std::initializer_list<const char*> lines)
{
    QStringList joined;
    for (const char* line : lines)
        joined << QString::fromUtf8(line);
    return joined.join(QStringLiteral("\r\n"));
}

}  // namespace quorvane::assetgen

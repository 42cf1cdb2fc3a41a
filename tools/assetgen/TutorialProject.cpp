#include "TutorialProject.h"

#include "documents/ProjectFile.h"

namespace quorvane::assetgen {

namespace {

// The sample pictures are 800 x 600 pixels: 12000 x 9000 twips at the usual
// 15 twips per pixel, scrolled as in the Large window.
constexpr qint16 Tpp = 15;

Scene PictureScene(const QString& name, const QString& picture, const QString& text,
                   const QString& information)
{
    Scene s;
    s.SceneName = name;
    s.CheckBox = QStringLiteral("False");
    // The tutorial takes its pictures from the sample folder by file name.
    s.PicName = QStringLiteral("C:\\Quorvane\\pictures\\sample pictures\\") + picture;
    s.SceneText = text;
    s.Information = information;
    s.SceneTextFontName = QStringLiteral("DejaVu Sans");
    s.SceneTextFontSize = QStringLiteral("11");
    s.SceneTextFontBold = QStringLiteral("True");
    s.SceneTextFontItalic = QStringLiteral("False");
    s.SceneTextFontColor = QStringLiteral("8388608");  // dark blue, 0x00BBGGRR
    s.HorizMax = 12000;
    s.HorizMin = -8655;
    s.HorizChange = 120;
    s.VertMax = 9000;
    s.VertMin = -6255;
    s.VertChange = 90;
    return s;
}

struct Arrow {
    const char* colour;
    const char* direction;
    const char* size;
    qint16 left, top;
    bool blinking;
    const char* tip;
};

struct Tag {
    const char* caption;
    qint16 left, top;
    const char* tip;
};

void AddMarks(Scene& s, std::initializer_list<Arrow> arrows, std::initializer_list<Tag> tags)
{
    s.ResetArrowArrays(int(arrows.size()));
    int i = 1;
    for (const Arrow& a : arrows) {
        s.ArrowColorArray[i] = QString::fromLatin1(a.colour);
        s.ArrowDirectionArray[i] = QString::fromLatin1(a.direction);
        s.ArrowSizeArray[i] = QString::fromLatin1(a.size);
        s.ArrowStartLeftArray[i] = a.left;
        s.ArrowStartTopArray[i] = a.top;
        s.ArrowBlinkingArray[i] = a.blinking;
        s.ArrowVisible[i] = true;
        s.ArrowText[i] = QString::fromLatin1(a.tip);
        ++i;
    }
    s.ResetTagArrays(int(tags.size()));
    i = 1;
    for (const Tag& t : tags) {
        s.TagVerbage[i] = QString::fromLatin1(t.caption);
        s.lblTagStartLeft[i] = t.left;
        s.lblTagStartTop[i] = t.top;
        s.TagVisible[i] = true;
        s.TagToolTip[i] = QString::fromLatin1(t.tip);
        ++i;
    }
}

}  // namespace

bool WriteTutorialProject(const QString& path, QString* error)
{
    SceneTable t;

    t << PictureScene(
        QStringLiteral("Welcome"), QStringLiteral("control panel.jpg"),
        QStringLiteral("Welcome to Quorvane.\r\nEach scene is a picture with arrows and tags."),
        QStringLiteral("This tutorial walks through a small project.~~\nChoose a scene in the "
                       "list on the right; Back and Forward step through the scenes you "
                       "chose.~~\nHover over an arrow or a tag to read its tool tip."));
    AddMarks(t.last(), {{"Red", "Right", "100%", 6690, 5495, false, "The main switch"}},
             {{"Main switch", 5250, 6050, "Turn it off before opening any cover"}});

    t << PictureScene(
        QStringLiteral("Arrows"), QStringLiteral("fuse box.jpg"),
        QStringLiteral("Arrows come in four colours, four directions and four sizes."),
        QStringLiteral("Right-click an arrow for its menu: colour, size, direction, blinking, "
                       "tool tip and delete.~~\nDrag an arrow to move it: its tip lands where "
                       "you drop it.~~\nThe Defaults menu sets the colour and size of new "
                       "arrows."));
    AddMarks(t.last(),
             {{"Red", "Down", "100%", 2160, 2550, true, "A blinking arrow draws the eye"},
              {"Green", "Right", "75%", 3685, 5290, false, "Green: safe to touch"},
              {"Yellow", "Left", "125%", 7100, 2960, false, "Yellow: take care"},
              {"Blue", "Up", "200%", 2980, 3780, false, "Blue: for information"}},
             {});

    t << PictureScene(
        QStringLiteral("Tags"), QStringLiteral("terminal strip.jpg"),
        QStringLiteral("Tags label the parts of a picture."),
        QStringLiteral("Add a tag with the Tag button, then drag it into place.~~\nRight-click "
                       "a tag to edit its text or its tool tip, or to delete it."));
    AddMarks(t.last(), {},
             {{"L1", 2310, 3150, "Phase 1"},
              {"L2", 2760, 2850, "Phase 2"},
              {"N", 3260, 3150, "Neutral"},
              {"PE", 3660, 2850, "Protective earth"}});

    Scene zoomed = PictureScene(
        QStringLiteral("Zoom"), QStringLiteral("control panel.jpg"),
        QStringLiteral("Each scene keeps its own zoom and scroll."),
        QStringLiteral("Zoom and Un-Zoom change the picture's size in steps of a tenth; arrows "
                       "and tags stay on their points of the picture.~~\nThe scroll bars move "
                       "the picture."));
    zoomed.ZoomBuffer = 3;
    // Scrolled so that the flow meter, grown by the zoom, is in view.
    zoomed.HorizValue = 4500;
    zoomed.Image1Left = -4500;
    AddMarks(zoomed, {{"Blue", "Left", "100%", 7650, 2750, false, "The flow meter"}},
             {{"Flow", 7800, 2150, "Flow in cubic metres an hour"}});
    t << zoomed;

    const WriteResult written = WriteProjectFile(path, t, int(t.size()), Tpp);
    if (!written.Ok)
        *error = QStringLiteral("cannot write %1: %2").arg(path, written.Reason);
    return written.Ok;
}

}  // namespace quorvane::assetgen

#include "TutorialProject.h"

#include <QStringList>

#include "ProjectKit.h"
#include "documents/ProjectFile.h"

namespace quorvane::assetgen {

namespace {

// What the Large window shows of a picture, in pixels.
constexpr int ViewWidth = 577;
// Both sizes follow from LargeAreaWidth and LargeAreaHeight in ProjectKit.cpp at 15 twips per
// pixel: 8655 / 15 = 577 and 6255 / 15 = 417. Change them together, or Frame scrolls for a view of
// another size than the scene's ranges are made for.
constexpr int ViewHeight = 417;
// Room for an arrow beside what it points at.
constexpr int ArrowRoom = 56;

// The side of the target on which the arrow stands, which is the opposite of the way it points:
// From::Left gives a "Right" arrow.
enum class From { Left, Right, Above, Below };

// Collects the scenes in the order they are asked for, together with the names that Mark and Shot
// could not find.
class TutorialBuilder {
public:
    // Keeps a reference and no copy, so the pictures and marks must outlive the builder.
    explicit TutorialBuilder(const ProgramPictures& program) : Program(program) {}

    // Mark keys and picture file names share this list in the order of use; a name that is asked
    // for twice is listed twice.
    QStringList Missing;
    SceneTable Scenes;

    // The place of a control or menu item, in picture pixels. An unknown key is noted and answered
    // with a single pixel at the corner, so the remaining scenes are still built and one run
    // reports all the missing names. Keys must match those that ProgramPictures.cpp inserts, where
    // menu captions have lost their ampersand and their three dots. A control that was hidden when
    // its picture was taken has no mark.
    QRect Mark(const QString& key)
    {
        const auto found = Program.Marks.constFind(key);
        if (found == Program.Marks.constEnd()) {
            Missing << key;
            return QRect(0, 0, 1, 1);
        }
        return *found;
    }

    // A scene over a picture of the program's windows.
    Scene& Shot(const char* name, const QString& picture, const QString& text,
                const QString& information, const SceneLook& look = {})
    {
        // If no picture has the name, this stays at the default -1 x -1, which counts as empty.
        // The scene is appended all the same, so that the caller has a scene to work on, and the
        // entry in Missing stops the writing later.
        QSize size;
        for (const SamplePicture& p : Program.Pictures)
            if (p.fileName == picture)
                size = p.image.size();
        if (size.isEmpty())
            Missing << picture;
        Scenes << SampleScene(QString::fromUtf8(name), picture, size.width(), size.height(), text,
                              information, look);
        // The reference points into Scenes. Finish with it before the next Shot or Plant, since
        // appending may move the elements.
        return Scenes.last();
    }

    // A scene over a sample picture of the plant (800 x 600).
    Scene& Plant(const char* name, const QString& picture, const QString& text,
                 const QString& information, const SceneLook& look = {})
    {
        // Nothing is looked up here, so the name and the size must agree with what
        // DrawSamplePictures returns.
        Scenes << SampleScene(QString::fromUtf8(name), picture, 800, 600, text, information, look);
        return Scenes.last();
    }

private:
    const ProgramPictures& Program;
};

// An arrow beside `r`, coming from the given side, with its tip on the middle of that edge.
Arrow Pointing(const QRect& r, From from, const char* colour, const char* toolTip,
               const char* size = "100%", bool blinking = false)
{
    // The tip lies one pixel beyond the edge on each side. QRect::right() and bottom() give the
    // last pixel inside, hence + 2 there against - 1 at the left and top. For a rectangle at (10,
    // 20) of 30 x 10, right() is 39, and the tip is at (9, 24) from the left, (41, 24) from the
    // right, (24, 19) from above and (24, 31) from below.
    switch (from) {
    case From::Left:
        return {colour, "Right", size, r.left() - 1, r.center().y(), blinking, toolTip};
    case From::Right:
        return {colour, "Left", size, r.right() + 2, r.center().y(), blinking, toolTip};
    case From::Above:
        return {colour, "Down", size, r.center().x(), r.top() - 1, blinking, toolTip};
    case From::Below:
        // Goes on to the last return, so that every path through the function returns an arrow.
        break;
    }
    return {colour, "Up", size, r.center().x(), r.bottom() + 2, blinking, toolTip};
}

// Scrolls the scene so that every place it points at is in view with room for its arrow, and
// every control it is about, as near to the picture's top left as that allows.
void Frame(Scene& s, const QList<QRect>& places, const QList<QRect>& controls)
{
    // A null rectangle adds nothing to a union, so the first place alone sets the start and the
    // picture's origin is not drawn in.
    QRect all;
    for (const QRect& r : places)
        all |= r.adjusted(-ArrowRoom, -ArrowRoom, ArrowRoom, ArrowRoom);
    for (const QRect& r : controls)
        all |= r.adjusted(-8, -8, 8, 8);
    // The smallest scroll that reaches the far end, but not beyond the near one. Places from 300
    // to 700 across give 700 - 577 = 123, which lies between 0 and 300. From 100 to 900 the 323 is
    // cut to 100, so the near end stays in view at the cost of the far one. An end at 400 gives a
    // negative number and so 0. The qMax keeps the upper limit of qBound from falling below its
    // lower one when the room around a place reaches outside the picture.
    const int x = qBound(0, all.right() - ViewWidth, qMax(0, all.left()));
    const int y = qBound(0, all.bottom() - ViewHeight, qMax(0, all.top()));
    ScrollTo(s, x, y);
}

// Puts the arrows and tags on the scene and scrolls them into view, with the controls they
// point at.
void Point(Scene& s, std::initializer_list<Arrow> arrows, std::initializer_list<Tag> tags,
           const QList<QRect>& controls = {})
{
    // The marks are stored first, then Frame scrolls without zoom. A scene that needs a zoom or a
    // position of its own must therefore call ScrollTo after Point, not before it.
    AddMarks(s, arrows, tags);
    QList<QRect> places;
    // Only the tip goes in, as one pixel: the arrow's body may lie on any side of it, and Frame
    // adds ArrowRoom on all four.
    for (const Arrow& a : arrows)
        places << QRect(a.TipX, a.TipY, 1, 1);
    for (const Tag& t : tags)
        places << QRect(t.Left, t.Top, 40, 1);  // the arrow room covers the label's size
    Frame(s, places, controls);
}

// A tag's corner: `dx`, `dy` pixels from the top left of `r`.
Tag TagAt(const QRect& r, int dx, int dy, const char* caption, const char* toolTip)
{
    // The offsets may lead outside `r`: a `dx` of its width + 16 puts the tag 16 pixels to the
    // right of it.
    return {caption, r.left() + dx, r.top() + dy, toolTip};
}

// Each block makes one scene and is done with its reference `s` before the next scene is appended.
// A control's mark fits all the pictures of the editor, because the menu pictures are that same
// window with a menu painted over it. A menu item's mark fits only the picture in which that menu
// is open, so a scene's picture and the first part of its menu keys must be changed together.
void BuildScenes(TutorialBuilder& t)
{
    const QString editor = QStringLiteral("editor.jpg");

    {
        Scene& s = t.Shot(
            "Welcome", editor,
            TextLines({"Welcome to Quorvane: pictures with arrows and tags.",
                       "Press Down, or click a name in Scene Names, to go on."}),
            InformationLines(
                {"This tutorial is itself a Quorvane project, and each of its pages is a scene.",
                 "",
                 "The picture shows the program's own window with the demo project open: the "
                 "menus and the tool bar at the top, the scene's picture with its arrows and "
                 "tags, the scene text under it, the list of scenes and this information box "
                 "on the right, and one tab per open file at the bottom.",
                 "", "Rest the mouse pointer on an arrow or a tag to read its tool tip."}));
        // The bar has no mark of its own; the union spans the two buttons and what lies between
        // them. Its width then places the tag beyond the last button.
        const QRect bar = t.Mark("cmdOpenFile") | t.Mark("cmdWindowSize");
        const QRect canvas = t.Mark("Picture2");
        Point(s,
              {Pointing(t.Mark("cmdAddArrow"), From::Below, "Red",
                        "The tool bar: rest the pointer on a button for its name"),
               Pointing(t.Mark("menu bar/Scenes"), From::Right, "Blue", "The menus")},
              {TagAt(bar, bar.width() + 16, 6, "Tool bar", "Buttons for the common commands"),
               TagAt(canvas, 250, 330, "The scene's picture", "Arrows and tags are placed on it")});
    }
    {
        Scene& s = t.Shot(
            "The scene list", editor,
            TextLines({"Scene Names lists the scenes of the file: click one to show it."}),
            InformationLines(
                {"Choose a scene by clicking its name, or with the keys: Up and Down step one "
                 "scene, Home and End go to the first and the last, Page Up and Page Down jump "
                 "19 scenes, and a letter jumps to the next name that begins with it.",
                 "", "The number beside Scene Names counts the scenes.", "",
                 "The Back and Forward buttons of the tool bar (the blue and grey arrows) step "
                 "through the scenes you chose, as a web browser does with pages.",
                 "", "A right click on the list opens the Scenes menu."}));
        const QRect list = t.Mark("lstSceneNames");
        const QRect count = t.Mark("lblCount");
        // The arrow aims at a strip 24 pixels high near the top of the list, which puts its tip 31
        // pixels below the list's top and not at the middle of its edge. The list itself is passed
        // as a control, so that Frame counts its full size and not just the place of the tip.
        Point(s,
              {Pointing(QRect(list.left(), list.top() + 20, 1, 24), From::Left, "Red",
                        "Click a name to show its scene"),
               Pointing(count, From::Right, "Blue", "The number of scenes", "75%")},
              {}, {list});
    }
    {
        Scene& s = t.Shot(
            "Opening and saving", QStringLiteral("file menu.jpg"),
            TextLines({"The File menu starts, opens, saves and closes project files (.zvq)."}),
            InformationLines(
                {"New File starts a project: you name its first scene, then choose its picture.",
                 "",
                 "Open File opens a project. Up to ten files are open at once, each in a tab at "
                 "the bottom of the window: click a tab to switch files. Changes in the other "
                 "tabs wait in swap files in the program folder.",
                 "",
                 "Save File writes the file; Save File As writes it under a new name, which may "
                 "not begin with New or Tutor. Nothing is saved by itself: Close File and Exit "
                 "ask first.",
                 "",
                 "Open Tutorial opens this tutorial. It cannot be saved: its Save commands stay "
                 "off while its tab is selected."}));
        // The keys are the captions of the menu as the program shows them. When a caption changes,
        // its key must change here too, or WriteTutorialProject fails and names the key.
        Point(s,
              {Pointing(t.Mark("File/New File"), From::Right, "Green", "Start a new project"),
               Pointing(t.Mark("File/Open File"), From::Right, "Green", "Open a .zvq file"),
               Pointing(t.Mark("File/Open Tutorial"), From::Right, "Blue", "Opens this tutorial"),
               Pointing(t.Mark("File/Save File"), From::Right, "Red", "Save the file"),
               Pointing(t.Mark("File/Save File As"), From::Right, "Red", "Save under a new name")},
              {});
    }
    {
        Scene& s = t.Shot(
            "Adding scenes", QStringLiteral("scenes menu.jpg"),
            TextLines({"The Scenes menu adds, names, copies and removes scenes."}),
            InformationLines(
                {"Add New Scene asks for a name in the panel that opens over the picture; "
                 "NameScene takes it and opens the picture list, where you choose the new "
                 "scene's picture.",
                 "",
                 "Scene names must be unique, begin with a letter or a digit, and hold no comma.",
                 "", "Rename Scene, Duplicate Scene and Delete Scene act on the scene shown.", "",
                 "Copy Scene to Buffer keeps a copy of the scene; Paste Scene from Buffer puts "
                 "it over the scene shown, or into a new scene.",
                 "",
                 "Revert Scene (also the green circle button) brings the scene back as it was "
                 "last saved."}));
        Point(s,
              {Pointing(t.Mark("Scenes/Add New Scene"), From::Right, "Green",
                        "A new scene after the last one"),
               Pointing(t.Mark("Scenes/Rename Scene"), From::Right, "Yellow", "A new name"),
               Pointing(t.Mark("Scenes/Delete Scene"), From::Right, "Red", "Asks first"),
               Pointing(t.Mark("Scenes/Copy Scene to Buffer"), From::Right, "Blue", "Keep a copy"),
               Pointing(t.Mark("Scenes/Paste Scene from Buffer"), From::Right, "Blue",
                        "Put the copy here"),
               Pointing(t.Mark("Scenes/Revert Scene"), From::Right, "Yellow",
                        "Back to the last saved state")},
              {});
    }
    {
        Scene& s = t.Shot(
            "Pictures", QStringLiteral("pictures menu.jpg"),
            TextLines({"Every scene takes its picture from the picture list."}),
            InformationLines(
                {"Pictures > Manage Picture List opens the Picture List Organizer: the bitmap "
                 "and JPEG pictures your scenes take their pictures from.",
                 "",
                 "Add Picture To List brings in a picture (one over 800 x 800 pixels gets a "
                 "warning: you may not be able to scroll to its sides). Delete Picture From List "
                 "takes one out. Display gives the scene shown the selected picture.",
                 "", "A new picture removes the scene's arrows and tags; the program asks first.",
                 "",
                 "Exit, while a new scene waits for its picture, gives it a placeholder picture.",
                 "",
                 "Moved your pictures to another folder? Defaults > Change all Picture Locations "
                 "to... points every scene of the file there."}));
        Point(s,
              {Pointing(t.Mark("Pictures/Manage Picture List"), From::Right, "Red",
                        "Opens the Picture List Organizer")},
              {});
    }
    {
        Scene& s = t.Plant(
            "Arrows", QStringLiteral("fuse box.jpg"),
            TextLines({"Arrows come in four colours and four sizes, and can blink."}),
            InformationLines(
                {"Add Arrow (the red arrow button, or Scenes > Add Arrow) puts a new arrow at "
                 "the top left of the picture, in the default colour and size.",
                 "", "Drag an arrow to move it: its tip lands where you drop it.", "",
                 "Defaults > Default Arrow Colors and Default Arrow Size set the colour and the "
                 "size of new arrows.",
                 "", "The next scene shows what a right click on an arrow offers."}));
        // These tips are set by hand in the pixels of the fuse box drawing, so a change to that
        // drawing calls for new numbers. With the arrow room they span 104 to 529 across and 146
        // to 421 down: 529 - 577 is below 0, so x is 0, and 421 - 417 makes y 4.
        Point(s,
              {{"Red", "Down", "100%", 160, 202, true, "Red, blinking: the main switch"},
               {"Green", "Right", "75%", 270, 365, false, "Green, 75%: safe to touch"},
               {"Yellow", "Left", "125%", 473, 217, false, "Yellow, 125%: take care"},
               {"Blue", "Up", "200%", 231, 252, false, "Blue, 200%: for information"}},
              {});
    }
    {
        Scene& s = t.Shot(
            "The arrow menu", QStringLiteral("arrow menu.jpg"),
            TextLines({"Right-click an arrow for its menu."}),
            InformationLines(
                {"Blinking turns blinking on and off.", "",
                 "Arrow Color and Size Arrow change the arrow's colour (red, green, yellow, "
                 "blue) and size (75%, 100%, 125%, 200%).",
                 "", "Rotate Arrow Up, Left, Down and Right turn it; its tip stays where it was.",
                 "", "Arrow Tool Tip sets the text shown when the pointer rests on the arrow.", "",
                 "Delete Arrow removes it."}));
        // In Pointing `size` comes before `blinking`, so the default "100%" has to be written out
        // to make the first arrow blink.
        Point(
            s,
            {Pointing(t.Mark("Arrows/Blinking"), From::Right, "Yellow", "Blink or not", "100%",
                      true),
             Pointing(t.Mark("Arrows/Arrow Color"), From::Right, "Green",
                      "Red, green, yellow or blue"),
             Pointing(t.Mark("Arrows/Size Arrow"), From::Right, "Green", "75%, 100%, 125% or 200%"),
             Pointing(t.Mark("Arrows/Rotate Arrow Up"), From::Right, "Blue", "Turn the arrow"),
             Pointing(t.Mark("Arrows/Arrow Tool Tip"), From::Right, "Blue",
                      "The text you are reading now"),
             Pointing(t.Mark("Arrows/Delete Arrow"), From::Right, "Red", "Remove the arrow")},
            {});
    }
    {
        Scene& s = t.Plant(
            "Tags", QStringLiteral("terminal strip.jpg"),
            TextLines({"Tags are short labels on the picture."}),
            InformationLines(
                {"Add a tag with the TAG button or Scenes > Add Tag, then drag it into place: it "
                 "is centred where you drop it.",
                 "",
                 "Right-click a tag: Edit Tag changes its text (the tag sizes itself to it), "
                 "Edit Tag Tool Tip changes the text shown when the pointer rests on it, and "
                 "Delete Tag removes it.",
                 "", "Rest the pointer on these four tags to read their tool tips."}));
        // The corners follow the drawing in TerminalStripPicture.cpp, where blocks 30 pixels wide
        // start at x = 150 and y = 230 in the order live, live, neutral, earth. L1 at 154 thus
        // stands over the first block (150 to 180) and PE at 244 over the fourth (240 to 270).
        // Neighbours are set at two heights, as 30 pixels leave little room for a label. All of it
        // fits the view from the corner, so the scene stays unscrolled.
        Point(s, {},
              {{"L1", 154, 210, "Phase 1"},
               {"L2", 184, 190, "Phase 2"},
               {"N", 217, 210, "Neutral"},
               {"PE", 244, 190, "Protective earth"}});
    }
    {
        Scene& s = t.Plant(
            "Zoom and scroll", QStringLiteral("control panel.jpg"),
            TextLines({"Each scene keeps its own zoom and scroll: this one is zoomed in."}),
            InformationLines(
                {"Zoom and Un-Zoom (the two magnifier buttons, or Scenes > Zoom Scene and "
                 "UnZoom Scene) make the picture larger or smaller by a tenth of its size.",
                 "", "Arrows and tags keep their size and stay on their points of the picture.", "",
                 "The scroll bars under and beside the picture move it.", "",
                 "The zoom and the scroll are saved with the scene, so the operator sees it as "
                 "you left it."}));
        Point(s, {{"Blue", "Left", "100%", 510, 199, false, "The flow meter"}},
              {{"Flow", 520, 143, "Flow in cubic metres an hour"}});
        // Must follow Point: its Frame scrolls without zoom and would set ZoomBuffer back to 0
        // while the ranges stayed enlarged. At 1.3 the view covers about 577 / 1.3 = 443 by 417 /
        // 1.3 = 320 picture pixels, so it shows 230 to 673 across and 0 to 320 down. The tip at
        // (510, 199) and the tag at (520, 143) both lie inside.
        ScrollTo(s, 230, 0, 3);
    }
    {
        // Filled before Shot is called, because SampleScene copies the fields into the scene; a
        // later change to `look` would not reach it.
        SceneLook look;
        look.Font = QStringLiteral("DejaVu Serif");
        look.Size = QStringLiteral("13");
        look.Bold = false;
        look.Italic = true;
        // The decimal text of 0x000080, with red in the lowest byte. The default 8388608 is
        // 0x800000, the same 0x80 in the blue byte.
        look.Colour = QStringLiteral("128");  // dark red
        Scene& s = t.Shot(
            "Scene text", QStringLiteral("fonts menu.jpg"),
            TextLines({"This is the scene text, in this scene's own font and colour.",
                       "Click here and type: what you write is kept with the scene."}),
            InformationLines(
                {"The scene text stands under the picture, for the operator to read.", "",
                 "Click into it and type; it belongs to the scene shown.", "",
                 "Fonts > Show Fonts chooses its font, and Fonts > Text Color its colour. Each "
                 "scene keeps its own."}),
            look);
        Point(s,
              {Pointing(t.Mark("Fonts/Show Fonts"), From::Right, "Red", "Font and size"),
               Pointing(t.Mark("Fonts/Text Color"), From::Right, "Red", "Colour")},
              {});
    }
    {
        Scene& s = t.Shot(
            "Scene information", editor,
            TextLines({"The information box under the list holds a longer note."}),
            InformationLines(
                {"TITLE above is the scene's name; this text is its information.", "",
                 "Scenes > Edit Scene Information, or a double click on the scene's name, opens "
                 "it in the panel over the picture. Update keeps the change; Cancel leaves the "
                 "text as it was.",
                 "", "Scenes > Search Scene Information finds scenes by the words in it."}));
        const QRect info = t.Mark("txtInfoRead");
        // The box is passed twice: as the arrow's target, which counts only the middle of its left
        // edge, and as a control, which makes Frame count the rest.
        Point(s, {Pointing(info, From::Left, "Blue", "The scene's information")}, {}, {info});
    }
    {
        Scene& s = t.Shot(
            "Check marks", editor,
            TextLines({"Tick a scene's check box to mark it: this scene is ticked."}),
            InformationLines(
                {"Each name in Scene Names has a check box. Tick it to mark the scene, for "
                 "example as done, or as one to look at again. The marks are saved with the "
                 "file.",
                 "",
                 "Scenes > Find Next Checked Box shows the next ticked scene; Clear Scene Check "
                 "Boxes unticks them all.",
                 "",
                 "While Scenes > Checkmark Search Results is on, an information search ticks "
                 "every scene it finds."}));
        // SampleScene has written "False", so the tick is set afterwards; the scene text tells the
        // reader that this scene is ticked.
        s.CheckBox = QStringLiteral("True");
        const QRect list = t.Mark("lstSceneNames");
        // The check boxes have no mark, so their column is reckoned from the corner of the list,
        // 18 pixels wide and 72 high. The tip lands 1 pixel right of the list's left edge and 37
        // below its top. These are fixed numbers, so a list with other margins or row heights
        // needs them adjusted.
        const QRect boxes(list.left() + 2, list.top() + 2, 18, 18 * 4);
        Point(s, {Pointing(boxes, From::Left, "Green", "The check boxes")}, {}, {list});
    }
    {
        Scene& s = t.Shot(
            "Searching", QStringLiteral("search window.jpg"),
            TextLines({"Find scenes by their names or by the words in their information."}),
            InformationLines(
                {"Scenes > Search Scene Names: type the first letters of a name, the panel "
                 "completes it, and Search Scenes shows that scene.",
                 "",
                 "Scenes > Search Scene Information opens this window. Type words, choose Exact "
                 "(the text as typed), And (every word) or Or (any word), and press Search.",
                 "",
                 "The results list each scene found with its information, under the count. The "
                 "scenes found are ticked in the list. Print prints the results.",
                 "", "Pictured: an Or search of the demo project for stop switch."}));
        // Places with the prefix "search:" count from the corner of the search window and belong
        // to its picture alone.
        const QRect words = t.Mark("search:txtSearchString");
        const QRect results = t.Mark("search:txtSearchResults");
        // Two of the targets are only parts of a control. The strip puts its tip 40 pixels in from
        // the left of the search field, not under the middle of it. The 120 x 16 patch puts the
        // last tip 125 pixels right of the results' corner and 11 below it, near where the text
        // begins.
        Point(s,
              {Pointing(QRect(words.left() + 40, words.top(), 1, words.height()), From::Below,
                        "Red", "The words to find"),
               Pointing(t.Mark("search:optAnd"), From::Below, "Yellow", "Exact, And or Or"),
               Pointing(t.Mark("search:cmdSearchString"), From::Below, "Green", "Search"),
               Pointing(QRect(results.left() + 4, results.top() + 4, 120, 16), From::Right, "Blue",
                        "The count, then each scene found")},
              {});
    }
    {
        Scene& s = t.Shot(
            "Printing and the booklet", QStringLiteral("file menu.jpg"),
            TextLines({"Print the window, or the whole project as a booklet."}),
            InformationLines(
                {"File > Print prints a picture of the window as it is now.", "",
                 "File > Export Booklet (PDF) writes the whole project into one PDF file, a "
                 "page per scene: its picture with its arrows and tags, its scene text and its "
                 "information. Hand it out, or print it for a binder.",
                 "", "The Print button of the search window prints the search results."}));
        // The same picture and marks as in the scene on opening and saving: scenes may share a
        // picture and differ in their arrows.
        Point(s,
              {Pointing(t.Mark("File/Print"), From::Right, "Red", "A picture of the window"),
               Pointing(t.Mark("File/Export Booklet (PDF)"), From::Right, "Green",
                        "One PDF page per scene")},
              {});
    }
    {
        Scene& s = t.Shot(
            "The viewer", QStringLiteral("viewer.jpg"),
            TextLines({"Another program can start Quorvane as a viewer for an operator."}),
            InformationLines(
                {"A controlling program starts Quorvane with one argument of up to eight "
                 "fields, split at commas: file, scene, size (SMALL, HUGE), ONTOP, corner (UL, "
                 "UR, LL, LR), time-out in seconds, mode (DEMO, LOCATOR) and window caption. "
                 "For example:",
                 "quorvane \"/plant/pump.zvq,Stop the pump,SMALL,ONTOP,LR,60\"", "",
                 "The viewer shows that scene without menus. It writes busy.txt in the program "
                 "folder while it runs and deletes it when it ends: when the operator presses "
                 "OK, when the controller creates abort.txt there, or when the time-out runs "
                 "out, which also writes TIMEOUT.txt.",
                 "",
                 "In the DEMO mode (pictured) the operator steps through the scenes with Back "
                 "and Forward; LOCATOR keeps the scene list in view instead. Try the demo:",
                 "quorvane \"<program folder>/zvqs/sample "
                 "zvqs/demomodefile.zvq,,LARGE,,,,demo\""}));
        // The prefix keeps the viewer's places apart from the editor's, since controls such as
        // cmdWindowSize and Picture2 are marked in both windows.
        const QRect back = t.Mark("viewer:cmdDemoBack");
        const QRect forward = t.Mark("viewer:cmdDemoForward");
        Point(s,
              {Pointing(back, From::Below, "Blue", "Back: the scene before"),
               Pointing(forward, From::Below, "Blue", "Forward: the next scene")},
              {TagAt(forward, forward.width() + 40, 8, "DEMO mode",
                     "No menus and no OK button: the viewer ends when it is closed, "
                     "aborted or timed out")});
    }
    {
        Scene& s = t.Shot(
            "Window size and place", QStringLiteral("window menu.jpg"),
            TextLines({"The Window menu sizes and places the window."}),
            InformationLines(
                {"Window > Size chooses Small, Large or Huge (Huge on wide screens only); the "
                 "Window Size button steps through them.",
                 "", "Window > Order keeps the window on top of the others, or not.", "",
                 "Window > Position moves it into a corner of the screen."}));
        Point(s,
              {Pointing(t.Mark("Window/Size"), From::Right, "Green", "Small, Large, Huge"),
               Pointing(t.Mark("Window/Order"), From::Right, "Green", "On top or not"),
               Pointing(t.Mark("Window/Position"), From::Right, "Green", "A screen corner")},
              {});
    }
    {
        Scene& s =
            t.Plant("Your own project", QStringLiteral("control panel.jpg"),
                    TextLines({"Ready: start your own project with File > New File."}),
                    InformationLines(
                        {"1. File > New File. Type the first scene's name and press NameScene.",
                         "2. Choose its picture in the Picture List Organizer (Add Picture To List "
                         "brings in your own).",
                         "3. Add arrows and tags and drag them into place; type the scene text.",
                         "4. Scenes > Add New Scene for each next scene.", "5. File > Save File.",
                         "", "Help > Show Help says where to get help."}));
        Point(s, {{"Green", "Down", "125%", 150, 456, true, "Start here"}}, {});
        // Replaces the position that Frame chose. For the tip at (150, 456) Frame needs the view
        // down to 512 and stops at 512 - 417 = 95; with 180 the view shows rows 180 to 597 of the
        // 600, and the tip is 276 pixels below its top. No zoom is involved, so the ranges stay
        // the same through both calls.
        ScrollTo(s, 0, 180);
    }
}

}  // namespace

// On failure `error` gets the reason and so must not be null; on success it is left as it was.
bool WriteTutorialProject(const QString& path, const ProgramPictures& program, QString* error)
{
    TutorialBuilder builder(program);
    BuildScenes(builder);
    // Checked before the file is touched, so a project already at `path` stays as it is when a
    // name is missing.
    if (!builder.Missing.isEmpty()) {
        *error = QStringLiteral("the tutorial points at what the pictures lack: ")
                 + builder.Missing.join(QStringLiteral(", "));
        return false;
    }
    const SceneTable& t = builder.Scenes;
    // The positions in the scenes were worked out with SampleTwipsPerPixel, so the file is written
    // with the same number.
    const WriteResult written = WriteProjectFile(path, t, int(t.size()), SampleTwipsPerPixel);
    if (!written.Ok)
        *error = QStringLiteral("cannot write %1: %2").arg(path, written.Reason);
    return written.Ok;
}

}  // namespace quorvane::assetgen

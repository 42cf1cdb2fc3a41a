// The controls of the main window: tool bar, canvas, scene list, texts, tab
// strip, edit panel, covers and timers. Places are twips (see TwipsGeometry).
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>

#include "scenes/SceneTextsController.h"
#include "shell/WebLinksController.h"
#include "ui/ToolIcons.h"
#include "ui/frmMain.h"
#include "viewer/ViewerController.h"

using quorvane::MakeToolIcon;
using quorvane::ToolIcon;

namespace {

// Builds an icon-only button as a child of the given parent, which then owns it. The tool tip is
// the only text that tells the user what the button does.
QPushButton* ToolButton(QWidget* parent, ToolIcon icon, const QString& toolTip)
{
    auto* b = new QPushButton(parent);
    b->setIcon(MakeToolIcon(icon));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(toolTip);
    // Focus comes by Tab only. A click on the button leaves the keyboard focus where it was, for
    // example in the text box being typed in.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Builds a captioned button for the edit panel. Auto-default is switched off, so the button does
// not offer itself as the one Enter presses.
QPushButton* PanelButton(QWidget* parent, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Needs the central widget in place, since Picture1 is made as its child. The buttons are children
// of Picture1, so hiding or moving the bar takes them along, and their places count from its
// corner.
void frmMain::CreateToolBar()
{
    Picture1 = new QFrame(centralWidget());
    Picture1->setObjectName(QStringLiteral("Picture1"));

    cmdOpenFile = ToolButton(Picture1, ToolIcon::Open, QStringLiteral("Open File"));
    cmdSave = ToolButton(Picture1, ToolIcon::Save, QStringLiteral("Save File"));
    cmdAddArrow = ToolButton(Picture1, ToolIcon::Arrow, QStringLiteral("Add Arrow"));
    cmdTag = ToolButton(Picture1, ToolIcon::Tag, QStringLiteral("Tag"));
    cmdZoom = ToolButton(Picture1, ToolIcon::ZoomIn, QStringLiteral("Zoom"));
    cmdUnZoom = ToolButton(Picture1, ToolIcon::ZoomOut, QStringLiteral("Un-Zoom"));
    cmdRevertScene = ToolButton(Picture1, ToolIcon::Revert, QStringLiteral("Revert Scene"));
    cmdBack = ToolButton(Picture1, ToolIcon::Back, QStringLiteral("Back Button"));
    cmdForward = ToolButton(Picture1, ToolIcon::Forward, QStringLiteral("Forward Button"));
    cmdWindowSize = ToolButton(Picture1, ToolIcon::WindowSize, QStringLiteral("Window Size"));
    cmdLaunchArchive =
        ToolButton(Picture1, ToolIcon::Archive, QStringLiteral("Launch Archive Manager"));
    cmdSceneSearch = ToolButton(Picture1, ToolIcon::Search, QStringLiteral("Search"));
    cmdDemoBack = ToolButton(Picture1, ToolIcon::Back, QStringLiteral("Back"));
    cmdDemoForward = ToolButton(Picture1, ToolIcon::Forward, QStringLiteral("Forward"));
    // Made directly and not through ToolButton because it carries a caption instead of an icon; it
    // keeps the usual focus policy of a push button.
    cmdOK = new QPushButton(QStringLiteral("OK"), Picture1);
    cmdOK->setToolTip(QStringLiteral("Continue"));

    // Editor places, in groups: files, marks, zoom and revert, history, window.
    const struct {
        // Lefts are twips inside Picture1. The last four entries overlap the editor buttons:
        // cmdSceneSearch at 1970 starts inside cmdTag, which spans 1560 to 2040. The two sets
        // cannot be shown together without covering each other.
        QPushButton* button;
        double left;
    } places[] = {
        {cmdOpenFile, 0},       {cmdSave, 480},           {cmdAddArrow, 1080},
        {cmdTag, 1560},         {cmdZoom, 2160},          {cmdUnZoom, 2640},
        {cmdRevertScene, 3120}, {cmdBack, 3720},          {cmdForward, 4200},
        {cmdWindowSize, 4800},  {cmdLaunchArchive, 5400}, {cmdSceneSearch, 1970},
        {cmdDemoBack, 2400},    {cmdDemoForward, 2895},   {cmdOK, 1935},
    };
    for (const auto& p : places)
        SetTwips(p.button, p.left, 0, 480, 480);
    // These three calls give a size only and must follow the loop, which gave the left and top. A
    // width of 495 makes cmdDemoBack end at 2400 + 495 = 2895, just where cmdDemoForward begins.
    SetTwips(cmdDemoBack, std::nullopt, std::nullopt, 495, 495);
    SetTwips(cmdDemoForward, std::nullopt, std::nullopt, 495, 495);
    SetTwips(cmdOK, std::nullopt, std::nullopt, 960, 480);
    cmdOK->hide();
    // Hidden (and never enabled) by design; what it would start is not part of this program.
    cmdLaunchArchive->hide();
}

// One panel serves several tasks: a label, a text box, an action button and Cancel. Places are
// relative to the panel, so moving it needs no change to its children.
void frmMain::CreateEditPanel()
{
    frmSceneSave = new QFrame(centralWidget());
    frmSceneSave->setObjectName(QStringLiteral("frmSceneSave"));
    // Without this the frame would not paint its palette colour, and the canvas under it would
    // show through.
    frmSceneSave->setAutoFillBackground(true);
    QPalette pal = frmSceneSave->palette();
    pal.setColor(QPalette::Window, QColor(0, 255, 255));
    frmSceneSave->setPalette(pal);
    frmSceneSave->setFrameShape(QFrame::NoFrame);
    SetTwips(frmSceneSave, 2760, 1000, 3255, 3855);

    lblSceneName = new QLabel(frmSceneSave);
    SetTwips(lblSceneName, 240, 120, 2775, 255);
    txtSceneSave = new QPlainTextEdit(frmSceneSave);
    txtSceneSave->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetTwips(txtSceneSave, 240, 360, 2775, 2775);

    // The nine are siblings, so the one made later stacks on top. A use of the panel therefore has
    // to hide the others, not just show its own.
    cmdSaveScene = PanelButton(frmSceneSave, QStringLiteral("NameScene"));
    cmdRenameScene = PanelButton(frmSceneSave, QStringLiteral("ReNameScene"));
    cmdUpdate = PanelButton(frmSceneSave, QStringLiteral("Update"));
    cmdSearch = PanelButton(frmSceneSave, QStringLiteral("Search Scenes"));
    cmdArrowText = PanelButton(frmSceneSave, QStringLiteral("Add Text"));
    cmdEditTag = PanelButton(frmSceneSave, QStringLiteral("OK Tag"));
    cmdTagToolTip = PanelButton(frmSceneSave, QStringLiteral("OK ToolTip"));
    cmdAddURL = PanelButton(frmSceneSave, QStringLiteral("Add URL"));
    cmdNewPicPath = PanelButton(frmSceneSave, QStringLiteral("New Path"));
    // The nine action buttons share one place; each use of the panel shows its own.
    for (QPushButton* b : {cmdSaveScene, cmdRenameScene, cmdUpdate, cmdSearch, cmdArrowText,
                           cmdEditTag, cmdTagToolTip, cmdAddURL, cmdNewPicPath})
        SetTwips(b, 240, 3240, 1335, 495);
    cmdCancel = PanelButton(frmSceneSave, QStringLiteral("Cancel"));
    // The right edge falls at 1800 + 1215 = 3015, the same as that of the text box at 240 + 2775.
    SetTwips(cmdCancel, 1800, 3240, 1215, 495);
}

// Builds the widgets in dependency order: the central widget, the tool bar, the canvas and its
// marks, the lists and texts, then the edit panel and timers. The stacking order is settled at the
// end.
void frmMain::CreateControls()
{
    auto* client = new QWidget(this);
    // Must come before CreateToolBar and CreateEditPanel, which both ask centralWidget() for their
    // parent.
    setCentralWidget(client);

    CreateToolBar();

    Picture2 = new QFrame(client);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    QPalette grey = Picture2->palette();
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    Picture2->setPalette(grey);

    Image1 = new quorvane::CanvasPicture(Picture2);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The picture is stretched to whatever size the label has, so zooming can work by resizing the
    // label. It starts at zero size and shows nothing.
    Image1->setScaledContents(true);
    SetTwips(Image1, 0, 0, 0, 0);

    auto* arrowTemplate = new QLabel(Picture2);
    arrowTemplate->setScaledContents(true);
    arrowTemplate->hide();
    SetTwips(arrowTemplate, 120, 0, 480, 480);
    // Becomes element 0 if the list is still empty, so arrows appended later count from 1.
    imgArrow << arrowTemplate;

    auto* tagTemplate = new QLabel(QStringLiteral("TAG"), Picture2);
    tagTemplate->setProperty("Tag", QStringLiteral("TAG"));
    tagTemplate->setAutoFillBackground(true);
    QPalette tagPal = tagTemplate->palette();
    tagPal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xFF));
    tagPal.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0xFF));
    tagTemplate->setPalette(tagPal);
    tagTemplate->setAlignment(Qt::AlignCenter);
    QFont tagFont(QStringLiteral("MS Sans Serif"));
    tagFont.setPointSizeF(9.75);
    tagFont.setBold(true);
    tagTemplate->setFont(tagFont);
    // Measured after the text and font are set; asked earlier, the hint would fit the default
    // font. It is in pixels, hence the factor PixelTwips in the next call.
    const QSize tagSize = tagTemplate->sizeHint();
    SetTwips(tagTemplate, 75, 840, tagSize.width() * PixelTwips, tagSize.height() * PixelTwips);
    lblTag << tagTemplate;

    hsbMovePicHoriz = new QScrollBar(Qt::Horizontal, client);
    hsbMovePicVert = new QScrollBar(Qt::Vertical, client);
    // Both bars run to either side of zero, so a position can be negative. A click in the trough
    // moves by 300, while the arrow buttons keep Qt's single step of 1.
    for (QScrollBar* s : {hsbMovePicHoriz, hsbMovePicVert}) {
        s->setRange(-32767, 32767);
        s->setPageStep(300);
    }

    lblScenes = new QLabel(QStringLiteral("Scene Names"), client);
    lblCount = new QLabel(client);
    lstSceneNames = new QListWidget(client);
    lstSceneScreen = new QListWidget(client);

    txtOperatorMsg = new QTextEdit(client);
    // Pasted text arrives without its formatting.
    txtOperatorMsg->setAcceptRichText(false);
    txtOperatorMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Centred for the whole document, so a box emptied before any scene is
    // shown (a new file's first scene) still centres what is typed.
    QTextOption centred = txtOperatorMsg->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignCenter);
    // defaultTextOption() gave a copy, so the change counts only once it is set back.
    txtOperatorMsg->document()->setDefaultTextOption(centred);
    txtOperatorMsg->installEventFilter(this);
    txtOperatorScreen = new QTextEdit(client);
    txtOperatorScreen->setReadOnly(true);

    txtInfoRead = new QPlainTextEdit(client);
    txtInfoRead->setReadOnly(true);
    txtInfoRead->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInfoScreen = new QPlainTextEdit(client);
    txtInfoScreen->setReadOnly(true);

    // A label has no click signal; the event filter installed below turns a mouse release on it
    // into lblinfo_Click.
    lblinfo = new QLabel(QStringLiteral("www.quorvane.example"), client);
    QFont infoFont(QStringLiteral("Comic Sans MS"));
    infoFont.setPointSize(12);
    infoFont.setItalic(true);
    lblinfo->setFont(infoFont);
    QPalette infoPal = lblinfo->palette();
    infoPal.setColor(QPalette::WindowText, Qt::blue);
    lblinfo->setPalette(infoPal);
    lblinfo->setCursor(Qt::PointingHandCursor);
    lblinfo->installEventFilter(this);

    txtTimeOut = new QLineEdit(client);
    txtTimeOut->setFrame(false);
    txtTimeOut->setReadOnly(true);
    // Wide enough for the longest count, "Time remaining: 32766", in the box's
    // own font, beside the line edit's inner margins (2 px each side) and
    // the cursor's pixel.
    const int countWidth =
        txtTimeOut->fontMetrics().horizontalAdvance(QStringLiteral("Time remaining: 32766")) + 5;
    // The width is never under 1215. If PixelTwips is 15, a text of 130 pixels gives 135 * 15 =
    // 2025, while one of 70 gives 1125 and the minimum is used.
    SetTwips(txtTimeOut, 0, 7760, qMax(1215, countWidth * PixelTwips), 285);

    FileTabs = new QTabBar(client);
    FileTabs->setExpanding(false);
    FileTabs->addTab(QStringLiteral("None"));

    CreateEditPanel();

    // The timers are neither started nor connected here. A QTimer has interval 0 until one is set,
    // so starting it first would make it fire without pause.
    Timer1 = new QTimer(this);
    Timer3 = new QTimer(this);
    Timer4 = new QTimer(this);
    tmrTimeOut = new QTimer(this);

    // The panel floats over the canvas; the covers lie over what they hide.
    Picture2->lower();
    // Siblings stack in the order they are made, so this comes last; a child of the client made
    // afterwards would lie over the panel.
    frmSceneSave->raise();
}

// Sees the events of txtOperatorMsg and lblinfo before they do. Returning true swallows the event;
// a key that txtOperatorMsg_KeyDown declines goes on to the box as ordinary typing. The type is
// tested before the cast, which is valid for key events only.
bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtOperatorMsg && event->type() == QEvent::KeyPress
        && Viewing->txtOperatorMsg_KeyDown(*static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == lblinfo && event->type() == QEvent::MouseButtonRelease) {
        WebLinks->lblinfo_Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

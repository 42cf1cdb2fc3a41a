#include "ui/frmMain.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QtMath>

#include "documents/RunLock.h"
#include "ui/frmPictureList.h"
#include "ui/frmSearchList.h"
#include "undo/UndoStacks.h"
#include "viewer/StartReadAhead.h"
#include "viewer/StartTrace.h"

using quorvane::StartTrace;

frmMain::frmMain(quorvane::Platform& platform, const QString& commandLine, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint),
      Plat(platform), CommandLine(commandLine)
{
    PixelTwips = qMax(1, Plat.TwipsPerPixel());
    setWindowTitle(AppTitle);
    ThisRun = std::make_unique<quorvane::RunLock>(Plat.ProgramFolder());
    if (!CommandLine.isEmpty())
        ViewerReadAhead =
            std::make_unique<quorvane::StartReadAhead>(CommandLine, Plat.ProgramFolder());
    CreateMenus();
    StartTrace("menus");
    CreateControls();
    StartTrace("controls");
    PictureListWindow = new frmPictureList(Plat, this);
    SearchListWindow = new frmSearchList(Plat, this);
    ConnectHandlers();
    CreateEditMenu();
    BuildCommandTable();
    StartTrace("side windows and handlers");
    StartUp();
    TakeUndoLook();  // start-up's scenes are no edit
}

frmMain::~frmMain() = default;

QRectF frmMain::TwipsOf(const QWidget* w) const
{
    return TwipsGeometry.value(w);
}

void frmMain::SetTwips(QWidget* w, std::optional<double> left, std::optional<double> top,
                       std::optional<double> width, std::optional<double> height)
{
    QRectF r = TwipsGeometry.value(w);
    if (left)
        r.moveLeft(*left);
    if (top)
        r.moveTop(*top);
    if (width)
        r.setWidth(*width);
    if (height)
        r.setHeight(*height);
    TwipsGeometry.insert(w, r);
    const double t = PixelTwips;
    if (w == FileTabs) {
        // The strip's tabs sit at the bottom of its area, below the scene text
        // that overlaps the area's top.
        const int tabHeight = qMin(FileTabs->sizeHint().height(), qRound(r.height() / t));
        w->setGeometry(qRound(r.left() / t), qRound((r.top() + r.height()) / t) - tabHeight,
                       qRound(r.width() / t), tabHeight);
        return;
    }
    w->setGeometry(qRound(r.left() / t), qRound(r.top() / t), qRound(r.width() / t),
                   qRound(r.height() / t));
}

void frmMain::SetWindowTwips(std::optional<double> left, std::optional<double> top,
                             std::optional<double> width, std::optional<double> height)
{
    if (left)
        WindowLeft = *left;
    if (top)
        WindowTop = *top;
    if (width)
        WindowWidth = *width;
    if (height)
        WindowHeight = *height;
    ApplyWindowGeometry();
}

void frmMain::ApplyWindowGeometry()
{
    const double t = PixelTwips;
    // The twips size is the outer size, frame included; the frame is known only
    // once a window manager has decorated the window.
    const QSize frameExtra = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    setFixedSize(qMax(1, qRound(WindowWidth / t) - frameExtra.width()),
                 qMax(1, qRound(WindowHeight / t) - frameExtra.height()));
    move(qRound(WindowLeft / t), qRound(WindowTop / t));
}

bool frmMain::FileIsOpen() const
{
    // The upper bound of the path list is the number of open files.
    return OpenFilePaths.size() > 1;
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (QueryUnload())
        event->accept();
    else
        event->ignore();
}

void frmMain::ConnectHandlers()
{
    connect(mnuHuge, &QAction::triggered, this, [this] { mnuHuge_Click(); });
    connect(mnuLarge, &QAction::triggered, this, [this] { mnuLarge_Click(); });
    connect(mnuSmall, &QAction::triggered, this, [this] { mnuSmall_Click(); });
    connect(mnuOnTop, &QAction::triggered, this, [this] { mnuOnTop_Click(); });
    connect(mnuNotOnTop, &QAction::triggered, this, [this] { mnuNotOnTop_Click(); });
    connect(mnuUpperLeft, &QAction::triggered, this, [this] { mnuUpperLeft_Click(); });
    connect(mnuUpperRight, &QAction::triggered, this, [this] { mnuUpperRight_Click(); });
    connect(mnuLowerLeft, &QAction::triggered, this, [this] { mnuLowerLeft_Click(); });
    connect(mnuLowerRight, &QAction::triggered, this, [this] { mnuLowerRight_Click(); });
    connect(cmdWindowSize, &QPushButton::clicked, this, [this] { cmdWindowSize_Click(); });
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });
    connect(Timer4, &QTimer::timeout, this, [this] { Timer4_Timer(); });
    connect(mnuAddURL, &QAction::triggered, this, [this] { mnuAddURL_Click(); });
    connect(cmdAddURL, &QPushButton::clicked, this, [this] { cmdAddURL_Click(); });
    connect(mnuShowHelp, &QAction::triggered, this, [this] { mnuShowHelp_Click(); });
    connect(mnuAbout, &QAction::triggered, this, [this] { mnuAbout_Click(); });
    connect(mnuCheckMarkSearch, &QAction::triggered, this, [this] { mnuCheckMarkSearch_Click(); });
    connect(mnuOpenProject, &QAction::triggered, this, [this] { OpenFile(); });
    connect(cmdOpenFile, &QPushButton::clicked, this, [this] { OpenFile(); });
    connect(mnuNewProject, &QAction::triggered, this, [this] { NewFile(); });
    connect(mnuOpenTutorial, &QAction::triggered, this, [this] { OpenTutorial(); });
    connect(mnuCloseFile, &QAction::triggered, this, [this] { CloseFile(); });
    connect(mnuSaveProject, &QAction::triggered, this, [this] { SaveFile(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { SaveFile(); });
    connect(mnuSaveAsProject, &QAction::triggered, this, [this] { SaveFileAs(); });
    connect(FileTabs, &QTabBar::currentChanged, this, [this](int index) { FileTabs_Click(index); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(cmdForward, &QPushButton::clicked, this, [this] { cmdForward_Click(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    connect(tmrTimeOut, &QTimer::timeout, this, [this] { tmrTimeOut_Timer(); });
    connect(txtOperatorMsg, &QTextEdit::textChanged, this, [this] { txtOperatorMsg_Change(); });
    connect(mnuShowFonts, &QAction::triggered, this, [this] { mnuShowFonts_Click(); });
    connect(mnuTextColor, &QAction::triggered, this, [this] { mnuTextColor_Click(); });
    connect(mnuInformation, &QAction::triggered, this, [this] { mnuInformation_Click(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(txtSceneSave, &QPlainTextEdit::textChanged, this, [this] { txtSceneSave_Change(); });
    connect(mnuNewScene, &QAction::triggered, this, [this] { mnuNewScene_Click(); });
    connect(cmdSaveScene, &QPushButton::clicked, this, [this] { cmdSaveScene_Click(); });
    connect(mnuRenameScene, &QAction::triggered, this, [this] { mnuRenameScene_Click(); });
    connect(cmdRenameScene, &QPushButton::clicked, this, [this] { cmdRenameScene_Click(); });
    connect(mnuCopyScene, &QAction::triggered, this, [this] { mnuCopyScene_Click(); });
    connect(mnuDeleteScene, &QAction::triggered, this, [this] { mnuDeleteScene_Click(); });
    connect(mnuCopyBuffer, &QAction::triggered, this, [this] { mnuCopyBuffer_Click(); });
    connect(mnuPasteBuffer, &QAction::triggered, this, [this] { mnuPasteBuffer_Click(); });
    connect(mnuRevertScene, &QAction::triggered, this, [this] { RevertScene(); });
    connect(cmdRevertScene, &QPushButton::clicked, this, [this] { RevertScene(); });
    connect(mnuFindNextCheckedBox, &QAction::triggered, this,
            [this] { mnuFindNextCheckedBox_Click(); });
    connect(mnuClearCheckBoxes, &QAction::triggered, this, [this] { mnuClearCheckBoxes_Click(); });
    connect(cmdDemoBack, &QPushButton::clicked, this, [this] { cmdDemoBack_Click(); });
    connect(cmdDemoForward, &QPushButton::clicked, this, [this] { cmdDemoForward_Click(); });
    ConnectDefaultsMenu();
    ConnectCanvasHandlers();
    ConnectSearchHandlers();
    ConnectPictureHandlers();
}

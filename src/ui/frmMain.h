#pragma once

#include <QHash>
#include <QMainWindow>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

#include "canvas/ArrowLooks.h"
#include "documents/OpenFiles.h"
#include "documents/ProjectFile.h"
#include "model/AppState.h"
#include "platform/Platform.h"
#include "scenes/EditPanelRequest.h"
#include "ui/CommandRegistry.h"
#include "ui/MainControls.h"
#include "undo/UndoTransaction.h"

class QAbstractButton;
namespace quorvane {
class BookletController;
class CanvasController;
class EditPanelController;
class FileDropController;
class FilesController;
class PictureListController;
class RecentFilesController;
class SceneCommandsController;
class SceneListController;
class SceneTextsController;
class SearchController;
class StartUpController;
class UndoController;
class ViewerController;
class ViewerSession;
class WebLinksController;
class WindowPlacementController;
}  // namespace quorvane

// The main window: it builds the controls (inherited, named as documented) and
// lays them out in twips, builds the controllers and wires their hooks, and
// registers the commands. It inherits the session, so tests name both as the
// program does. Its members are defined in frmMain*.cpp only.
class frmMain : public QMainWindow, public quorvane::AppState, public MainControls {
    Q_OBJECT
public:
    frmMain(quorvane::Platform& platform, const QString& commandLine = QString(),
            QWidget* parent = nullptr);
    ~frmMain() override;

    quorvane::Platform& Plat;
    // Every command runs in an undo transaction; the outermost one makes one
    // step of the active file's. Declared first: it goes last.
    std::unique_ptr<quorvane::UndoController> Undo;
    quorvane::UndoTransactions& Transactions;
    // Every command and its rule (the window's rows are in frmMainCommands.cpp).
    quorvane::CommandRegistry Commands;
    quorvane::CommandFacts& Facts = Commands.Facts;  // what the window changes
    QString AppTitle = QStringLiteral("Quorvane");
    QString CommandLine;
    // A controller started this run: its command line makes the markers ours.
    bool ControlledRun() const { return !CommandLine.isEmpty(); }
    bool FileIsOpen() const;

    // Every control keeps its place in twips; the pixel geometry is derived.
    QRectF TwipsOf(const QWidget* w) const;
    void SetTwips(QWidget* w, std::optional<double> left, std::optional<double> top,
                  std::optional<double> width = std::nullopt,
                  std::optional<double> height = std::nullopt);
    int PixelTwips = 15;  // twips per pixel of the screen the window is on
    // The window's outer place and size in twips.
    double WindowLeft = 0, WindowTop = 0, WindowWidth = 11460, WindowHeight = 8800;
    void SetWindowTwips(std::optional<double> left, std::optional<double> top,
                        std::optional<double> width = std::nullopt,
                        std::optional<double> height = std::nullopt);

    // ---- the controllers ------------------------------------------------------
    // The run's start (again when the last file closes), Exit and the close box.
    std::unique_ptr<quorvane::StartUpController> Lifecycle;
    std::unique_ptr<quorvane::WebLinksController> WebLinks;
    std::unique_ptr<quorvane::WindowPlacementController> Placement;
    // The hand-shake with a controller and the one way every run ends, from the
    // first moment of the run; the end removes this run's swap files first.
    std::unique_ptr<quorvane::ViewerSession> Viewer;
    // The viewer on screen: its start, OK, the count-down, the demo's steps,
    // the dialogs held until the start is over and the operator's mode key.
    std::unique_ptr<quorvane::ViewerController> Viewing;
    std::unique_ptr<quorvane::SceneListController> SceneList;
    std::unique_ptr<quorvane::SceneCommandsController> Scenes;
    // Built on first use: a controller's viewer never shows it.
    std::unique_ptr<quorvane::PictureListController> Pictures;
    using PanelUse = quorvane::PanelUse;
    using PanelOpening = quorvane::PanelOpening;
    std::unique_ptr<quorvane::EditPanelController> Panel;
    std::unique_ptr<quorvane::SceneTextsController> SceneTexts;
    // Declared after the widgets it drives, it goes before them.
    std::unique_ptr<quorvane::CanvasController> Canvas;
    // New, Open, Open Tutorial, Save, Save As, Close and the tab strip.
    std::unique_ptr<quorvane::FilesController> Files;
    std::unique_ptr<quorvane::SearchController> Search;
    std::unique_ptr<quorvane::BookletController> Booklet;
    std::unique_ptr<quorvane::RecentFilesController> Recent;
    std::unique_ptr<quorvane::FileDropController> Drops;

    // ---- the facts the window changes (frmMainCommands.cpp) --------------------
    std::optional<qint16> UpdateHistory(bool add, bool forward, bool reset,
                                        quorvane::HistoryMode mode, int tab);
    // Editing (and, with includeFileCommands, the file commands) allowed or
    // not; the viewer's commands stay as they are.
    void SetCommandAvailability(bool enable, bool includeFileCommands);
    void UpdateCommands() { Commands.Update(); }
    // The tutorial is read-only while its tab is the active one.
    void LearnSaveLock();
    void DisableEditingCommands();
    void UpdateUndoCommands();
    static QString StepName(const QAction* item);
    QAction* CommandItem(const QString& stepName) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void RegisterMenuCommands();
    void RegisterControlCommands();
    quorvane::CommandFacts CompleteFacts(quorvane::CommandFacts facts) const;
    void ApplyViewerCommands();
    // A button runs the step of the menu item it stands for.
    void ConnectCommand(QAbstractButton* button, const QString& stepName,
                        std::function<void()> run);

    void CreateControls();
    void CreateToolBar();
    void CreateEditPanel();
    void ConnectHandlers();
    void StartViewerSession();
    void CreateSceneCommands();
    void CreateWindowPlacement();
    void CreateViewerController();
    void CreateSearchAndPictures();
    void CreateFiles();
    void ApplyWindowGeometry();
    // The frame (title bar and borders) the window's size was last given for.
    QSize AppliedFrame;
    QHash<const QWidget*, QRectF> TwipsGeometry;
};

// The start-up check that the program folder takes files: told once, at the
// start, rather than as a failed swap or marker write later.
#include "shell/ProgramFolderCheck.h"
#include "ui/frmMain.h"

void frmMain::CheckProgramFolderWritable()
{
    if (ClosingFile)
        return;  // once, at the start
    const std::optional<QString> problem =
        quorvane::ProgramFolderNotWritable(Plat.ProgramFolder(), NewLine);
    if (!problem)
        return;
    if (ControlledRun()) {
        // No one may be there to answer a box: the controller's log is told,
        // and the operator still sees the scenes. The viewer tells the
        // operator once more when its busy marker cannot be written.
        qWarning("%s", qUtf8Printable(*problem));
        return;
    }
    Plat.MsgBox(*problem);
    Plat.EndProgram(quorvane::FailedStartStatus);
}

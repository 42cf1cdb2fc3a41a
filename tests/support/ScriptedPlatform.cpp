/*
 * Stands in for the desktop while window tests run: calls that need a user's choice take it from
 * the front of a queue and return at once. A test fills the queues, triggers a command, then reads
 * the records and checks AllUsed. What was shown is recorded before the queue is looked at, so
 * even an unscripted question or file dialog leaves its trace. An empty queue ends in Unexpected,
 * and EndProgram also leaves by an exception, so code calling either one does not continue.
 */
#include "ScriptedPlatform.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <QTest>

#include <utility>

namespace quorvane::test {

namespace {

// The user's configuration (the recent files) of every window test, and of
// every program a test starts, is a temporary folder of the test's own: no
// test reads or writes the real one. Set before main, so before Qt looks.
const bool PrivateConfiguration = [] {
    // Static, so that the folder lasts until the process exits; a plain local would delete it as
    // the lambda returns and leave the variable naming nothing.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quorvane-config-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    return folder.isValid();
}();

}  // namespace

QString PrivateConfigurationFolder()
{
    return QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
}

ScriptedPlatform::ScriptedPlatform(QString programFolder) : Folder(std::move(programFolder)) {}

void ScriptedPlatform::Unexpected(const QString& what)
{
    // qFail only records the failure and returns. The throw keeps the callers from going on to
    // front() of an empty deque, which is undefined behaviour.
    QTest::qFail(qPrintable(QStringLiteral("unscripted %1").arg(what)), __FILE__, __LINE__);
    throw std::logic_error(qPrintable(QStringLiteral("unscripted %1").arg(what)));
}

Platform::Answer ScriptedPlatform::MsgBox(const QString& text, Buttons buttons)
{
    Messages << text;
    MessageButtons << buttons;
    // A box with only Ok takes nothing from the queue. With Answers = {No}, a notice followed by a
    // question gives Ok, then No.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (Answers.empty())
        Unexpected(QStringLiteral("question: ") + text);
    const Answer a = Answers.front();
    Answers.pop_front();
    return a;
}

QString ScriptedPlatform::OpenFileName(const QString& folder, const QString& filter)
{
    DialogFolders << folder;
    DialogFilters << filter;
    if (OpenFileNames.empty())
        Unexpected(QStringLiteral("open dialog"));
    QString s = OpenFileNames.front();
    OpenFileNames.pop_front();
    return s;
}

QStringList ScriptedPlatform::OpenFileNameList(const QString& folder, const QString& filter)
{
    DialogFolders << folder;
    DialogFilters << filter;
    if (OpenFileNameLists.empty())
        Unexpected(QStringLiteral("open dialog for several files"));
    QStringList names = OpenFileNameLists.front();
    OpenFileNameLists.pop_front();
    return names;
}

QString ScriptedPlatform::SaveFileName(const QString& folder, const QString& filter)
{
    DialogFolders << folder;
    DialogFilters << filter;
    if (SaveFileNames.empty())
        Unexpected(QStringLiteral("save dialog"));
    QString s = SaveFileNames.front();
    SaveFileNames.pop_front();
    return s;
}

std::optional<QFont> ScriptedPlatform::ChooseFont(const QFont&)
{
    if (Fonts.empty())
        Unexpected(QStringLiteral("font dialog"));
    // The entry is itself an optional: a queued nullopt is a cancelled dialog, while an empty
    // queue is an unscripted one.
    auto f = Fonts.front();
    Fonts.pop_front();
    return f;
}

std::optional<QColor> ScriptedPlatform::ChooseColor(const QColor&)
{
    if (Colors.empty())
        Unexpected(QStringLiteral("colour dialog"));
    auto c = Colors.front();
    Colors.pop_front();
    return c;
}

bool ScriptedPlatform::SetUpPrinter(QPrinter& printer)
{
    if (PrinterSetups.empty())
        Unexpected(QStringLiteral("printer dialog"));
    const bool ok = PrinterSetups.front();
    PrinterSetups.pop_front();
    if (ok && !PrintToPdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PrintToPdf);
    }
    return ok;
}

void ScriptedPlatform::ShowModal(QDialog& window)
{
    if (ModalActions.empty())
        Unexpected(QStringLiteral("modal window"));
    // Taken off the queue before it runs, so an action that opens a second modal window finds the
    // next action in front, not itself.
    auto act = std::move(ModalActions.front());
    ModalActions.pop_front();
    act(window);
}

std::unique_ptr<Progress> ScriptedPlatform::ShowProgress(const QString& text, int, QWidget*)
{
    ProgressTexts << text;
    // Once cancelled it stays cancelled, as the real window does.
    struct Scripted : Progress {
        // A reference, so the platform must outlive each progress window it hands out.
        ScriptedPlatform& Plat;
        bool Cancelled = false;
        explicit Scripted(ScriptedPlatform& plat) : Plat(plat) {}
        bool Step(int done) override
        {
            Plat.ProgressSteps << done;
            // Compared with >= because work may report in jumps: with CancelProgressAt = 3, steps
            // 2 and 5 return true and false.
            if (Plat.CancelProgressAt && done >= *Plat.CancelProgressAt)
                Cancelled = true;
            return !Cancelled;
        }
    };
    return std::make_unique<Scripted>(*this);
}

bool ScriptedPlatform::OpenWebAddress(const QUrl& url)
{
    OpenedAddresses << url;
    return WebAddressOpens;
}

void ScriptedPlatform::SetTopmost(QWidget&, bool topmost)
{
    TopmostCalls << topmost;
}

void ScriptedPlatform::EndProgram(int status)
{
    ++EndCount;
    EndStatus = status;
    throw ProgramEnded();
}

bool ScriptedPlatform::AllUsed() const
{
    // An entry left over means that an expected dialog never came. CancelProgressAt is not looked
    // at, so a cancel that was never reached does not show here.
    return Answers.empty() && OpenFileNames.empty() && OpenFileNameLists.empty()
           && SaveFileNames.empty() && Fonts.empty() && Colors.empty() && PrinterSetups.empty()
           && ModalActions.empty();
}

}  // namespace quorvane::test

/*
 * Runs the built program as a child process with `--export-booklet` and judges it from outside:
 * its exit status, its two output streams and the files it leaves. `ThreeScenes` writes a project
 * into a test's own folder, `Export` runs the program on it and gathers a `Run`, and the tests
 * compare that with the folder's contents. Each test makes a new `TestFolder`, so no files pass
 * from one to the next.
 */
#include <QDir>
#include <QProcess>
#include <QTest>

#include "FileSizeLimit.h"
#include "PdfText.h"
#include "TestFolder.h"
#include "TestRegistry.h"
#include "documents/ProjectFile.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// `Status` stays -1 when the program never started, crashed or ran past the time limit, so it
// matches neither the 0 nor the 2 the tests expect.
struct Run {
    int Status = -1;
    QString Errors;
    QString Output;
};

// The real program with no display at all: neither DISPLAY nor
// QT_QPA_PLATFORM is set, as on a server.
Run Export(const TestFolder& folder, const QStringList& arguments, rlim_t fileSizeLimit = 0)
{
    QProcessEnvironment env = folder.ProgramEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess p;
    p.setProcessEnvironment(env);
    // 0 means no limit. The modifier runs in the child before the program is loaded, so the test
    // process keeps its own limit; it must be set before `start`.
    if (fileSizeLimit > 0)
        p.setChildProcessModifier([fileSizeLimit] { FileSizeLimit::InChild(fileSizeLimit); });
    p.start(QStringLiteral(QUORVANE_EXE), QStringList{"--export-booklet"} + arguments);
    Run run;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.Status = p.exitCode();
    run.Errors = QString::fromLocal8Bit(p.readAllStandardError());
    run.Output = QString::fromLocal8Bit(p.readAllStandardOutput());
    return run;
}

// Returns the project's path. The second scene names a picture that is not created here, so a run
// that succeeds has also coped with a missing picture.
QString ThreeScenes(const TestFolder& folder)
{
    SceneTable t(3);
    t[0].SceneName = "Intro";
    t[1].SceneName = "Pump";
    t[1].PicName = folder.File("pictures/gone.jpg");
    t[2].SceneName = "Valve";
    const QString path = folder.File("zvqs/plant.zvq");
    WriteProjectFile(path, t, 3, 15);
    return path;
}

}  // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name ending in
// `_data` for its rows. `Q_OBJECT` in a .cpp file needs the .moc include at the end.
class BookletCommandTest : public QObject {
    Q_OBJECT
private slots:
    void writesTheBookletWithoutADisplay()
    {
        TestFolder folder;
        const QString project = ThreeScenes(folder);
        const QByteArray before = folder.Read("zvqs/plant.zvq");
        const QString out = folder.File("out.pdf");
        const Run run = Export(folder, {project, out});
        QVERIFY2(run.Status == 0, qPrintable(run.Errors));
        QCOMPARE(PdfPageCount(out), 3);
        QVERIFY(PdfText(out).contains("Valve"));
        // No terminal: no progress; nothing else written.
        QVERIFY2(!run.Errors.contains("scene "), qPrintable(run.Errors));
        QVERIFY(run.Output.isEmpty());
        QCOMPARE(folder.Read("zvqs/plant.zvq"), before);
        // `Hidden` lets a leftover dot file show up. The sort is case-sensitive, so "URLNames.txt"
        // comes before "out.pdf".
        QStringList files = QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden);
        files.sort();
        QCOMPARE(files, (QStringList{"URLNames.txt", "out.pdf"}));
    }

    // Every failure: a message on standard error, status 2, and nothing at
    // the booklet's name (an old file there stays whole).
    void failuresSayWhyAndLeaveNoFile_data()
    {
        QTest::addColumn<QString>("project");  // relative to the folder
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("fileSizeLimit");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such file") << "zvqs/none.zvq"
                                      << "out.pdf" << 0 << "Cannot open ";
        QTest::newRow("a damaged file") << "zvqs/bad.zvq"
                                        << "out.pdf" << 0 << "bad.zvq: line 4: ";
        QTest::newRow("a full disk") << "zvqs/plant.zvq"
                                     << "out.pdf" << 1000 << "The booklet could not be written to ";
        QTest::newRow("a project in the booklet's place")
            << "zvqs/plant.zvq"
            << "zvqs/plant.zvq" << 0 << "The booklet could not be written to ";
        // `URLNames.txt` is a plain file, so no path below it can be created.
        QTest::newRow("a folder that is a file")
            << "zvqs/plant.zvq"
            << "URLNames.txt/out.pdf" << 0 << "The booklet could not be written to ";
    }
    void failuresSayWhyAndLeaveNoFile()
    {
        QFETCH(QString, project);
        QFETCH(QString, out);
        QFETCH(int, fileSizeLimit);
        QFETCH(QString, message);
        TestFolder folder;
        ThreeScenes(folder);
        folder.Write("zvqs/bad.zvq", "*SceneName\r\n0)Intro\r\n*ZoomBuffer\r\n0)abc\r\n");
        if (out == "out.pdf")
            folder.Write(out, "%PDF-old");
        const QByteArray before = folder.Read(out);
        const Run run =
            Export(folder, {folder.File(project), folder.File(out)}, rlim_t(fileSizeLimit));
        QCOMPARE(run.Status, 2);
        QVERIFY2(run.Errors.contains(message), qPrintable(run.Errors));
        QCOMPARE(folder.Read(out), before);
        // Names starting with a dot are listed only with `Hidden`. This looks at the top folder,
        // not inside `zvqs`.
        QVERIFY(QDir(folder.Path()).entryList({".*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());
    }

    void wrongArgumentsShowTheUsage()
    {
        TestFolder folder;
        // The output name is left out. Status 2 is also what a failed export gives, so the usage
        // text tells the two apart.
        const Run run = Export(folder, {ThreeScenes(folder)});
        QCOMPARE(run.Status, 2);
        QVERIFY(run.Errors.contains("usage: quorvane --export-booklet FILE OUT.pdf"));
    }
};

QUORVANE_TEST(BookletCommandTest)
#include "BookletCommandTest.moc"

// `quorvane --check FILE...` run as a script runs it: the real program, with
// no display and no Qt platform named.
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include "TestFolder.h"
#include "documents/ProjectFile.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A scene named name showing picture (empty: none).
Scene SceneWith(const QString& name, const QString& picture)
{
    Scene s;
    s.SceneName = name;
    s.PicName = picture;
    return s;
}

// Every file and folder below path with its size and time: a run that writes
// anything anywhere in it changes this.
QStringList Snapshot(const QString& path)
{
    // Compared before and after a run, this list also catches a file created and left, or a folder
    // whose time changed because an entry was added or removed.
    QStringList entries;
    // Hidden and System are asked for because a plain listing skips dot files, and a stray marker
    // there would go unseen.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries << QStringLiteral("%1 %2 %3")
                       .arg(info.filePath())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    // QDirIterator promises no order, so two walks of the same tree compare equal only once
    // sorted.
    entries.sort();
    return entries;
}

}  // namespace

class CheckCommandTest : public QObject {
    Q_OBJECT

    TestFolder Folder;

    // A failed QVERIFY here records the failure but returns from this helper only; the caller goes
    // on to its next line.
    void Write(const QString& name, const SceneTable& scenes)
    {
        QVERIFY(WriteProjectFile(Folder.File(name), scenes, int(scenes.size()), 15).Ok);
    }

    // What a server without a display gives the program, in the program folder.
    void Prepare(QProcess& p) const
    {
        // Starts from the full environment so that PATH and the like survive; the shell in
        // aNameThatIsNotUtf8 needs it to find cp.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("QUORVANE_HOME"), Folder.Path());
        p.setProcessEnvironment(env);
        // The tests pass names relative to this folder, and the expected messages repeat them just
        // as given.
        p.setWorkingDirectory(Folder.Path());
    }

private slots:
    // The program folder of every run, holding one file of each kind.
    void initTestCase()
    {
        const QString picture = Folder.File(QStringLiteral("pics/pump.jpg"));
        Folder.Write(QStringLiteral("pics/pump.jpg"), "a picture");
        Folder.Write(QStringLiteral("arrows/holder.jpg"), "the placeholder");
        Folder.Write(QStringLiteral("pictures/sample pictures/panel.jpg"), "a sample");
        // Three scenes that must give no warning: a picture that exists, no picture at all, and
        // ~holder~, which stands for the placeholder written above.
        Write(QStringLiteral("good.zvq"),
              {SceneWith(QStringLiteral("Pump"), picture), SceneWith(QStringLiteral("Blank"), ""),
               SceneWith(QStringLiteral("Held"), QStringLiteral("~holder~"))});
        // The first and third pictures don't exist, the second does, so two warnings are due. The
        // line break in the third name must come out as "?", keeping each warning on one line.
        Write(QStringLiteral("missing.zvq"),
              {SceneWith(QStringLiteral("Pump room"), Folder.File(QStringLiteral("gone.jpg"))),
               SceneWith(QStringLiteral("Valve"), picture),
               SceneWith(QStringLiteral("Two\nlines"), QStringLiteral("C:\\pics\\old.jpg"))});
        // The tutorial takes its pictures from the sample folder, whatever
        // folder it names.
        QVERIFY(QDir(Folder.Path()).mkpath(QStringLiteral("sub")));
        Write(QStringLiteral("sub/tutor.zvq"),
              {SceneWith(QStringLiteral("Panel"), QStringLiteral("C:\\tutor\\panel.jpg"))});
        Folder.Write(QStringLiteral("broken.zvq"), "*SceneName\r\n0)One\r\n*ZoomBuffer\r\n0)x\r\n");
        Folder.Write(QStringLiteral("empty.zvq"), "");
        // An arrow on a phone photo 4000 pixels wide: past 16 bits of twips.
        Scene photo = SceneWith(QStringLiteral("Photo"), picture);
        // Sizes the arrow arrays first, so that index 1 exists for the next line.
        photo.ResetArrowArrays(1);
        // The largest signed 16-bit value is 32767. At 96 dpi a pixel is 15 twips, so 37500 is
        // pixel 2500, well inside a photo 4000 wide.
        photo.ArrowStartLeftArray[1] = 37500;
        Write(QStringLiteral("photo.zvq"), {photo});
    }

    void reportsEachFile_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("status");

        // Never created, so the path stays missing in every row.
        const QString gone = Folder.File(QStringLiteral("gone.jpg"));
        const QString missingWarnings =
            "missing.zvq: warning: scene \"Pump room\": picture not found: " + gone
            + "\nmissing.zvq: warning: scene \"Two?lines\": picture not found: C:\\pics\\old.jpg\n";

        QTest::newRow("every picture there, the placeholder's too")
            << QStringList{"good.zvq"} << "good.zvq: ok: 3 scenes\n"
            << "" << 0;
        QTest::newRow("tutorial pictures from the sample folder")
            << QStringList{"sub/tutor.zvq"} << "sub/tutor.zvq: ok: 1 scenes\n"
            << "" << 0;
        QTest::newRow("missing pictures, one warning per scene")
            << QStringList{"missing.zvq"} << "missing.zvq: ok: 3 scenes\n"
            << missingWarnings << 1;
        QTest::newRow("a line that does not read")
            << QStringList{"broken.zvq"} << ""
            << "broken.zvq: line 4: value of *ZoomBuffer is not a number\n"
            << 2;
        QTest::newRow("no such file") << QStringList{"nofile.zvq"} << ""
                                      << "nofile.zvq: No such file or directory\n"
                                      << 2;
        QTest::newRow("no scene in the file") << QStringList{"empty.zvq"} << ""
                                              << "empty.zvq: the file holds no scenes\n"
                                              << 2;
        QTest::newRow("a folder") << QStringList{"pics"} << ""
                                  << "pics: not a regular file\n"
                                  << 2;
        // Alone these files give 0, 2 and 1; together the result is 2, though the last file gives
        // 1. The broken file has no line on standard output, and the file after it is still
        // checked.
        QTest::newRow("every file reported, the worst status")
            << QStringList{"good.zvq", "broken.zvq", "missing.zvq"}
            << "good.zvq: ok: 3 scenes\nmissing.zvq: ok: 3 scenes\n"
            << "broken.zvq: line 4: value of *ZoomBuffer is not a number\n" + missingWarnings << 2;
        // The good file comes last on purpose: its 0 must not replace the 1 before it.
        QTest::newRow("a missing picture is worse than none")
            << QStringList{"missing.zvq", "good.zvq"}
            << "missing.zvq: ok: 3 scenes\ngood.zvq: ok: 3 scenes\n"
            << missingWarnings << 1;
        QTest::newRow("values beyond 16 bits")
            << QStringList{"photo.zvq", "good.zvq"}
            << "photo.zvq: ok: 1 scenes\ngood.zvq: ok: 3 scenes\n"
            << "photo.zvq: warning: values beyond 16 bits: older programs cannot open this file\n"
            << 1;
        QTest::newRow("no file named") << QStringList{} << ""
                                       << "usage: quorvane --check FILE...\n"
                                       << 2;
    }
    void reportsEachFile()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(int, status);

        // Taken anew for each row, before the program starts, so only this run's changes can show.
        const QStringList before = Snapshot(Folder.Path());
        QProcess p;
        Prepare(p);
        p.start(QStringLiteral(QUORVANE_EXE), QStringList{"--check"} + files);
        // Also false when the program could not be started at all.
        QVERIFY(p.waitForFinished(30000));
        // Errors are compared first, so a failing run shows its own message rather than just a
        // wrong status.
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), err);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), out);
        // The exit code means something only after a normal exit, so this comes before it.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), status);
        // Nothing written: no marker, no swap file, no recovery folder.
        QCOMPARE(Snapshot(Folder.Path()), before);
    }

    // A name in Latin-1 bytes, as a shell passes it, names its file.
    void aNameThatIsNotUtf8()
    {
        // The argument after the script becomes $0, the program's path. exec puts the program in
        // the shell's place, so the output and exit code read below are its own. Octal 351 is byte
        // E9, "é" in Latin-1.
        QProcess p;
        Prepare(p);
        // printf makes the byte; Qt would name the file in UTF-8.
        p.start(QStringLiteral("/bin/sh"),
                {"-c",
                 QStringLiteral("name=$(printf 'caf\\351.zvq') && cp good.zvq \"$name\" && "
                                "exec \"$0\" --check \"$name\""),
                 QStringLiteral(QUORVANE_EXE)});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.readAllStandardError(), QByteArray());
        // E9 followed by a dot is not valid UTF-8, so the name is printed with U+FFFD, bytes EF BF
        // BD, while the file itself was still found and read.
        QCOMPARE(p.readAllStandardOutput(), QByteArray("caf\xef\xbf\xbd.zvq: ok: 3 scenes\n"));
        QCOMPARE(p.exitCode(), 0);
    }
};

// Runs the tests under a QCoreApplication, so the test program needs no display either.
QTEST_GUILESS_MAIN(CheckCommandTest)
#include "CheckCommandTest.moc"

/*
 * Installs the built program once into a temporary prefix and then checks what landed there.
 * initTestCase does the install, and the tests after it read the same prefix, so they depend on
 * its success and should leave the tree as they found it. Some checks only look at files; others
 * start the installed program or the desktop's own tools (desktop-file-validate, man,
 * update-mime-database), which therefore have to be present on the machine.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "TestRegistry.h"

// cmake --install into a fresh prefix gives a program that runs from there
// and the desktop's files in their freedesktop places.
class InstallTest : public QObject {
    Q_OBJECT

    QTemporaryDir Prefix;
    QTemporaryDir RuntimeFolder;
    // Filled only once the install has succeeded; a failed install ends initTestCase before the
    // assignment.
    QString InstallOutput;

    // Only joins the path to the prefix; whether the file exists is for the caller to check.
    QString At(const QString& relative) const { return Prefix.filePath(relative); }

    // Runs a program to its end and returns what it printed. The exit code is -1 when the program
    // did not start, crashed or ran out of time, so callers need only compare with 0.
    static QString
    Run(const QString& program, const QStringList& arguments, int* exitCode,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess p;
        p.setProcessEnvironment(environment);
        // Standard error is merged into the returned text, so a caller that checks the output sees
        // warnings too.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        // Three minutes, in milliseconds. A program that could not be started also gives false
        // here and takes the same way out.
        if (!p.waitForFinished(180000)) {
            p.kill();
            // kill() only sends the signal; this second wait lets the process end before its
            // QProcess is destroyed.
            p.waitForFinished();
            *exitCode = -1;
            return QStringLiteral("did not finish");
        }
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return QString::fromLocal8Bit(p.readAll());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Prefix.isValid());
        // As from a desktop session, which gives every user a runtime folder (without one Qt
        // says that it chose its own).
        QVERIFY(RuntimeFolder.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder.path());
        int code = 0;
        // Qt Test runs initTestCase before the other tests and skips them if it fails, so none of
        // them ever looks at a half-made prefix.
        const QString out = Run(QStringLiteral(CMAKE_COMMAND),
                                {"--install", QStringLiteral(BUILD_DIR), "--prefix", Prefix.path()},
                                &code, environment);
        QVERIFY2(code == 0, qPrintable(out));
        InstallOutput = out;
    }

    // The install says what it lays out and nothing else: the programs it
    // runs to draw the folder's pictures print no warnings of their own.
    void installPrintsOnlyItsOwnSteps()
    {
        // Without this check an install that printed nothing would pass, since the loop below
        // would have no line to reject.
        QVERIFY(!InstallOutput.isEmpty());
        for (const QString& line : InstallOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(line.startsWith(QLatin1String("-- ")), qPrintable(line));
    }

    // The program folder is complete, and its picture list names the
    // installed pictures, not the build's.
    void programFolderIsComplete()
    {
        const QString home = At("lib/quorvane");
        QVERIFY(QFileInfo(home + "/quorvane").isExecutable());
        for (const char* file : {"URLNames.txt", "PictureNames", "arrows/red right arrow.ico",
                                 "arrows/holder.jpg", "arrows/crosshair.ico",
                                 "zvqs/sample zvqs/tutor.zvq", "zvqs/sample zvqs/demomodefile.zvq"})
            QVERIFY2(QFileInfo(home + '/' + QLatin1String(file)).isFile(), file);
        QFile list(home + "/PictureNames");
        QVERIFY(list.open(QIODevice::ReadOnly));
        // Trimming first removes the final line break, which would otherwise give an empty last
        // entry that fails the path check.
        const QList<QByteArray> lines = list.readAll().trimmed().split('\n');
        QVERIFY(!lines.isEmpty());
        for (const QByteArray& line : lines) {
            const QString path = QString::fromUtf8(line.trimmed());
            // The list holds absolute paths. One into the build tree would name an existing file
            // and still fail here.
            QVERIFY2(path.startsWith(home + "/pictures/sample pictures/"), qPrintable(path));
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        }
    }

    // Started through bin/quorvane, the program takes lib/quorvane as its
    // folder: the viewer's time-out marker lands there.
    void linkedExecutableFindsItsFolder()
    {
        const QString link = At("bin/quorvane");
        QVERIFY(QFileInfo(link).isSymLink());
        // Both sides are resolved, because the temporary prefix may itself be reached through a
        // symbolic link.
        QCOMPARE(QFileInfo(link).canonicalFilePath(),
                 QFileInfo(At("lib/quorvane/quorvane")).canonicalFilePath());
        const QString home = At("lib/quorvane");
        QProcess viewer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A value inherited from the caller could point the program at another folder, and the
        // test is about the folder it finds by itself.
        env.remove(QStringLiteral("QUORVANE_HOME"));
        // Qt's offscreen platform lets the viewer run on a machine without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        viewer.setProcessEnvironment(env);
        // The path and the comma-separated fields after it form one argument. QProcess uses no
        // shell, so the spaces in the path need no quoting.
        viewer.start(link, {home + "/zvqs/sample zvqs/demomodefile.zvq,,,,,0"});
        // The viewer has to end by itself within 30 seconds; nothing here closes it.
        QVERIFY(viewer.waitForFinished(30000));
        QVERIFY2(QFile::exists(home + "/TIMEOUT.txt"), viewer.readAllStandardError().constData());
        QVERIFY(!QFile::exists(home + "/busy.txt"));
        // The prefix is shared by all the tests, so the marker is not left behind in it.
        QFile::remove(home + "/TIMEOUT.txt");
    }

    void desktopFileStartsTheEditor()
    {
        const QString desktop = At("share/applications/quorvane.desktop");
        int code = 0;
        const QString out = Run(QStringLiteral("desktop-file-validate"), {desktop}, &code);
        // Silence is asked for as well as exit code 0, as the validator can print hints or
        // warnings about a file that it still accepts.
        QVERIFY2(code == 0 && out.trimmed().isEmpty(),
                 qPrintable(QStringLiteral("desktop-file-validate (desktop-file-utils): ") + out));
        QFile file(desktop);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The line breaks on both sides make this match a whole line. Exec holds the full path
        // under the prefix chosen at install time, and %F stands for the list of files to open.
        QVERIFY2(text.contains("\nExec=" + At("bin/quorvane") + " --edit %F\n"), qPrintable(text));
        QVERIFY(text.contains("\nIcon=quorvane\n"));
        QVERIFY(text.contains("\nMimeType=text/x-zvq;\n"));
    }

    void iconAtEverySize()
    {
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            // Both places of %1 take the same number, so 16 gives the folder 16x16.
            const QString icon =
                At(QStringLiteral("share/icons/hicolor/%1x%1/apps/quorvane.png").arg(size));
            QImageReader reader(icon);
            // A missing or unreadable file gives an empty format and fails here, before its size
            // is compared.
            QCOMPARE(reader.format(), QByteArray("png"));
            QCOMPARE(reader.size(), QSize(size, size));
        }
    }

    // The manual page is installed where man finds it, and man renders it
    // with every groff warning on without one, at a usual and a narrow width.
    void manualPageRendersWithoutWarnings_data()
    {
        // Text and not a number, as the value goes straight into an environment variable.
        QTest::addColumn<QString>("width");
        QTest::newRow("80 columns") << "80";
        QTest::newRow("60 columns") << "60";
    }
    void manualPageRendersWithoutWarnings()
    {
        QFETCH(QString, width);
        const QString page = At("share/man/man1/quorvane.1");
        QVERIFY(QFileInfo(page).isFile());
        QProcess man;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MANWIDTH"), width);
        // A fixed UTF-8 locale keeps the output independent of the caller's language and lets it
        // be decoded as UTF-8 below.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        man.setProcessEnvironment(env);
        // With -l man takes the argument as a file to render, not as the name of a page to search
        // for.
        man.start(QStringLiteral("man"), {"--warnings=w", "-l", page});
        QVERIFY2(man.waitForFinished(60000), "man (man-db, groff-base) did not run");
        // Any text on standard error counts as a warning. Run() would merge it with the rendered
        // page, so the process is started directly here.
        const QByteArray warnings = man.readAllStandardError();
        QVERIFY2(warnings.isEmpty(), warnings.constData());
        QCOMPARE(man.exitCode(), 0);
        const QString text = QString::fromUtf8(man.readAllStandardOutput());
        // Each text has to appear unbroken, so at 60 columns too a command line of the synopsis
        // may not wrap in the middle.
        for (const char* part :
             {"SYNOPSIS", "quorvane --edit file...", "quorvane --check file...",
              "quorvane --export-booklet file out.pdf", "caption", "busy.txt", "abort.txt",
              "TIMEOUT.txt", "EXIT STATUS", "QUORVANE_HOME", "URLNames.txt", "PictureNames"})
            QVERIFY2(text.contains(QLatin1String(part)), part);
    }

    // The type's glob and magic, and a database built from it.
    void mimeTypeForProjects()
    {
        const QString xml = At("share/mime/packages/quorvane.xml");
        QFile file(xml);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&file);
        QString type, glob, magic;
        // Collects one attribute from each kind of element. If an element occurs more than once,
        // the last one wins.
        while (!reader.atEnd()) {
            if (!reader.readNext() || !reader.isStartElement())
                continue;
            if (reader.name() == QLatin1String("mime-type"))
                type = reader.attributes().value("type").toString();
            else if (reader.name() == QLatin1String("glob"))
                glob = reader.attributes().value("pattern").toString();
            else if (reader.name() == QLatin1String("match"))
                magic = reader.attributes().value("value").toString();
        }
        // atEnd() is also true after a parse error, so only this check tells a malformed file from
        // one read to its end.
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(type, QStringLiteral("text/x-zvq"));
        QCOMPARE(glob, QStringLiteral("*.zvq"));
        QCOMPARE(magic, QStringLiteral("*SceneName"));

        int code = 0;
        // The tool writes its database into the share/mime folder of the prefix, so the user's own
        // database is not touched.
        const QString out = Run(QStringLiteral("update-mime-database"), {At("share/mime")}, &code);
        QVERIFY2(code == 0, qPrintable(out));
        // The tool generates this file from the package description, so its presence shows that
        // the type was accepted.
        QVERIFY(QFileInfo(At("share/mime/text/x-zvq.xml")).isFile());
    }
};

QUORVANE_TEST(InstallTest)
#include "InstallTest.moc"

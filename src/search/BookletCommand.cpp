/*
 * Writes a project's booklet from the command line. The arguments alone decide whether the command
 * runs; then an application object is built, the project is read, an output that is a project file
 * is refused, and the pages are made from the records just read. Each failure prints one message
 * through Say and ends in the same exit status.
 */
#include "search/BookletCommand.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

#include <unistd.h>

#include "documents/Paths.h"
#include "documents/ProjectFile.h"
#include "platform/QtPlatform.h"
#include "search/BookletPages.h"
#include "search/BookletTarget.h"

namespace quorvane {

namespace {

constexpr int Failed = 2;

void Say(const QString& text)
{
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // for the call.
    std::fprintf(stderr, "quorvane: %s\n", text.toLocal8Bit().constData());
}

}  // namespace

std::optional<int> RunBookletCommand(int argc, char* argv[])
{
    if (argc < 2 || qstrcmp(argv[1], "--export-booklet") != 0)
        return std::nullopt;
    if (argc != 4) {
        Say(QStringLiteral("usage: quorvane --export-booklet FILE OUT.pdf"));
        return Failed;
    }
    // Fonts and the PDF writer need a GUI application, but never a screen: a
    // script on a server has none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to this count, so it must outlive app; at 1, Qt sees the
    // program name but not the option or the paths.
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);

    const QString file = QFile::decodeName(argv[2]);
    const QString out = QFile::decodeName(argv[3]);
    const QString home = QtPlatform().ProgramFolder();
    const ReadResult read = ReadProjectFile(file, home);
    if (!read.Ok()) {
        Say(QStringLiteral("Cannot open ") + file + QStringLiteral(": ") + read.Error->Message());
        return Failed;
    }
    if (HoldsProjectFile(out)) {
        Say(BookletFailedText(out, QStringLiteral("it is a project file, which a booklet never "
                                                  "replaces")));
        return Failed;
    }

    const BookletSources sources{.ProgramFolder = home,
                                 .ProjectPath = file,
                                 .TwipsPerPixel = FileTwipsPerPixel(read.Scenes, 15)};
    // Progress is for a person watching; a log file gets none.
    const bool watched = ::isatty(STDERR_FILENO) == 1;
    const BookletResult result =
        WriteBooklet(out, read.Scenes, sources, [watched](int done, int total) {
            // done starts at 0: the first of three scenes shows as "scene 1 of 3", and the
            // carriage return lets the next overwrite it.
            if (watched)
                std::fprintf(stderr, "\rscene %d of %d", done + 1, total);
            return true;
        });
    if (watched)
        std::fprintf(stderr, "\n");
    if (result.Outcome != BookletResult::Written) {
        Say(BookletFailedText(out, result.Failure));
        return Failed;
    }
    return 0;
}

}  // namespace quorvane

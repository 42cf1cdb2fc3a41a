// Saves one file over and over, the two versions in turn, until it is killed:
//   save_loop_probe project|pictures|links <path>
// It writes "started" once the versions are built, then "saved" after each
// save, so the test kills it while it writes and knows saves went through.
#include <QString>

#include <cstdio>
#include <functional>

#include "SaveLoopContents.h"
#include "documents/SafeFiles.h"
#include "pictures/PictureNames.h"

using namespace quorvane;
using namespace quorvane::test;

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QByteArray kind = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);
    std::function<QString(char)> save;
    if (kind == "project") {
        const SceneTable a = SaveLoopProject('a'), b = SaveLoopProject('b');
        save = [=](char v) {
            const WriteResult w = WriteProjectFile(path, v == 'a' ? a : b, 500, 15);
            return w.Ok ? QString() : w.Reason + QStringLiteral(" ");
        };
    } else if (kind == "pictures") {
        const QStringList a = SaveLoopPictures('a'), b = SaveLoopPictures('b');
        save = [=](char v) { return WritePictureNames(path, v == 'a' ? a : b); };
    } else if (kind == "links") {
        const QList<WebLink> a = SaveLoopLinks('a'), b = SaveLoopLinks('b');
        const QByteArray restA = SaveLoopLinkRest('a'), restB = SaveLoopLinkRest('b');
        save = [=](char v) {
            return WriteFileSafely(path, v == 'a' ? WebLinksFileBytes(a, restA)
                                                  : WebLinksFileBytes(b, restB));
        };
    } else {
        return 2;
    }
    std::printf("started\n");
    std::fflush(stdout);
    for (char v = 'b';; v = v == 'a' ? 'b' : 'a') {
        const QString reason = save(v);
        if (!reason.isEmpty()) {
            std::printf("failed: %s\n", qPrintable(reason));
            return 1;
        }
        std::printf("saved\n");
        std::fflush(stdout);
    }
}

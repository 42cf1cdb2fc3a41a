// Feeds any bytes to the project-file reader. Whatever it reads must also
// write and read back to the same table, and writing that again must give the
// same bytes once normalised: the reader and the writer agree on every table the reader makes.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "documents/ProjectFile.h"

using namespace quorvane;

namespace {

constexpr qint16 Twips = 15;

// What a written table reads back as: check marks always "True" or "False",
// and element 0 of TagToolTip holding the writer's setting.
SceneTable AsWritten(SceneTable scenes)
{
    for (Scene& s : scenes) {
        if (s.CheckBox != QLatin1String("True"))
            s.CheckBox = QStringLiteral("False");
        s.TagToolTip[0] = QString::number(Twips);
    }
    return scenes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString folder = QStringLiteral("/program");
    const ReadResult first = ReadProjectFileBytes(bytes, folder);
    if (first.Scenes.isEmpty())
        abort();
    if (first.CurrentSceneIndex < 0 || first.CurrentSceneIndex >= first.Scenes.size())
        abort();
    if (!first.Entries.isEmpty() && first.Entries.size() != first.Scenes.size())
        abort();

    SceneTable table = first.Scenes;
    const QByteArray written = ProjectFileBytes(table, int(table.size()), Twips);
    const ReadResult second = ReadProjectFileBytes(written, folder);
    if (!second.Ok() || second.Scenes != AsWritten(first.Scenes))
        abort();
    // The second write holds the normal forms, so it is a fixed point.
    SceneTable again = second.Scenes;
    const QByteArray rewritten = ProjectFileBytes(again, int(again.size()), Twips);
    SceneTable third = ReadProjectFileBytes(rewritten, folder).Scenes;
    if (third != second.Scenes || ProjectFileBytes(third, int(third.size()), Twips) != rewritten)
        abort();
    return 0;
}

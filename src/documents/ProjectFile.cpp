/*
 * Converts scene tables and stored texts into the forms the window shows. TableAsRead builds the
 * same kind of result as a file read, so a document from memory can take the same display path,
 * and its information text passes through InfoReadText and DecodeLineBreaks. The two line-break
 * functions return the text unchanged when there is nothing to convert.
 */
#include "documents/ProjectFile.h"

#include <cstring>

#include "documents/ProjectFileSyntax.h"

namespace quorvane {

const QString FontSettingWarning =
    QStringLiteral("Warning: This file was last edited on a computer with a different\r\n"
                   "font setting than is currently being used. Previously edited Arrow\r\n"
                   "and Tag data may not line up properly.\r\n"
                   "\r\n"
                   "Typically, this mismatch occurs because of the Small Font/Large\r\n"
                   "Font setting found in the computer's windows display setting.");

QString ReadError::Message() const
{
    if (Line <= 0)
        return Reason;
    return QStringLiteral("line %1: %2").arg(Line).arg(Reason);
}

bool ScreenSettingMismatch(const SceneTable& scenes, qint16 twipsPerPixelX)
{
    if (scenes.isEmpty() || scenes[0].TagToolTip.isEmpty())
        return true;
    // Any non-ASCII character makes it no number, whatever its bytes.
    const auto stored = ParseDecimal(scenes[0].TagToolTip[0].toUtf8());
    // Compared as doubles, so a stored fraction would count as a mismatch instead of being rounded
    // to fit.
    return !stored || *stored != double(twipsPerPixelX);
}

QString SceneCountText(int n)
{
    return u'(' + QString::number(n) + u')';
}

QString InfoReadText(const QString& sceneName, const QString& information)
{
    return QStringLiteral("TITLE: ") + sceneName + QStringLiteral("\r\n")
           + DecodeLineBreaks(information);
}

ReadResult TableAsRead(const SceneTable& scenes)
{
    ReadResult read;
    if (scenes.isEmpty())
        return read;
    read.Scenes = scenes;
    // A single unnamed scene is what a file naming no scene leaves, so it gets no entry. With two
    // or more scenes each one gets an entry, named or not.
    const bool namesNone = scenes.size() == 1 && scenes[0].SceneName.isEmpty();
    if (!namesNone)
        for (const Scene& s : scenes)
            read.Entries.append({s.SceneName, s.CheckBox == QLatin1String("True")});
    // Reading ends on the last record, so three scenes give 2. ShowDocumentScenes compares this
    // index with 0 to tell whether choosing scene 0 has already drawn it.
    read.CurrentSceneIndex = qint16(scenes.size() - 1);
    read.InfoText = InfoReadText(scenes[0].SceneName, scenes[0].Information);
    return read;
}

QString EncodeLineBreaks(const QString& text)
{
    if (!text.contains(u'\r'))
        return text;
    QString encoded = text;
    // Only the carriage return is replaced: CR LF becomes "~~" followed by LF.
    return encoded.replace(u'\r', QStringLiteral("~~"));
}

QString DecodeLineBreaks(const QString& text)
{
    const qsizetype first = text.indexOf(QLatin1StringView("~~"));
    if (first < 0)
        return text;
    // One pass, pairs taken from the left: "~~~" is a carriage return and "~".
    const auto* in = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    // Decoding only shortens the text, so n units are always enough.
    QString decoded(n, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(decoded.data());
    // Everything before the first pair is copied as it stands, so the loop can start at that pair.
    std::memcpy(out, in, size_t(first) * sizeof(char16_t));
    qsizetype k = first;
    for (qsizetype i = first; i < n;) {
        // The bound on i + 1 keeps a lone "~" at the very end from being paired with what lies
        // past the text.
        if (in[i] == u'~' && i + 1 < n && in[i + 1] == u'~') {
            out[k++] = u'\r';
            i += 2;
        } else {
            out[k++] = in[i++];
        }
    }
    // The units from k on were never written, so they must be cut off: "a~~b" fills 3 of its 4.
    decoded.truncate(k);
    return decoded;
}

QString HolderPicturePath(const QString& programFolder)
{
    return programFolder + QStringLiteral("/arrows/holder.jpg");
}

}  // namespace quorvane

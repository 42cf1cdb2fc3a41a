#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <cstring>

#include "documents/ProjectFile.h"
#include "documents/ProjectFileSyntax.h"
#include "documents/TextEncoding.h"

namespace quorvane {

namespace {

// Builds the file straight into Windows-1252 bytes, the common case. Stops
// taking text once a character has no Windows-1252 byte. Keeps its own fill
// mark, as a million small appends through QByteArray cost more than the
// text itself.
class Windows1252Sink {
public:
    bool Fits = true;

    void Ascii(QByteArrayView text)
    {
        std::memcpy(Room(text.size()), text.data(), size_t(text.size()));
        Used += text.size();
    }

    void Text(QStringView text)
    {
        if (!Fits)
            return;
        Fits = WriteWindows1252(text, Room(text.size()));
        Used += text.size();
    }

    QByteArray Take()
    {
        Buffer.truncate(Used);
        return std::move(Buffer);
    }

private:
    QByteArray Buffer;
    qsizetype Used = 0;

    char* Room(qsizetype n)
    {
        if (Used + n > Buffer.size())
            Buffer.resize(std::max(Used + n, 2 * Buffer.size() + 4096));
        return Buffer.data() + Used;
    }
};

// Builds the file as text, to be written as UTF-8.
class TextSink {
public:
    QString Out;

    void Ascii(QByteArrayView text) { Out += QLatin1StringView(text.data(), text.size()); }
    void Text(QStringView text) { Out += text; }
};

template <typename Sink> class RecordBuilder {
public:
    explicit RecordBuilder(Sink& out) : Out(out) {}

    void Key(ProjectKey key)
    {
        Out.Ascii(QByteArrayView(KeyLine(key).data(), KeyLine(key).size()));
        Out.Ascii("\r\n");
    }

    void Value(int index, QStringView value)
    {
        Index(index);
        Out.Text(value);
        Out.Ascii("\r\n");
    }

    void Number(int index, qint64 number)
    {
        // "index)number" and the line end in one piece.
        char line[48];
        char* end = std::to_chars(line, line + 20, index).ptr;
        *end++ = ')';
        end = std::to_chars(end, end + 21, number).ptr;
        *end++ = '\r';
        *end++ = '\n';
        Out.Ascii(QByteArrayView(line, end - line));
    }

    void Optional(int index, const OptionalValue& value)
    {
        Value(index, value ? QStringView(*value) : QStringView());
    }

    void Element(int j, const QString& text) { Value(j, text); }
    void Element(int j, bool flag)
    {
        Index(j);
        Out.Ascii(flag ? QByteArrayView("True\r\n") : QByteArrayView("False\r\n"));
    }
    void Element(int j, qint16 number) { Number(j, number); }

    // One value line per element 0..bound. Elements missing from a short array
    // are written as their empty value, so the group stays readable under the
    // one bound it declares.
    template <typename T> void Array(ProjectKey key, const QList<T>& values, int bound)
    {
        Key(key);
        const int last = std::min(bound, int(values.size()) - 1);
        for (int j = 0; j <= last; ++j)
            Element(j, values[j]);
        for (int j = last + 1; j <= bound; ++j)
            Element(j, T());
    }

private:
    Sink& Out;

    void Index(int index)
    {
        char digits[24];
        char* end = std::to_chars(digits, digits + 20, index).ptr;
        *end++ = ')';
        Out.Ascii(QByteArrayView(digits, end - digits));
    }
};

// The bound a group declares: the largest of its arrays, so no element is
// ever written past the declared bound (the reader would refuse it).
template <typename... Lists> int GroupBound(const Lists&... lists)
{
    return std::max({0, int(lists.size() - 1)...});
}

template <typename Sink> void AppendRecord(Sink& out, const Scene& s, int i, qint16 twipsPerPixelX)
{
    RecordBuilder<Sink> r(out);
    r.Key(ProjectKey::SceneName);
    r.Value(i, s.SceneName);
    r.Key(ProjectKey::SceneText);
    r.Value(i, s.SceneText);
    r.Key(ProjectKey::SceneTextFontName);
    r.Optional(i, s.SceneTextFontName);
    r.Key(ProjectKey::SceneTextFontSize);
    r.Optional(i, s.SceneTextFontSize);
    r.Key(ProjectKey::SceneTextFontBold);
    r.Optional(i, s.SceneTextFontBold);
    r.Key(ProjectKey::SceneTextFontItalic);
    r.Optional(i, s.SceneTextFontItalic);
    r.Key(ProjectKey::SceneTextFontColor);
    r.Optional(i, s.SceneTextFontColor);
    r.Key(ProjectKey::ZoomBuffer);
    r.Number(i, s.ZoomBuffer);
    r.Key(ProjectKey::CheckBox);
    r.Value(i, s.CheckBox);

    const int arrowBound = GroupBound(
        s.ArrowVisible, s.ArrowText, s.ArrowSizeArray, s.ArrowColorArray, s.ArrowDirectionArray,
        s.ArrowStartTopArray, s.ArrowStartLeftArray, s.ArrowBlinkingArray);
    const int tagBound =
        GroupBound(s.lblTagStartLeft, s.lblTagStartTop, s.TagVisible, s.TagVerbage, s.TagToolTip);
    r.Key(ProjectKey::LargestArraySize);
    r.Number(0, arrowBound);
    r.Key(ProjectKey::LargestTagArraySize);
    r.Number(0, tagBound);

    r.Key(ProjectKey::PicName);
    r.Value(0, s.PicName);
    r.Key(ProjectKey::VertMax);
    r.Number(0, s.VertMax);
    r.Key(ProjectKey::VertMin);
    r.Number(0, s.VertMin);
    r.Key(ProjectKey::VertChange);
    r.Number(0, s.VertChange);
    r.Key(ProjectKey::VertValue);
    r.Number(0, s.VertValue);
    r.Key(ProjectKey::HorizMax);
    r.Number(0, s.HorizMax);
    r.Key(ProjectKey::HorizMin);
    r.Number(0, s.HorizMin);
    r.Key(ProjectKey::HorizChange);
    r.Number(0, s.HorizChange);
    r.Key(ProjectKey::HorizValue);
    r.Number(0, s.HorizValue);
    r.Key(ProjectKey::Image1Left);
    r.Number(0, s.Image1Left);
    r.Key(ProjectKey::Image1Top);
    r.Number(0, s.Image1Top);
    r.Key(ProjectKey::Information);
    r.Value(0, s.Information);

    r.Array(ProjectKey::ArrowText, s.ArrowText, arrowBound);
    r.Array(ProjectKey::ArrowVisible, s.ArrowVisible, arrowBound);
    r.Array(ProjectKey::ArrowSizeArray, s.ArrowSizeArray, arrowBound);
    r.Array(ProjectKey::ArrowColorArray, s.ArrowColorArray, arrowBound);
    r.Array(ProjectKey::ArrowDirectionArray, s.ArrowDirectionArray, arrowBound);
    r.Array(ProjectKey::ArrowStartTopArray, s.ArrowStartTopArray, arrowBound);
    r.Array(ProjectKey::ArrowStartLeftArray, s.ArrowStartLeftArray, arrowBound);
    r.Array(ProjectKey::ArrowBlinkingArray, s.ArrowBlinkingArray, arrowBound);
    r.Array(ProjectKey::lblTagStartLeft, s.lblTagStartLeft, tagBound);
    r.Array(ProjectKey::lblTagStartTop, s.lblTagStartTop, tagBound);
    r.Array(ProjectKey::TagVisible, s.TagVisible, tagBound);
    r.Array(ProjectKey::TagVerbage, s.TagVerbage, tagBound);

    // Element 0 is no tag: it carries the writing machine's setting instead.
    r.Key(ProjectKey::TagToolTip);
    r.Number(0, twipsPerPixelX);
    for (int j = 1; j <= tagBound; ++j)
        r.Value(j, j < s.TagToolTip.size() ? QStringView(s.TagToolTip[j]) : QStringView());

    out.Ascii("\r\n");  // the empty line that ends the record
}

}  // namespace

QByteArray ProjectFileBytes(SceneTable& scenes, int count, qint16 twipsPerPixelX)
{
    count = std::clamp(count, 0, int(scenes.size()));
    for (int i = 0; i < count; ++i)
        scenes[i].SceneText = EncodeLineBreaks(scenes[i].SceneText);

    Windows1252Sink narrow;
    for (int i = 0; i < count && narrow.Fits; ++i)
        AppendRecord(narrow, scenes[i], i, twipsPerPixelX);
    // 8-bit text that happens to form valid UTF-8 (say "Ã©") would read back as
    // other characters; such files go out as UTF-8 too.
    if (narrow.Fits) {
        QByteArray bytes = narrow.Take();
        if (DetectCodec(bytes) != TextCodec::Utf8)
            return bytes;
    }

    TextSink text;
    for (int i = 0; i < count; ++i)
        AppendRecord(text, scenes[i], i, twipsPerPixelX);
    return text.Out.toUtf8();
}

WriteResult WriteProjectFile(const QString& path, SceneTable& scenes, int count,
                             qint16 twipsPerPixelX)
{
    const QByteArray bytes = ProjectFileBytes(scenes, count, twipsPerPixelX);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, QString()};
}

}  // namespace quorvane

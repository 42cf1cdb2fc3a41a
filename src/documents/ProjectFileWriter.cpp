#include <algorithm>
#include <charconv>
#include <cstring>

#include "documents/ProjectFile.h"
#include "documents/ProjectFileSyntax.h"
#include "documents/SafeFiles.h"
#include "documents/TextEncoding.h"

namespace quorvane {

namespace {

// Writes "index)" at p; returns the end. Most indices are element numbers
// below 100.
Q_ALWAYS_INLINE char* PutIndex(char* p, int index)
{
    if (unsigned(index) < 10) {
        p[0] = char('0' + index);
        p[1] = ')';
        return p + 2;
    }
    if (unsigned(index) < 100) {
        p[0] = char('0' + index / 10);
        p[1] = char('0' + index % 10);
        p[2] = ')';
        return p + 3;
    }
    p = std::to_chars(p, p + 11, index).ptr;
    *p = ')';
    return p + 1;
}

// Writes a number at p; returns the end. The file's numbers are 16-bit
// positions and sizes, written two digits at a time.
Q_ALWAYS_INLINE char* PutNumber(char* p, qint64 number)
{
    static constexpr char Pairs[] = "0001020304050607080910111213141516171819"
                                    "2021222324252627282930313233343536373839"
                                    "4041424344454647484950515253545556575859"
                                    "6061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    if (number < 0)
        *p++ = '-';
    quint64 n = number < 0 ? 0 - quint64(number) : quint64(number);
    if (n >= 100000)
        return std::to_chars(p, p + 20, n).ptr;
    const int length = n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : n < 10000 ? 4 : 5;
    char* end = p + length;
    char* q = end;
    while (n >= 100) {
        q -= 2;
        std::memcpy(q, Pairs + 2 * (n % 100), 2);
        n /= 100;
    }
    if (n >= 10)
        std::memcpy(q - 2, Pairs + 2 * n, 2);
    else
        q[-1] = char('0' + n);
    return end;
}

char* PutLineEnd(char* p)
{
    p[0] = '\r';
    p[1] = '\n';
    return p + 2;
}

constexpr qsizetype ShortText = 8;

// Room for "index)" and a line end around a value.
constexpr qsizetype LineFrame = 16;

// Builds the file straight into Windows-1252 bytes, the common case. Stops
// taking text once a character has no Windows-1252 byte. Writes each line
// in place through its own fill mark: a million small appends through
// QByteArray, or small memcpy calls, cost more than the text itself.
class Windows1252Sink {
public:
    bool Fits = true;

    void Ascii(QByteArrayView text)
    {
        char* p = Room(text.size());
        std::memcpy(p, text.data(), size_t(text.size()));
        Pos = p + text.size();
    }

    void TextLine(int index, QStringView text)
    {
        const qsizetype n = text.size();
        char* p = PutIndex(Room(LineFrame + n), index);
        if (n <= ShortText) {
            // Short values ("Red", "100%", "True") are mostly ASCII: copied
            // here, with the table only when a character is not.
            const auto* src = reinterpret_cast<const char16_t*>(text.utf16());
            char16_t any = 0;
            for (qsizetype i = 0; i < n; ++i) {
                any |= src[i];
                p[i] = char(src[i]);
            }
            if (any >= 0x80 && Fits)
                Fits = WriteWindows1252(text, p);
        } else if (Fits) {
            Fits = WriteWindows1252(text, p);
        }
        Pos = PutLineEnd(p + n);
    }

    void NumberLine(int index, qint64 number)
    {
        Pos = PutLineEnd(PutNumber(PutIndex(Room(LineFrame + 20), index), number));
    }

    void FlagLine(int index, bool flag)
    {
        char* p = PutIndex(Room(LineFrame + 5), index);
        if (flag) {
            std::memcpy(p, "True\r\n", 6);
            Pos = p + 6;
        } else {
            std::memcpy(p, "False\r\n", 7);
            Pos = p + 7;
        }
    }

    QByteArray Take()
    {
        Buffer.truncate(Used());
        return std::move(Buffer);
    }

private:
    QByteArray Buffer;
    char* Pos = nullptr;
    char* Limit = nullptr;

    char* Room(qsizetype n)
    {
        if (Limit - Pos < n)
            Grow(n);
        return Pos;
    }

    // Pos stays null until the first room is made.
    qsizetype Used() const { return Pos ? Pos - Buffer.constData() : 0; }

    Q_NEVER_INLINE void Grow(qsizetype n)
    {
        const qsizetype used = Used();
        Buffer.resize(std::max(used + n, 2 * Buffer.size() + 4096));
        Pos = Buffer.data() + used;
        Limit = Buffer.data() + Buffer.size();
    }
};

// Builds the file as text, to be written as UTF-8.
class TextSink {
public:
    QString Out;

    void Ascii(QByteArrayView text) { Out += QLatin1StringView(text.data(), text.size()); }

    void TextLine(int index, QStringView text)
    {
        Index(index);
        Out += text;
        Out += QLatin1StringView("\r\n");
    }

    void NumberLine(int index, qint64 number)
    {
        char line[48];
        Ascii(QByteArrayView(line, PutLineEnd(PutNumber(PutIndex(line, index), number)) - line));
    }

    void FlagLine(int index, bool flag)
    {
        Index(index);
        Out += flag ? QLatin1StringView("True\r\n") : QLatin1StringView("False\r\n");
    }

private:
    void Index(int index)
    {
        char digits[16];
        Ascii(QByteArrayView(digits, PutIndex(digits, index) - digits));
    }
};

template <typename Sink> class RecordBuilder {
public:
    explicit RecordBuilder(Sink& out) : Out(out) {}

    void Key(ProjectKey key)
    {
        Out.Ascii(QByteArrayView(KeyLine(key).data(), KeyLine(key).size()));
        Out.Ascii("\r\n");
    }

    void Value(int index, QStringView value) { Out.TextLine(index, value); }
    void Number(int index, qint64 number) { Out.NumberLine(index, number); }

    void Optional(int index, const OptionalValue& value)
    {
        Value(index, value ? QStringView(*value) : QStringView());
    }

    void Element(int j, const QString& text) { Out.TextLine(j, text); }
    void Element(int j, bool flag) { Out.FlagLine(j, flag); }
    void Element(int j, qint32 number) { Out.NumberLine(j, number); }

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
    r.Value(i, EncodeLineBreaks(s.SceneText));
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

QByteArray ProjectFileBytes(const SceneTable& scenes, int count, qint16 twipsPerPixelX)
{
    count = std::clamp(count, 0, int(scenes.size()));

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

QString ProjectTooLargeReason(const QByteArray& bytes)
{
    if (bytes.size() <= MaxProjectFileBytes)
        return QString();
    return QStringLiteral("the project would be ") + TooLargeReason(MaxProjectFileBytes);
}

WriteResult WriteProjectFile(const QString& path, const SceneTable& scenes, int count,
                             qint16 twipsPerPixelX, LinkHandling links)
{
    const QByteArray bytes = ProjectFileBytes(scenes, count, twipsPerPixelX);
    // A file the reader would refuse is not written: the old one stays readable.
    if (const QString tooLarge = ProjectTooLargeReason(bytes); !tooLarge.isEmpty())
        return {false, tooLarge};
    const QString reason = WriteFileSafely(path, bytes, links);
    return {reason.isEmpty(), reason};
}

}  // namespace quorvane

#include <QFile>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "documents/ProjectFile.h"
#include "documents/ProjectFileSyntax.h"
#include "documents/TextEncoding.h"

namespace quorvane {

namespace {

constexpr qint64 Int16Min = -32768;
constexpr qint64 Int16Max = 32767;
constexpr qint64 Int32Min = -2147483647LL - 1;
constexpr qint64 Int32Max = 2147483647LL;

// Array bounds are 16-bit. Beyond that, the elements that all records of a
// file may declare together are limited by the file's size: a written element
// takes at least 27 bytes of value lines, so a bound that even 8 bytes per
// element cannot cover comes from a damaged file, not a real one. The floor
// lets small hand-made files declare a few spare elements.
constexpr qint64 ElementFloor = 4096;
constexpr qint64 BytesPerElement = 8;

bool Is(QByteArrayView text, QByteArrayView word)
{
    return text.size() == word.size()
           && std::memcmp(text.data(), word.data(), size_t(word.size())) == 0;
}

// The form the writer gives every 16-bit number: an optional minus sign and at
// most five digits. Anything else takes the full parse, which also words the
// error.
bool PlainInteger(QByteArrayView text, qint64& value)
{
    const char* p = text.data();
    qsizetype n = text.size();
    const bool negative = n > 0 && *p == '-';
    if (negative) {
        ++p;
        --n;
    }
    if (n < 1 || n > 5)
        return false;
    qint64 v = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned digit = unsigned(static_cast<unsigned char>(p[i])) - '0';
        if (digit > 9)
            return false;
        v = v * 10 + digit;
    }
    value = negative ? -v : v;
    return true;
}

// A value line split at its first ")". Index is the index when its text is
// plain digits within 16 bits, else -1 and the full parse decides.
struct ValueLine {
    QByteArrayView IndexText;
    qint64 Index = -1;
    QByteArrayView Value;
};

// Works on the file's bytes: a carriage return and ")" are single bytes in
// both encodings a file may use, and only text values are decoded.
class Reader {
public:
    Reader(QByteArrayView bytes, const QString& programFolder)
        : Bytes(bytes), Codec(DetectCodec(bytes)),
          ElementAllowance(std::max(ElementFloor, qint64(bytes.size()) / BytesPerElement)),
          ProgramFolder(programFolder)
    {
        if (Codec == TextCodec::Utf8 && Bytes.startsWith("\xEF\xBB\xBF"))
            Bytes = Bytes.sliced(3);
        Cur = Result.Scenes.data();
    }

    ReadResult Read()
    {
        const char* data = Bytes.data();
        const qsizetype end = Bytes.size();
        qsizetype pos = 0;
        while (pos < end && !Failed) {
            const void* cr = std::memchr(data + pos, '\r', size_t(end - pos));
            const qsizetype stop = cr ? static_cast<const char*>(cr) - data : end;
            ++LineNumber;
            Line(QByteArrayView(data + pos, stop - pos));
            pos = stop + 1;
            if (pos < end && data[pos] == '\n')
                ++pos;
        }
        return std::move(Result);
    }

private:
    enum class Group { Arrow, Tag };

    QByteArrayView Bytes;
    const TextCodec Codec;
    ReadResult Result;
    bool Failed = false;
    // The scene the current record fills: Result.Scenes[CurrentSceneIndex],
    // kept as a pointer so no line looks it up again.
    Scene* Cur = nullptr;
    // ProjectKey::Count: no current key, or one the reader ignores.
    ProjectKey Key = ProjectKey::Count;
    // The last key line that named a key; only a guess at the next one.
    ProjectKey LastKey = ProjectKey::TagToolTip;
    qint64 LineNumber = 0;
    // The scene whose arrow or tag arrays this record has sized; -1 for none.
    int ArrowsSizedFor = -1;
    int TagsSizedFor = -1;
    qint64 ElementsDeclared = 0;
    const qint64 ElementAllowance;
    const QString& ProgramFolder;
    const Scene Fresh;
    // Per scene: whether this read has sized its arrow group (bit 0) or its
    // tag group (bit 1).
    std::vector<quint8> GroupsSized = std::vector<quint8>(1, 0);

    // The last short text of each key, so that the few values that repeat
    // element after element ("Red", "100%", "Right") share one string.
    struct RecentText {
        char Bytes[16];
        qsizetype Size = -1;
        QString Text;
    };
    std::array<RecentText, int(ProjectKey::Count)> Recent;

    QString Decode(QByteArrayView text)
    {
        if (text.isEmpty())
            return QString();
        if (text.size() > qsizetype(sizeof RecentText::Bytes))
            return DecodeText(text, Codec);
        RecentText& recent = Recent[int(Key)];
        if (recent.Size == text.size() && std::memcmp(recent.Bytes, text.data(), text.size()) == 0)
            return recent.Text;
        recent.Text = DecodeText(text, Codec);
        recent.Size = text.size();
        std::memcpy(recent.Bytes, text.data(), text.size());
        return recent.Text;
    }

    QString KeyName() const { return QString(KeyLine(Key)); }

    bool Fail(const QString& reason)
    {
        Result.Error = ReadError{LineNumber, reason};
        Failed = true;
        return false;
    }

    void Line(QByteArrayView line)
    {
        if (line.isEmpty()) {
            // The record ends: its arrays are sized again by the next one.
            Key = ProjectKey::Count;
            ArrowsSizedFor = TagsSizedFor = -1;
            return;
        }
        if (line[0] == '*') {
            // Files from the writer hold the keys in the order of ProjectKey.
            const auto next = ProjectKey((int(LastKey) + 1) % int(ProjectKey::Count));
            const QLatin1StringView expected = KeyLine(next);
            if (Is(line, QByteArrayView(expected.data(), expected.size())))
                Key = next;
            else
                Key = KeyOfLine(line).value_or(ProjectKey::Count);
            if (Key != ProjectKey::Count)
                LastKey = Key;
            return;
        }
        if (Key == ProjectKey::Count)
            return;
        // Indices are written as plain digits; reading them while looking
        // for the ")" spares a second pass over the line.
        ValueLine v;
        const char* p = line.data();
        const qsizetype n = std::min<qsizetype>(line.size(), 6);
        qsizetype i = 0;
        qint64 index = 0;
        for (; i < n; ++i) {
            const unsigned digit = unsigned(static_cast<unsigned char>(p[i])) - '0';
            if (digit > 9)
                break;
            index = index * 10 + digit;
        }
        qsizetype bracket = i;
        if (i > 0 && i < line.size() && p[i] == ')') {
            if (index <= Int16Max)
                v.Index = index;
        } else {
            bracket = line.indexOf(')');
            if (bracket < 0) {
                Fail(QStringLiteral("value line of %1 has no \")\"").arg(KeyName()));
                return;
            }
        }
        v.IndexText = line.first(bracket);
        v.Value = line.sliced(bracket + 1);
        Value(v);
    }

    bool Number(QByteArrayView text, qint64 min, qint64 max, qint64& value, const char* what)
    {
        const NumberStatus status = ParseInteger(text, min, max, value);
        return status == NumberStatus::Ok || FailNumber(status, what);
    }

    // The messages are built out of line, so the checks that lead to them
    // stay small enough to inline into every line's path.
    Q_DECL_COLD_FUNCTION Q_NEVER_INLINE bool FailNumber(NumberStatus status, const char* what)
    {
        if (status == NumberStatus::NotANumber)
            return Fail(QStringLiteral("%1 of %2 is not a number").arg(what, KeyName()));
        return Fail(QStringLiteral("%1 of %2 is out of range").arg(what, KeyName()));
    }

    Q_DECL_COLD_FUNCTION Q_NEVER_INLINE bool FailBeforeBound(Group group)
    {
        return Fail(QStringLiteral("%1 comes before the record's %2")
                        .arg(KeyName(), group == Group::Arrow
                                            ? QStringLiteral("*LargestArraySize")
                                            : QStringLiteral("*LargestTagArraySize")));
    }

    Q_DECL_COLD_FUNCTION Q_NEVER_INLINE bool FailIndexRange()
    {
        return Fail(QStringLiteral("index of %1 is out of range").arg(KeyName()));
    }

    Q_DECL_COLD_FUNCTION Q_NEVER_INLINE bool FailTooLong()
    {
        return Fail(QStringLiteral("value too long for %1 (at most %2 characters)")
                        .arg(KeyName())
                        .arg(MaxTextLength));
    }

    // A value that decodes to more than MaxTextLength characters. Every
    // encoding takes one to three bytes per character (a "~~" two bytes for
    // one carriage return), so only a value of more than MaxTextLength bytes
    // needs decoding to be sure, and one of more than three times as many is
    // refused without it.
    bool TooLongToDecode(QByteArrayView value)
    {
        if (value.size() <= 3 * MaxTextLength)
            return false;
        FailTooLong();
        return true;
    }
    bool TooLong(const QString& text)
    {
        if (text.size() <= MaxTextLength)
            return false;
        FailTooLong();
        return true;
    }

    Q_DECL_COLD_FUNCTION Q_NEVER_INLINE bool FailFlag()
    {
        return Fail(QStringLiteral("value of %1 is not True, False or a number").arg(KeyName()));
    }

    // The index of a value line, within [min, 32767].
    bool Index(const ValueLine& v, qint64 min, qint64& index)
    {
        if (v.Index >= 0) {
            index = v.Index;
            return true;
        }
        return Number(v.IndexText, min, Int16Max, index, "index");
    }

    bool Int16(QByteArrayView value, qint16& field)
    {
        qint64 v = 0;
        if (!(PlainInteger(value, v) && v >= Int16Min && v <= Int16Max)
            && !Number(value, Int16Min, Int16Max, v, "value"))
            return false;
        field = qint16(v);
        return true;
    }

    // Places, sizes and scroll values: a phone photo is wider than 16 bits of
    // twips, so these take any 32-bit value.
    bool Int32(QByteArrayView value, qint32& field)
    {
        qint64 v = 0;
        if (!PlainInteger(value, v) && !Number(value, Int32Min, Int32Max, v, "value"))
            return false;
        field = qint32(v);
        return true;
    }

    bool Flag(QByteArrayView value, bool& field)
    {
        if (Is(value, "True")) {
            field = true;
            return true;
        }
        if (Is(value, "False")) {
            field = false;
            return true;
        }
        const auto flag = ParseFlag(value);
        if (!flag)
            return FailFlag();
        field = *flag;
        return true;
    }

    // Checks the index of an array element: a number within the bound that
    // this record gave the group of the current scene.
    bool Element(const ValueLine& v, Group group, qsizetype size, qsizetype& j)
    {
        qint64 index = 0;
        if (!Index(v, Int16Min, index))
            return false;
        const int sizedFor = group == Group::Arrow ? ArrowsSizedFor : TagsSizedFor;
        if (sizedFor != Result.CurrentSceneIndex)
            return FailBeforeBound(group);
        if (index < 0 || index >= size)
            return FailIndexRange();
        j = qsizetype(index);
        return true;
    }

    void Text(const ValueLine& v, Group group, QList<QString>& array)
    {
        qsizetype j = 0;
        if (Element(v, group, array.size(), j))
            array[j] = Decode(v.Value);
    }

    void Int32Element(const ValueLine& v, Group group, QList<qint32>& array)
    {
        qsizetype j = 0;
        qint32 number = 0;
        if (Element(v, group, array.size(), j) && Int32(v.Value, number))
            array[j] = number;
    }

    void FlagElement(const ValueLine& v, Group group, QList<bool>& array)
    {
        qsizetype j = 0;
        bool flag = false;
        if (Element(v, group, array.size(), j) && Flag(v.Value, flag))
            array[j] = flag;
    }

    bool Bound(QByteArrayView value, int& bound)
    {
        qint64 n = 0;
        if (!Number(value, 0, Int16Max, n, "value"))
            return false;
        ElementsDeclared += n + 1;
        if (ElementsDeclared > ElementAllowance)
            return Fail(
                QStringLiteral("value of %1 is more than the file can hold").arg(KeyName()));
        bound = int(n);
        return true;
    }

    void SceneName(const ValueLine& v)
    {
        qint64 index = 0;
        if (!Index(v, 0, index))
            return;
        // Records come in table order. An index that skips or repeats would
        // leave the scene list and the table out of step.
        if (index != Result.Entries.size()) {
            Fail(QStringLiteral("index of *SceneName is out of order: expected %1")
                     .arg(Result.Entries.size()));
            return;
        }
        // The table starts as one fresh scene and grows by fresh scenes, so
        // a key missing from a record leaves that field fresh. Copies of one
        // fresh scene share its arrays until a bound replaces them, which
        // spares allocating arrays only to drop them.
        if (TooLongToDecode(v.Value))
            return;
        QString name = Decode(v.Value);
        if (TooLong(name))
            return;
        if (index == Result.Scenes.size()) {
            Result.Scenes.append(Fresh);
            GroupsSized.push_back(0);
        }
        Cur = Result.Scenes.data() + index;
        Cur->SceneName = std::move(name);
        Result.Entries.append({Cur->SceneName, false});
        Result.CurrentSceneIndex = qint16(index);
    }

    void CheckBox(const ValueLine& v)
    {
        qint64 index = 0;
        if (!Index(v, Int16Min, index))
            return;
        if (index < 0 || index >= Result.Entries.size()) {
            Fail(QStringLiteral("index of *CheckBox is out of range"));
            return;
        }
        const bool checked = Is(v.Value, "True");
        Result.Entries[index].Checked = checked;
        Result.Scenes[index].CheckBox = checked ? QStringLiteral("True") : QStringLiteral("False");
    }

    static constexpr quint8 ArrowGroup = 1;
    static constexpr quint8 TagGroup = 2;

    // A scene's group is fresh until this read first sizes it: scenes start
    // as fresh copies and take no element before their group is sized. Growing
    // a fresh group gives what re-creating it would, allocating each array
    // once rather than twice.
    bool FirstSizing(quint8 group)
    {
        quint8& sized = GroupsSized[size_t(Result.CurrentSceneIndex)];
        const bool first = !(sized & group);
        sized |= group;
        return first;
    }

    void Value(const ValueLine& v)
    {
        Scene& s = *Cur;
        switch (Key) {
        case ProjectKey::SceneName:
            return SceneName(v);
        case ProjectKey::CheckBox:
            return CheckBox(v);
        case ProjectKey::LargestArraySize: {
            int n = 0;
            if (Bound(v.Value, n)) {
                if (FirstSizing(ArrowGroup))
                    s.SizeArrowArrays(n);
                else
                    s.ResetArrowArrays(n);
                ArrowsSizedFor = Result.CurrentSceneIndex;
            }
            return;
        }
        case ProjectKey::LargestTagArraySize: {
            int m = 0;
            if (Bound(v.Value, m)) {
                if (FirstSizing(TagGroup))
                    s.SizeTagArrays(m);
                else
                    s.ResetTagArrays(m);
                TagsSizedFor = Result.CurrentSceneIndex;
            }
            return;
        }
        case ProjectKey::PicName:
            s.PicName =
                Is(v.Value, "~holder~") ? HolderPicturePath(ProgramFolder) : Decode(v.Value);
            return;
        case ProjectKey::SceneText: {
            if (TooLongToDecode(v.Value))
                return;
            QString text = DecodeLineBreaks(Decode(v.Value));
            if (!TooLong(text))
                s.SceneText = std::move(text);
            return;
        }
        case ProjectKey::Information: {
            if (TooLongToDecode(v.Value))
                return;
            QString text = Decode(v.Value);
            if (TooLong(text))
                return;
            s.Information = std::move(text);
            if (Result.CurrentSceneIndex == 0)
                Result.InfoText = InfoReadText(s.SceneName, s.Information);
            return;
        }
        case ProjectKey::SceneTextFontName:
            return Optional(s.SceneTextFontName, v.Value);
        case ProjectKey::SceneTextFontSize:
            return Optional(s.SceneTextFontSize, v.Value);
        case ProjectKey::SceneTextFontBold:
            return Optional(s.SceneTextFontBold, v.Value);
        case ProjectKey::SceneTextFontItalic:
            return Optional(s.SceneTextFontItalic, v.Value);
        case ProjectKey::SceneTextFontColor:
            return Optional(s.SceneTextFontColor, v.Value);
        case ProjectKey::ZoomBuffer:
            Int16(v.Value, s.ZoomBuffer);
            return;
        case ProjectKey::Image1Left:
            Int32(v.Value, s.Image1Left);
            return;
        case ProjectKey::Image1Top:
            Int32(v.Value, s.Image1Top);
            return;
        case ProjectKey::VertMax:
            Int32(v.Value, s.VertMax);
            return;
        case ProjectKey::VertMin:
            Int32(v.Value, s.VertMin);
            return;
        case ProjectKey::VertChange:
            Int32(v.Value, s.VertChange);
            return;
        case ProjectKey::VertValue:
            Int32(v.Value, s.VertValue);
            return;
        case ProjectKey::HorizMax:
            Int32(v.Value, s.HorizMax);
            return;
        case ProjectKey::HorizMin:
            Int32(v.Value, s.HorizMin);
            return;
        case ProjectKey::HorizChange:
            Int32(v.Value, s.HorizChange);
            return;
        case ProjectKey::HorizValue:
            Int32(v.Value, s.HorizValue);
            return;
        case ProjectKey::ArrowText:
            return Text(v, Group::Arrow, s.ArrowText);
        case ProjectKey::ArrowColorArray:
            return Text(v, Group::Arrow, s.ArrowColorArray);
        case ProjectKey::ArrowSizeArray:
            return Text(v, Group::Arrow, s.ArrowSizeArray);
        case ProjectKey::ArrowDirectionArray:
            return Text(v, Group::Arrow, s.ArrowDirectionArray);
        case ProjectKey::TagVerbage:
            return Text(v, Group::Tag, s.TagVerbage);
        case ProjectKey::TagToolTip:
            return Text(v, Group::Tag, s.TagToolTip);
        case ProjectKey::ArrowVisible:
            return FlagElement(v, Group::Arrow, s.ArrowVisible);
        case ProjectKey::TagVisible:
            return FlagElement(v, Group::Tag, s.TagVisible);
        case ProjectKey::ArrowBlinkingArray: {
            qsizetype j = 0;
            if (!Element(v, Group::Arrow, s.ArrowBlinkingArray.size(), j))
                return;
            // Anything but exactly "True" or "False" leaves the element alone.
            if (Is(v.Value, "True"))
                s.ArrowBlinkingArray[j] = true;
            else if (Is(v.Value, "False"))
                s.ArrowBlinkingArray[j] = false;
            return;
        }
        case ProjectKey::ArrowStartTopArray:
            return Int32Element(v, Group::Arrow, s.ArrowStartTopArray);
        case ProjectKey::ArrowStartLeftArray:
            return Int32Element(v, Group::Arrow, s.ArrowStartLeftArray);
        case ProjectKey::lblTagStartLeft:
            return Int32Element(v, Group::Tag, s.lblTagStartLeft);
        case ProjectKey::lblTagStartTop:
            return Int32Element(v, Group::Tag, s.lblTagStartTop);
        case ProjectKey::Count:
            return;
        }
    }

    // Empty text is how the writer stores an unset value. A font size may come
    // with a decimal comma; it is held with a point.
    void Optional(OptionalValue& field, QByteArrayView value)
    {
        if (value.isEmpty()) {
            field.reset();
            return;
        }
        QString text = Decode(value);
        if (Key == ProjectKey::SceneTextFontSize && IsDecimalNumber(value))
            text.replace(u',', u'.');
        field = std::move(text);
    }
};

}  // namespace

ReadResult ReadProjectFileBytes(const QByteArray& bytes, const QString& programFolder)
{
    return Reader(bytes, programFolder).Read();
}

ReadResult ReadProjectFile(const QString& path, const QString& programFolder)
{
    const FileRead file = ReadRegularFile(path, MaxProjectFileBytes);
    if (!file.Ok()) {
        ReadResult result;
        result.Error = ReadError{0, file.Reason};
        return result;
    }
    return ReadProjectFileBytes(file.Bytes, programFolder);
}

ReadResult ReadProjectForOpen(const QString& path, const QString& programFolder)
{
    ReadResult read = ReadProjectFile(path, programFolder);
    // Opening such a file would let a save replace it with an empty project.
    if (read.Ok() && read.Entries.isEmpty())
        read.Error = ReadError{0, QStringLiteral("the file holds no scenes")};
    return read;
}

}  // namespace quorvane

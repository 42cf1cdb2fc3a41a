#include <QFile>

#include <algorithm>
#include <array>
#include <cstring>

#include "documents/ProjectFile.h"
#include "documents/ProjectFileSyntax.h"
#include "documents/TextEncoding.h"

namespace quorvane
{

namespace
{

constexpr qint64 Int16Min = -32768;
constexpr qint64 Int16Max = 32767;

// Array bounds are 16-bit. Beyond that, the elements that all records of a
// file may declare together are limited by the file's size: a written element
// takes at least 27 bytes of value lines, so a bound that even 8 bytes per
// element cannot cover comes from a damaged file, not a real one. The floor
// lets small hand-made files declare a few spare elements.
constexpr qint64 ElementFloor = 4096;
constexpr qint64 BytesPerElement = 8;

bool Is(QByteArrayView text, const char* word)
{
    const qsizetype n = qsizetype(std::strlen(word));
    return text.size() == n && std::memcmp(text.data(), word, n) == 0;
}

// Works on the file's bytes: a carriage return and ")" are single bytes in
// both encodings a file may use, and only text values are decoded.
class Reader
{
public:
    Reader(QByteArrayView bytes, const QString& programFolder)
        : Bytes(bytes), Codec(DetectCodec(bytes)),
          ElementAllowance(std::max(ElementFloor, qint64(bytes.size()) / BytesPerElement)),
          ProgramFolder(programFolder)
    {
        if (Codec == TextCodec::Utf8 && Bytes.startsWith("\xEF\xBB\xBF"))
            Bytes = Bytes.sliced(3);
    }

    ReadResult Read()
    {
        const char* data = Bytes.data();
        const qsizetype end = Bytes.size();
        qsizetype pos = 0;
        while (pos < end && Result.Ok()) {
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
    std::optional<ProjectKey> Key; // empty: no current key, or one the reader ignores
    qint64 LineNumber = 0;
    // The scene whose arrow or tag arrays this record has sized; -1 for none.
    int ArrowsSizedFor = -1;
    int TagsSizedFor = -1;
    qint64 ElementsDeclared = 0;
    const qint64 ElementAllowance;
    const QString& ProgramFolder;

    Scene& Current() { return Result.Scenes[Result.CurrentSceneIndex]; }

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
        RecentText& recent = Recent[int(*Key)];
        if (recent.Size == text.size() && std::memcmp(recent.Bytes, text.data(), text.size()) == 0)
            return recent.Text;
        recent.Text = DecodeText(text, Codec);
        recent.Size = text.size();
        std::memcpy(recent.Bytes, text.data(), text.size());
        return recent.Text;
    }

    QString KeyName() const { return QString(KeyLine(*Key)); }

    bool Fail(const QString& reason)
    {
        Result.Error = ReadError{LineNumber, reason};
        return false;
    }

    void Line(QByteArrayView line)
    {
        if (line.isEmpty()) {
            // The record ends: its arrays are sized again by the next one.
            Key.reset();
            ArrowsSizedFor = TagsSizedFor = -1;
            return;
        }
        if (line[0] == '*') {
            Key = KeyOfLine(line);
            return;
        }
        if (!Key)
            return;
        const qsizetype bracket = line.indexOf(')');
        if (bracket < 0) {
            Fail(QStringLiteral("value line of %1 has no \")\"").arg(KeyName()));
            return;
        }
        Value(line.first(bracket), line.sliced(bracket + 1));
    }

    bool Number(QByteArrayView text, qint64 min, qint64 max, qint64& value, const char* what)
    {
        switch (ParseInteger(text, min, max, value)) {
        case NumberStatus::Ok:
            return true;
        case NumberStatus::NotANumber:
            return Fail(QStringLiteral("%1 of %2 is not a number").arg(what, KeyName()));
        case NumberStatus::OutOfRange:
            return Fail(QStringLiteral("%1 of %2 is out of range").arg(what, KeyName()));
        }
        return false;
    }

    bool Int16(QByteArrayView value, qint16& field)
    {
        qint64 v = 0;
        if (!Number(value, Int16Min, Int16Max, v, "value"))
            return false;
        field = qint16(v);
        return true;
    }

    bool Flag(QByteArrayView value, bool& field)
    {
        const auto flag = ParseFlag(value);
        if (!flag)
            return Fail(
                QStringLiteral("value of %1 is not True, False or a number").arg(KeyName()));
        field = *flag;
        return true;
    }

    // Checks the index of an array element: a number within the bound that
    // this record gave the group of the current scene.
    bool Element(QByteArrayView indexText, Group group, qsizetype size, qsizetype& j)
    {
        qint64 index = 0;
        if (!Number(indexText, Int16Min, Int16Max, index, "index"))
            return false;
        const int sizedFor = group == Group::Arrow ? ArrowsSizedFor : TagsSizedFor;
        if (sizedFor != Result.CurrentSceneIndex) {
            return Fail(QStringLiteral("%1 comes before the record's %2")
                            .arg(KeyName(), group == Group::Arrow
                                                ? QStringLiteral("*LargestArraySize")
                                                : QStringLiteral("*LargestTagArraySize")));
        }
        if (index < 0 || index >= size)
            return Fail(QStringLiteral("index of %1 is out of range").arg(KeyName()));
        j = qsizetype(index);
        return true;
    }

    template <typename T>
    void Text(QByteArrayView indexText, Group group, QList<T>& array, QByteArrayView value)
    {
        qsizetype j = 0;
        if (Element(indexText, group, array.size(), j))
            array[j] = Decode(value);
    }

    void Int16Element(QByteArrayView indexText, Group group, QList<qint16>& array,
                      QByteArrayView value)
    {
        qsizetype j = 0;
        qint16 v = 0;
        if (Element(indexText, group, array.size(), j) && Int16(value, v))
            array[j] = v;
    }

    void FlagElement(QByteArrayView indexText, Group group, QList<bool>& array,
                     QByteArrayView value)
    {
        qsizetype j = 0;
        bool v = false;
        if (Element(indexText, group, array.size(), j) && Flag(value, v))
            array[j] = v;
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

    void SceneName(QByteArrayView indexText, QByteArrayView value)
    {
        qint64 index = 0;
        if (!Number(indexText, 0, Int16Max, index, "index"))
            return;
        // Records come in table order. An index that skips or repeats would
        // leave the scene list and the table out of step.
        if (index != Result.Entries.size()) {
            Fail(QStringLiteral("index of *SceneName is out of order: expected %1")
                     .arg(Result.Entries.size()));
            return;
        }
        // The table starts as one fresh scene and grows by fresh scenes, so
        // a key missing from a record leaves that field fresh.
        Result.Scenes.resize(index + 1);
        const QString name = Decode(value);
        Result.Scenes[index].SceneName = name;
        Result.Entries.append({name, false});
        Result.CurrentSceneIndex = qint16(index);
    }

    void CheckBox(QByteArrayView indexText, QByteArrayView value)
    {
        qint64 index = 0;
        if (!Number(indexText, Int16Min, Int16Max, index, "index"))
            return;
        if (index < 0 || index >= Result.Entries.size()) {
            Fail(QStringLiteral("index of *CheckBox is out of range"));
            return;
        }
        const bool checked = Is(value, "True");
        Result.Entries[index].Checked = checked;
        Result.Scenes[index].CheckBox = checked ? QStringLiteral("True") : QStringLiteral("False");
    }

    void Value(QByteArrayView indexText, QByteArrayView value)
    {
        Scene& s = Current();
        switch (*Key) {
        case ProjectKey::SceneName:
            return SceneName(indexText, value);
        case ProjectKey::CheckBox:
            return CheckBox(indexText, value);
        case ProjectKey::LargestArraySize: {
            int n = 0;
            if (Bound(value, n)) {
                s.ResetArrowArrays(n);
                ArrowsSizedFor = Result.CurrentSceneIndex;
            }
            return;
        }
        case ProjectKey::LargestTagArraySize: {
            int m = 0;
            if (Bound(value, m)) {
                s.ResetTagArrays(m);
                TagsSizedFor = Result.CurrentSceneIndex;
            }
            return;
        }
        case ProjectKey::PicName:
            s.PicName = Is(value, "~holder~") ? HolderPicturePath(ProgramFolder) : Decode(value);
            return;
        case ProjectKey::SceneText:
            s.SceneText = DecodeLineBreaks(Decode(value));
            return;
        case ProjectKey::Information:
            s.Information = Decode(value);
            if (Result.CurrentSceneIndex == 0)
                Result.InfoText = InfoReadText(s.SceneName, s.Information);
            return;
        case ProjectKey::SceneTextFontName:
            return Optional(s.SceneTextFontName, value);
        case ProjectKey::SceneTextFontSize:
            return Optional(s.SceneTextFontSize, value);
        case ProjectKey::SceneTextFontBold:
            return Optional(s.SceneTextFontBold, value);
        case ProjectKey::SceneTextFontItalic:
            return Optional(s.SceneTextFontItalic, value);
        case ProjectKey::SceneTextFontColor:
            return Optional(s.SceneTextFontColor, value);
        case ProjectKey::ZoomBuffer:
            Int16(value, s.ZoomBuffer);
            return;
        case ProjectKey::Image1Left:
            Int16(value, s.Image1Left);
            return;
        case ProjectKey::Image1Top:
            Int16(value, s.Image1Top);
            return;
        case ProjectKey::VertMax:
            Int16(value, s.VertMax);
            return;
        case ProjectKey::VertMin:
            Int16(value, s.VertMin);
            return;
        case ProjectKey::VertChange:
            Int16(value, s.VertChange);
            return;
        case ProjectKey::VertValue:
            Int16(value, s.VertValue);
            return;
        case ProjectKey::HorizMax:
            Int16(value, s.HorizMax);
            return;
        case ProjectKey::HorizMin:
            Int16(value, s.HorizMin);
            return;
        case ProjectKey::HorizChange:
            Int16(value, s.HorizChange);
            return;
        case ProjectKey::HorizValue: {
            qint64 v = 0;
            if (Number(value, INT32_MIN, INT32_MAX, v, "value"))
                s.HorizValue = qint32(v);
            return;
        }
        case ProjectKey::ArrowText:
            return Text(indexText, Group::Arrow, s.ArrowText, value);
        case ProjectKey::ArrowColorArray:
            return Text(indexText, Group::Arrow, s.ArrowColorArray, value);
        case ProjectKey::ArrowSizeArray:
            return Text(indexText, Group::Arrow, s.ArrowSizeArray, value);
        case ProjectKey::ArrowDirectionArray:
            return Text(indexText, Group::Arrow, s.ArrowDirectionArray, value);
        case ProjectKey::TagVerbage:
            return Text(indexText, Group::Tag, s.TagVerbage, value);
        case ProjectKey::TagToolTip:
            return Text(indexText, Group::Tag, s.TagToolTip, value);
        case ProjectKey::ArrowVisible:
            return FlagElement(indexText, Group::Arrow, s.ArrowVisible, value);
        case ProjectKey::TagVisible:
            return FlagElement(indexText, Group::Tag, s.TagVisible, value);
        case ProjectKey::ArrowBlinkingArray: {
            qsizetype j = 0;
            if (!Element(indexText, Group::Arrow, s.ArrowBlinkingArray.size(), j))
                return;
            // Anything but exactly "True" or "False" leaves the element alone.
            if (Is(value, "True"))
                s.ArrowBlinkingArray[j] = true;
            else if (Is(value, "False"))
                s.ArrowBlinkingArray[j] = false;
            return;
        }
        case ProjectKey::ArrowStartTopArray:
            return Int16Element(indexText, Group::Arrow, s.ArrowStartTopArray, value);
        case ProjectKey::ArrowStartLeftArray:
            return Int16Element(indexText, Group::Arrow, s.ArrowStartLeftArray, value);
        case ProjectKey::lblTagStartLeft:
            return Int16Element(indexText, Group::Tag, s.lblTagStartLeft, value);
        case ProjectKey::lblTagStartTop:
            return Int16Element(indexText, Group::Tag, s.lblTagStartTop, value);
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

} // namespace

ReadResult ReadProjectFileBytes(const QByteArray& bytes, const QString& programFolder)
{
    return Reader(bytes, programFolder).Read();
}

ReadResult ReadProjectFile(const QString& path, const QString& programFolder)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReadResult result;
        result.Error = ReadError{0, file.errorString()};
        return result;
    }
    return ReadProjectFileBytes(file.readAll(), programFolder);
}

} // namespace quorvane

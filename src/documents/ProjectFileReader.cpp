#include <QFile>

#include <algorithm>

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

class Reader
{
public:
    Reader(qsizetype fileSize, const QString& programFolder)
        : ElementAllowance(std::max(ElementFloor, qint64(fileSize) / BytesPerElement)),
          ProgramFolder(programFolder)
    {
    }

    ReadResult Read(QStringView text)
    {
        qsizetype pos = 0;
        const qsizetype end = text.size();
        while (pos < end && Result.Ok()) {
            qsizetype stop = text.indexOf(u'\r', pos);
            if (stop < 0)
                stop = end;
            ++LineNumber;
            Line(text.mid(pos, stop - pos));
            pos = stop + 1;
            if (pos < end && text[pos] == u'\n')
                ++pos;
        }
        return std::move(Result);
    }

private:
    enum class Group { Arrow, Tag };

    ReadResult Result;
    std::optional<ProjectKey> Key; // empty: no current key, or one the reader ignores
    int LineNumber = 0;
    // The scene whose arrow or tag arrays this record has sized; -1 for none.
    int ArrowsSizedFor = -1;
    int TagsSizedFor = -1;
    qint64 ElementsDeclared = 0;
    const qint64 ElementAllowance;
    const QString& ProgramFolder;

    Scene& Current() { return Result.Scenes[Result.CurrentSceneIndex]; }

    QString KeyName() const { return QString(KeyLine(*Key)); }

    bool Fail(const QString& reason)
    {
        Result.Error = ReadError{LineNumber, reason};
        return false;
    }

    void Line(QStringView line)
    {
        if (line.isEmpty()) {
            // The record ends: its arrays are sized again by the next one.
            Key.reset();
            ArrowsSizedFor = TagsSizedFor = -1;
            return;
        }
        if (line[0] == u'*') {
            Key = KeyOfLine(line);
            return;
        }
        if (!Key)
            return;
        const qsizetype bracket = line.indexOf(u')');
        if (bracket < 0) {
            Fail(QStringLiteral("value line of %1 has no \")\"").arg(KeyName()));
            return;
        }
        Value(line.left(bracket), line.mid(bracket + 1));
    }

    bool Number(QStringView text, qint64 min, qint64 max, qint64& value, const char* what)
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

    bool Int16(QStringView value, qint16& field)
    {
        qint64 v = 0;
        if (!Number(value, Int16Min, Int16Max, v, "value"))
            return false;
        field = qint16(v);
        return true;
    }

    bool Flag(QStringView value, bool& field)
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
    bool Element(QStringView indexText, Group group, qsizetype size, qsizetype& j)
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
    void Text(QStringView indexText, Group group, QList<T>& array, QStringView value)
    {
        qsizetype j = 0;
        if (Element(indexText, group, array.size(), j))
            array[j] = value.toString();
    }

    void Int16Element(QStringView indexText, Group group, QList<qint16>& array, QStringView value)
    {
        qsizetype j = 0;
        qint16 v = 0;
        if (Element(indexText, group, array.size(), j) && Int16(value, v))
            array[j] = v;
    }

    void FlagElement(QStringView indexText, Group group, QList<bool>& array, QStringView value)
    {
        qsizetype j = 0;
        bool v = false;
        if (Element(indexText, group, array.size(), j) && Flag(value, v))
            array[j] = v;
    }

    bool Bound(QStringView value, int& bound)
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

    void SceneName(QStringView indexText, QStringView value)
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
        Result.Scenes[index].SceneName = value.toString();
        Result.Entries.append({value.toString(), false});
        Result.CurrentSceneIndex = qint16(index);
    }

    void CheckBox(QStringView indexText, QStringView value)
    {
        qint64 index = 0;
        if (!Number(indexText, Int16Min, Int16Max, index, "index"))
            return;
        if (index < 0 || index >= Result.Entries.size()) {
            Fail(QStringLiteral("index of *CheckBox is out of range"));
            return;
        }
        const bool checked = value == u"True";
        Result.Entries[index].Checked = checked;
        Result.Scenes[index].CheckBox = checked ? QStringLiteral("True") : QStringLiteral("False");
    }

    void Value(QStringView indexText, QStringView value)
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
            s.PicName = value == u"~holder~" ? HolderPicturePath(ProgramFolder) : value.toString();
            return;
        case ProjectKey::SceneText:
            s.SceneText = DecodeLineBreaks(value.toString());
            return;
        case ProjectKey::Information:
            s.Information = value.toString();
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
            if (value == u"True")
                s.ArrowBlinkingArray[j] = true;
            else if (value == u"False")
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
    void Optional(OptionalValue& field, QStringView value)
    {
        if (value.isEmpty()) {
            field.reset();
            return;
        }
        QString text = value.toString();
        if (Key == ProjectKey::SceneTextFontSize && IsDecimalNumber(text))
            text.replace(u',', u'.');
        field = std::move(text);
    }
};

} // namespace

ReadResult ReadProjectFileBytes(const QByteArray& bytes, const QString& programFolder)
{
    const QString text = DecodeProjectText(bytes);
    return Reader(bytes.size(), programFolder).Read(text);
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

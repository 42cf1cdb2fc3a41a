#include <QSaveFile>

#include <algorithm>

#include "documents/ProjectFile.h"
#include "documents/ProjectFileSyntax.h"
#include "documents/TextEncoding.h"

namespace quorvane
{

namespace
{

const QString NewLine = QStringLiteral("\r\n");

class RecordBuilder
{
public:
    explicit RecordBuilder(QString& out) : Out(out) {}

    void Key(ProjectKey key)
    {
        Out += KeyLine(key);
        Out += NewLine;
    }

    void Value(int index, QStringView value)
    {
        Out += QString::number(index);
        Out += u')';
        Out += value;
        Out += NewLine;
    }

    void Number(int index, qint64 number) { Value(index, QString::number(number)); }
    void Optional(int index, const OptionalValue& value)
    {
        Value(index, value ? QStringView(*value) : QStringView());
    }

    void Element(int j, const QString& text) { Value(j, text); }
    void Element(int j, bool flag) { Value(j, flag ? u"True" : u"False"); }
    void Element(int j, qint16 number) { Number(j, number); }

    // One value line per element 0..bound. Elements missing from a short array
    // are written as their empty value, so the group stays readable under the
    // one bound it declares.
    template <typename T> void Array(ProjectKey key, const QList<T>& values, int bound)
    {
        Key(key);
        for (int j = 0; j <= bound; ++j)
            Element(j, j < values.size() ? values[j] : T());
    }

private:
    QString& Out;
};

// The bound a group declares: the largest of its arrays, so no element is
// ever written past the declared bound (the reader would refuse it).
template <typename... Lists> int GroupBound(const Lists&... lists)
{
    return std::max({0, int(lists.size() - 1)...});
}

void AppendRecord(QString& out, const Scene& s, int i, qint16 twipsPerPixelX)
{
    RecordBuilder r(out);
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

    out += NewLine; // the empty line that ends the record
}

} // namespace

QByteArray ProjectFileBytes(SceneTable& scenes, int count, qint16 twipsPerPixelX)
{
    count = std::clamp(count, 0, int(scenes.size()));
    QString text;
    for (int i = 0; i < count; ++i) {
        Scene& scene = scenes[i];
        scene.SceneText = EncodeLineBreaks(scene.SceneText);
        AppendRecord(text, scene, i, twipsPerPixelX);
    }
    return EncodeProjectText(text);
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

} // namespace quorvane

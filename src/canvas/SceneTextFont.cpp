/*
 * Converts the scene's font fields between their stored text and typed values. Reading judges each
 * field by itself, so one that cannot be used stays unset and leaves the others alone. Sizes,
 * colours and numeric flags share one number parser.
 */
#include "canvas/SceneTextFont.h"

#include <cmath>

namespace quorvane {

namespace {

std::optional<double> NumberOfText(const QString& text)
{
    // Files from machines with a decimal comma hold "8,25".
    QString t = text.trimmed();
    // Every comma becomes a point, so "1,234.5" ends up with two and is refused.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

}  // namespace

std::optional<bool> FlagOfText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // "-1" therefore means true and "0,0" false.
    if (const auto v = NumberOfText(t))
        return *v != 0.0;
    return std::nullopt;
}

SceneTextFont ReadSceneTextFont(const Scene& scene)
{
    SceneTextFont f;
    if (scene.SceneTextFontName && !scene.SceneTextFontName->trimmed().isEmpty())
        f.Name = *scene.SceneTextFontName;
    if (scene.SceneTextFontSize) {
        const auto size = NumberOfText(*scene.SceneTextFontSize);
        if (size && *size > 0 && *size <= 2048)
            f.Size = *size;
    }
    if (scene.SceneTextFontBold)
        f.Bold = FlagOfText(*scene.SceneTextFontBold);
    if (scene.SceneTextFontItalic)
        f.Italic = FlagOfText(*scene.SceneTextFontItalic);
    if (scene.SceneTextFontColor) {
        // System colours (high bit set) and values beyond 24 bits are not colours.
        const auto v = NumberOfText(*scene.SceneTextFontColor);
        // The range is tested before the cast, which is undefined for values that do not fit. 255
        // is pure red, as red is the low byte.
        if (v && *v >= 0 && *v <= 0xFFFFFF && *v == std::floor(*v))
            f.Color = quint32(*v);
    }
    return f;
}

void StoreSceneTextFont(Scene& scene, const QString& family, double pointSize, bool bold,
                        bool italic, quint32 bgrColor)
{
    const auto flag = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    scene.SceneTextFontName = family;
    scene.SceneTextFontSize = QString::number(float(pointSize));
    scene.SceneTextFontBold = flag(bold);
    scene.SceneTextFontItalic = flag(italic);
    scene.SceneTextFontColor = QString::number(bgrColor);
}

}  // namespace quorvane

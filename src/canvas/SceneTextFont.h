#pragma once

#include <QString>

#include <optional>

#include "model/Scene.h"

namespace quorvane {

// The scene text's font fields converted for use. An attribute is empty when
// the field is unset or holds a value the text box cannot take; the box then
// keeps what it has.
struct SceneTextFont {
    std::optional<QString> Name;
    std::optional<double> Size;  // points
    std::optional<bool> Bold;
    std::optional<bool> Italic;
    std::optional<quint32> Color;  // 0x00BBGGRR
};

SceneTextFont ReadSceneTextFont(const Scene& scene);

// Stores a font and colour into the scene's font fields, in their text form.
void StoreSceneTextFont(Scene& scene, const QString& family, double pointSize, bool bold,
                        bool italic, quint32 bgrColor);

// "True"/"False" (any case) or a number, non-zero meaning true.
std::optional<bool> FlagOfText(const QString& text);

}  // namespace quorvane

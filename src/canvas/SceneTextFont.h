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

// "True"/"False" (any case) or a number, non-zero meaning true.
std::optional<bool> FlagOfText(const QString& text);

}  // namespace quorvane

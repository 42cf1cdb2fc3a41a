#pragma once

#include <QImage>
#include <QSize>

namespace quorvane::assetgen {

// The picture shown in place of a scene picture that is missing: a quiet slate background with a
// picture sign and the words "No picture".
QImage DrawPlaceholder(QSize size);

}  // namespace quorvane::assetgen

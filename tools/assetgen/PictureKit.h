#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

// Small drawing helpers shared by the sample pictures, to give flat shapes a little of the look of
// a photograph: metal, screws, engraved labels, grain.
namespace quorvane::assetgen {

QFont SansFont(qreal pixelSize, bool bold = false);

// A painted sheet-metal surface lit from above, with faint horizontal brushing.
void FillMetal(QPainter& painter, const QRectF& rect, const QColor& base, qreal radius = 0);

// A soft shadow under a rectangle, as if the part stood a little off its background.
void DropShadow(QPainter& painter, const QRectF& rect, qreal radius, qreal spread);

void DrawScrew(QPainter& painter, QPointF centre, qreal radius, qreal slotDegrees);

// A label plate with centred text.
void DrawLabel(QPainter& painter, const QRectF& rect, const QString& text, qreal pixelSize,
               const QColor& plate, const QColor& ink);

// Darkened corners and fixed-seed grain, so the pictures are the same on every build.
void FinishLikePhoto(QImage& image, quint32 seed);

}  // namespace quorvane::assetgen

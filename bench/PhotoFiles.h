#pragma once
// Photos for the picture benchmarks: 4000 x 3000 JPEGs at quality 90 with the
// detail of a real photo (gradients, shapes and grain), so the decoder works
// as hard as it does on a phone's pictures; and small 1024 x 768 pictures of
// the same kind as the baseline.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include "model/Scene.h"

namespace quorvane::bench {

inline QImage PhotoImage(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    {
        QPainter p(&image);
        QLinearGradient sky(0, 0, size.width(), size.height());
        sky.setColorAt(0, QColor::fromHsv(int(seed * 37 % 360), 120, 230));
        sky.setColorAt(1, QColor::fromHsv(int(seed * 91 % 360), 200, 90));
        p.fillRect(image.rect(), sky);
        p.setRenderHint(QPainter::Antialiasing);
        const int shapes = size.width() * size.height() / 4000;
        for (int i = 0; i < shapes; ++i) {
            p.setPen(QColor::fromRgb(random.generate()));
            p.setBrush(QColor::fromRgba((random.generate() & 0x00ffffff) | 0x90000000));
            const int d = random.bounded(size.width() / 12 + 1);
            p.drawEllipse(random.bounded(size.width()), random.bounded(size.height()), d,
                          d / 2 + 1);
        }
    }
    // Grain: what makes a photo expensive to code.
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < size.width(); x += 2) {
            const quint32 grain = random.generate();
            line[x] ^= grain & 0x0f0f0f;
            line[x + 1] ^= (grain >> 4) & 0x0f0f0f;
        }
    }
    return image;
}

// Writes `count` pictures named <stem>N.jpg into `folder`; returns their paths.
inline QStringList WritePhotos(const QString& folder, const QString& stem, int count, QSize size,
                               quint32 seed)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("%1%2.jpg").arg(stem).arg(i));
        PhotoImage(size, seed + quint32(i)).save(path, "JPEG", 90);
        paths << path;
    }
    return paths;
}

// One scene a picture, each with a few arrows and tags, as authored.
inline SceneTable PhotoScenes(const QStringList& pictures, const QString& label)
{
    SceneTable table;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        Scene s;
        s.SceneName = QStringLiteral("%1 scene %2").arg(label).arg(i);
        s.SceneText = QStringLiteral("Check the fuse box, then the valve.");
        s.PicName = pictures[i];
        s.HorizMax = 7725;
        s.HorizMin = -32767;
        s.HorizChange = 328;
        s.VertMax = 6000;
        s.VertMin = -32767;
        s.VertChange = 328;
        s.ResetArrowArrays(3);
        s.ResetTagArrays(2);
        for (int a = 1; a <= 3; ++a) {
            s.ArrowColorArray[a] = QStringLiteral("Red");
            s.ArrowDirectionArray[a] = QStringLiteral("Right");
            s.ArrowSizeArray[a] = QStringLiteral("100%");
            s.ArrowVisible[a] = true;
            s.ArrowStartLeftArray[a] = qint16(900 * a);
            s.ArrowStartTopArray[a] = qint16(700 * a);
        }
        for (int t = 1; t <= 2; ++t) {
            s.lblTagStartLeft[t] = qint16(1500 * t);
            s.lblTagStartTop[t] = qint16(1200 * t);
            s.TagVisible[t] = true;
            s.TagVerbage[t] = QStringLiteral("tag %1").arg(t);
        }
        table << s;
    }
    return table;
}

}  // namespace quorvane::bench

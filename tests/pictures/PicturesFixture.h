/*
 * Gives picture tests a folder of generated images, a PictureNames file and access to the picture
 * list window. The image helpers return the path they saved to, ready to be passed to WriteList,
 * and ListOnDisk reads the file back for comparison. Manage opens the window through its menu
 * action and runs the test's callback while it is up.
 */
#pragma once

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <functional>

#include "DocumentsFixture.h"
#include "pictures/PictureListController.h"

namespace quorvane::test {

// A started window with the placeholder picture and a few
// pictures in pictures/.
struct PicturesFixture : DocumentsFixture {
    PicturesFixture()
    {
        // QImage::save does not create directories, so pictures/ has to exist before a helper
        // saves into it.
        QDir(Folder.Path()).mkpath(QStringLiteral("pictures"));
        QImage holder(64, 48, QImage::Format_RGB32);
        holder.fill(Qt::lightGray);
        holder.save(Folder.File(QStringLiteral("arrows/holder.jpg")));
    }

    frmPictureList& L() { return *W().Pictures->ListWindow; }

    QString Picture(const QString& name, int width = 40, int height = 30)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = Folder.File(QStringLiteral("pictures/") + name);
        image.save(path);
        return path;
    }

    // A JPEG at quality 90 with a photo's detail: dark gradients, shapes and
    // noise in every pixel, so that it takes a real decoder's time.
    QString Photo(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient sky(0, 0, width, height);
        sky.setColorAt(0, QColor(20, 40, 110));
        sky.setColorAt(1, QColor(90, 20, 30));
        painter.fillRect(image.rect(), sky);
        // The seed depends only on the size, so a repeated run draws the same photo; 400 by 300
        // always seeds with 3100.
        QRandomGenerator random(width * 7 + height);
        for (int i = 0; i < 200; ++i) {
            painter.setBrush(QColor::fromHsv(random.bounded(360), 200, 60 + random.bounded(80)));
            // bounded() excludes its limit, and the + 1 keeps that limit above zero for images
            // under 10 pixels.
            painter.drawEllipse(QPoint(random.bounded(width), random.bounded(height)),
                                random.bounded(width / 10 + 1), random.bounded(height / 10 + 1));
        }
        // Painting has to end before the pixels are changed directly through scanLine.
        painter.end();
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const int n = int(random.bounded(24)) - 12;
                const QRgb p = line[x];
                // Noise runs from -12 to 11. Unclamped, a channel of 5 with noise -12 would wrap
                // from -7 to 249, a bright speck.
                line[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255),
                               qBound(0, qBlue(p) + n, 255));
            }
        }
        const QString path = Folder.File(QStringLiteral("pictures/") + name);
        image.save(path, "JPEG", 90);
        return path;
    }

    // An empty list still writes one CR LF, that is, one blank line.
    void WriteList(const QStringList& lines)
    {
        Folder.Write(QStringLiteral("PictureNames"),
                     (lines.join(QStringLiteral("\r\n")) + "\r\n").toUtf8());
    }

    QStringList ListOnDisk()
    {
        QStringList lines = QString::fromUtf8(Folder.Read(QStringLiteral("PictureNames")))
                                .split(QStringLiteral("\r\n"));
        // The final CR LF leaves an empty last piece, which is no line. Blank lines before it are
        // kept.
        if (lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // Opens Manage Picture List; act runs while it is shown.
    void Manage(std::function<void(frmPictureList&)> act)
    {
        // Queued before the trigger, because the dialog is modal. The cast is unchecked, so the
        // next dialog shown must be the picture list.
        Plat.ModalActions.push_back([act](QDialog& d) { act(static_cast<frmPictureList&>(d)); });
        W().mnuManagePictureList->trigger();
        // An action left in the queue means no dialog took it. A failure here returns from Manage
        // only; the calling test runs on.
        QVERIFY2(Plat.ModalActions.empty(), "the picture list was not shown");
    }

    // A non-null pixmap is enough, so this cannot tell a picture from the placeholder.
    bool PreviewShows() { return !L().Image1->pixmap().isNull(); }
};

}  // namespace quorvane::test

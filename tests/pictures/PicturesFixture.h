#pragma once

#include <QDir>
#include <QImage>

#include <functional>

#include "DocumentsFixture.h"
#include "pictures/PictureListController.h"

namespace quorvane::test {

// A started window with the placeholder picture and a few
// pictures in pictures/.
struct PicturesFixture : DocumentsFixture {
    PicturesFixture()
    {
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

    void WriteList(const QStringList& lines)
    {
        Folder.Write(QStringLiteral("PictureNames"),
                     (lines.join(QStringLiteral("\r\n")) + "\r\n").toUtf8());
    }

    QStringList ListOnDisk()
    {
        QStringList lines = QString::fromUtf8(Folder.Read(QStringLiteral("PictureNames")))
                                .split(QStringLiteral("\r\n"));
        if (lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // Opens Manage Picture List; act runs while it is shown.
    void Manage(std::function<void(frmPictureList&)> act)
    {
        Plat.ModalActions.push_back([act](QDialog& d) { act(static_cast<frmPictureList&>(d)); });
        W().mnuManagePictureList->trigger();
        QVERIFY2(Plat.ModalActions.empty(), "the picture list was not shown");
    }

    bool PreviewShows() { return !L().Image1->pixmap().isNull(); }
};

}  // namespace quorvane::test

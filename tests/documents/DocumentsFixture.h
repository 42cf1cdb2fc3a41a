#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "MainWindowFixture.h"
#include "documents/ProjectFile.h"

namespace quorvane::test {

// A started main window plus small project files written into the program
// folder's zvqs/ (or any sub folder).
struct DocumentsFixture : MainWindowFixture {
    DocumentsFixture() { Start(); }

    frmMain& W() { return *Window; }

    // Writes a project whose scenes carry these names; each scene's
    // Information names its file, so a test can tell the files apart.
    QString Project(const QString& relative, const QStringList& names,
                    const QString& picName = QString())
    {
        SceneTable table;
        for (const QString& name : names) {
            Scene s;
            s.SceneName = name;
            s.PicName = picName;
            s.Information = relative + QLatin1Char(':') + name;
            table << s;
        }
        const QString path = Folder.File(relative);
        QDir().mkpath(QFileInfo(path).path());
        WriteProjectFile(path, table, int(table.size()), 15);
        return path;
    }

    // A small picture in the sample-pictures folder, where the tutorial looks.
    QString SamplePicture(const QString& name)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = Folder.File(QStringLiteral("pictures/sample pictures/") + name);
        image.save(path);
        return path;
    }

    bool Open(const QString& path)
    {
        Plat.OpenFileNames.push_back(path);
        return W().Files->OpenFile();
    }

    QStringList Tabs()
    {
        QStringList t;
        for (int i = 0; i < W().FileTabs->count(); ++i)
            t << W().FileTabs->tabText(i);
        return t;
    }

    QStringList ListNames()
    {
        QStringList n;
        for (int i = 0; i < W().lstSceneNames->count(); ++i)
            n << W().lstSceneNames->item(i)->text();
        return n;
    }

    QStringList TableNames()
    {
        QStringList n;
        for (const Scene& s : W().CurrentScenes)
            n << s.SceneName;
        return n;
    }

    // Chooses a scene as a click in the list does.
    void Choose(int row)
    {
        W().lstSceneNames->setCurrentRow(row);
        W().SceneList->Choose(1);
    }

    void ClickTab(int index) { W().FileTabs->setCurrentIndex(index); }

    QStringList SwapFiles()
    {
        return QDir(Folder.Path()).entryList({QStringLiteral("*_temp.bak")}, QDir::Files);
    }
};

}  // namespace quorvane::test

#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "BenchPlatform.h"
#include "LargeProject.h"
#include "documents/FilesController.h"
#include "documents/ProjectFile.h"
#include "ui/frmMain.h"

namespace quorvane {

// The editor on a scratch program folder, with a 2,000-scene file open in a
// tab of its own for each name ("a" opens a.zvq), the last one active.
struct LargeProjectWindow {
    QTemporaryDir Home;
    std::unique_ptr<BenchPlatform> Plat;
    std::unique_ptr<frmMain> Window;

    explicit LargeProjectWindow(const QStringList& names)
    {
        QDir(Home.path()).mkpath(QStringLiteral("arrows"));
        QFile::copy(QStringLiteral(QUORVANE_BUILT_HOME "/arrows/red right arrow.ico"),
                    Home.filePath(QStringLiteral("arrows/red right arrow.ico")));
        QFile links(Home.filePath(QStringLiteral("URLNames.txt")));
        links.open(QIODevice::WriteOnly);
        links.close();
        Plat = std::make_unique<BenchPlatform>(Home.path());
        Window = std::make_unique<frmMain>(*Plat);
        for (const QString& name : names) {
            const SceneTable t = LargeProject(name);
            const QString path = Home.filePath(name + QStringLiteral(".zvq"));
            WriteProjectFile(path, t, int(t.size()), 15);
            Plat->FileToChoose = path;
            Window->Files->OpenFile();
        }
    }
};

}  // namespace quorvane

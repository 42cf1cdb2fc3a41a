#pragma once

#include <QStringList>

#include "MainWindowFixture.h"
#include "documents/ProjectFile.h"

namespace quorvane::test {

// A viewer over a program folder holding plant.zvq with the given scenes.
struct ViewerFixture : MainWindowFixture {
    explicit ViewerFixture(const QStringList& names = {"Intro", "Pump Room", "Valves"})
    {
        SceneTable t;
        for (const QString& n : names) {
            Scene s;
            s.SceneName = n;
            t << s;
        }
        Plant = Folder.File("plant.zvq");
        WriteProjectFile(Plant, t, int(t.size()), 15);
    }
    frmMain& Viewer(const QString& rest = QString()) { return Start(Plant + rest); }
    QString Plant;
};

}  // namespace quorvane::test

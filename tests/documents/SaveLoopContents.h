#pragma once

// The two versions a save-loop child writes in turn, built alike by the child
// and by the test that checks what a kill left behind.
#include <QByteArray>
#include <QList>
#include <QStringList>

#include "documents/ProjectFile.h"
#include "shell/WebLinks.h"

namespace quorvane::test {

// A project of about a MB: each write takes long enough that a kill lands in it.
inline SceneTable SaveLoopProject(char version)
{
    SceneTable table;
    for (int i = 0; i < 500; ++i) {
        Scene s;
        s.SceneName = QStringLiteral("scene %1 %2").arg(i).arg(QLatin1Char(version));
        s.PicName = QStringLiteral("/pictures/p%1.jpg").arg(i);
        s.Information = QString(1500, QLatin1Char(version));
        table << s;
    }
    return table;
}

inline QStringList SaveLoopPictures(char version)
{
    QStringList paths;
    for (int i = 0; i < 10000; ++i)
        paths << QStringLiteral("/pictures/%1/picture %2.jpg").arg(QLatin1Char(version)).arg(i);
    return paths;
}

// Links, and lines past what the menus take, which a write puts back.
inline QList<WebLink> SaveLoopLinks(char version)
{
    QList<WebLink> links;
    for (int i = 0; i < MaxWebLinks; ++i)
        links << WebLink{QStringLiteral("https://%1.example/%2").arg(QLatin1Char(version)).arg(i),
                         i % 3 != 0};
    return links;
}
inline QByteArray SaveLoopLinkRest(char version)
{
    QByteArray rest;
    for (int i = 0; i < 10000; ++i)
        rest += "https://" + QByteArray(1, version) + ".example/more/" + QByteArray::number(i)
                + ",True\r\n";
    return rest;
}

}  // namespace quorvane::test

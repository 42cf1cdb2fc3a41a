/*
 * Builds scene tables from arithmetic alone, with nothing random, so each run works on the same
 * data. LargeProject fills every scene with texts from Words, which can also be used by itself for
 * tables of another shape.
 */
#pragma once

// The large project the benchmarks work on.
#include <QString>

#include "model/Scene.h"

namespace quorvane {

constexpr int SceneCount = 2000;

// Steps through the list by 7, which shares no factor with 12, so all twelve words come up before
// one repeats. It stops at the first word that reaches the length: Words(1, 10) gives "the open
// fuse ", 14 characters with the closing space. From a length of 64 on, the text holds every word.
// The seed must not be negative.
inline QString Words(int seed, int length)
{
    static const char* words[] = {"check", "the",  "main", "fuse",  "panel", "valve",
                                  "turn",  "left", "open", "cover", "first", "then"};
    QString text;
    for (int i = 0; text.size() < length; ++i)
        text += QLatin1String(words[(seed + i * 7) % 12]) + QLatin1Char(' ');
    return text;
}

// 2,000 scenes of 40 arrows and 20 tags, texts of a few hundred characters.
inline SceneTable LargeProject(const QString& label)
{
    SceneTable table;
    for (int i = 0; i < SceneCount; ++i) {
        Scene s;
        s.SceneName = QStringLiteral("%1 scene %2").arg(label).arg(i);
        s.SceneText = Words(i, 200) + QStringLiteral("\r\n") + Words(i + 1, 100);
        s.Information = Words(i + 2, 300);
        s.CheckBox = QStringLiteral("False");
        s.HorizMax = 5600;
        s.HorizMin = -8655;
        s.VertMax = 4200;
        s.VertMin = -6255;
        s.ResetArrowArrays(40);
        for (int j = 1; j <= 40; ++j) {
            s.ArrowVisible[j] = true;
            s.ArrowSizeArray[j] = QStringLiteral("100%");
            s.ArrowColorArray[j] = QStringLiteral("Red");
            s.ArrowDirectionArray[j] = QStringLiteral("Right");
            // The largest position, 40 * 150 = 6000, is well within a qint16.
            s.ArrowStartLeftArray[j] = qint16(j * 150);
            s.ArrowStartTopArray[j] = qint16(j * 100);
            s.ArrowText[j] = Words(j, 20);
        }
        s.ResetTagArrays(20);
        for (int j = 1; j <= 20; ++j) {
            s.TagVisible[j] = true;
            s.TagVerbage[j] = Words(j, 10);
            s.lblTagStartLeft[j] = qint16(j * 300);
            s.lblTagStartTop[j] = qint16(j * 200);
        }
        table << s;
    }
    return table;
}

}  // namespace quorvane

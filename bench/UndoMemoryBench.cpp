// The memory of 200 undo steps on a 2,000-scene project, beside the memory of
// the scene table itself: the bytes the stacks count against their limit and
// the growth of the resident memory while the steps were made.
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>

#include "model/SceneTableEdits.h"
#include "undo/UndoStacks.h"

using namespace quorvane;

namespace {

// Fills a table with 2,000 synthetic scenes, sums their bytes, then edits the table 200 times and
// pushes a step for each edit onto undo stack 0. Resident memory is sampled before the first edit
// and after the last, so the growth leaves out building the table. Every edit changes the shared
// AppState table, so later steps start from what earlier ones left.
long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The status line reads like "VmRSS:   5120 kB": mid(6) drops the label, trimming drops the
    // padding, and the first word left is 5120. Without such a line the result is -1.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

Scene Typical(int i)
{
    Scene s;
    s.SceneName = QStringLiteral("Scene %1").arg(i);
    s.PicName = QStringLiteral("/plant/pictures/panel %1.jpg").arg(i);
    s.SceneText = QStringLiteral("Check the pressure before opening valve %1.").arg(i);
    // Built anew on each call, so every scene holds its own 400 characters instead of sharing one
    // buffer.
    s.Information = QString(400, QLatin1Char('i'));
    for (int a = 0; a < 6; ++a) {
        s.ArrowVisible << true;
        s.ArrowColorArray << QStringLiteral("Red");
        s.ArrowBlinkingArray << false;
        s.ArrowDirectionArray << QStringLiteral("Right");
        s.ArrowStartTopArray << qint16(100 * a);
        s.ArrowStartLeftArray << qint16(50 * a);
        s.ArrowSizeArray << QStringLiteral("100%");
        s.ArrowText << QStringLiteral("arrow %1").arg(a);
    }
    for (int t = 0; t < 3; ++t) {
        s.TagVisible << true;
        s.lblTagStartLeft << qint16(20 * t);
        s.lblTagStartTop << qint16(30 * t);
        s.TagVerbage << QStringLiteral("tag %1").arg(t);
        s.TagToolTip << QString();
    }
    return s;
}

}  // namespace

int main()
{
    AppState state;
    state.CurrentScenes.clear();
    for (int i = 0; i < 2000; ++i)
        state.CurrentScenes << Typical(i);
    qsizetype tableBytes = 0;
    for (const Scene& s : state.CurrentScenes)
        tableBytes += SceneBytes(s);

    FileUndoStacks stacks;
    StepTarget target{&state, {}, stacks.Suspended()};
    // The fixed seed makes each run touch the same scenes.
    QRandomGenerator random(7);
    const long before = ResidentKb();
    for (int n = 0; n < 200; ++n) {
        QList<int> touched;
        // True for n = 49, 99, 149 and 199, the four relocations the summary line names.
        if (n % 50 == 49) {
            for (int i = 0; i < 2000; ++i)  // a relocation touches every scene
                touched << i;
        } else {
            touched << random.bounded(2000);
        }
        QList<RecordChange> changes;
        for (int i : touched) {
            // The old record has to be taken before s is edited, and After only once the edit is
            // done.
            RecordChange c{i, state.CurrentScenes[i], {}};
            Scene& s = state.CurrentScenes[i];
            if (touched.size() > 1)
                s.PicName = QStringLiteral("/moved/") + s.PicName.section(QLatin1Char('/'), -1);
            else
                s.ArrowStartTopArray[1 + random.bounded(6)] = qint16(random.bounded(5000));
            c.After = s;
            changes << c;
        }
        stacks.Push(0, std::make_unique<ChangeScenesStep>(target, QStringLiteral("Edit"), changes,
                                                          touched.first()));
    }
    const long after = ResidentKb();
    std::printf("2,000 scenes: the table counts %.1f MB\n", tableBytes / 1048576.0);
    std::printf("200 steps (4 of them relocations of every scene): counted %.1f MB, "
                "resident growth %.1f MB\n",
                stacks.Bytes(0) / 1048576.0, (after - before) / 1024.0);
    return 0;
}

#include <QTest>

#include "DocumentsFixture.h"
#include "TestRegistry.h"

using namespace quorvane;
using namespace quorvane::test;

// The scene list is a view of the table: it is filled from the table, and a
// save counts the table's scenes, whatever the list holds.
class SceneListTest : public QObject {
    Q_OBJECT
private slots:
    void theListShowsTheTable()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/pump.zvq", {"p0", "p1", "p2"}));
        w.CurrentScenes[1].SceneName = QStringLiteral("renamed");
        w.CurrentScenes[1].CheckBox = QStringLiteral("True");
        w.CurrentScenes[2].CheckBox = QString();  // never stored: reads as unchecked
        w.CurrentScenes.append(w.CurrentScenes[0]);
        w.CurrentScenes[3].SceneName = QStringLiteral("p3");

        w.FillSceneList();
        QCOMPARE(f.ListNames(), (QStringList{"p0", "renamed", "p2", "p3"}));
        const QList<Qt::CheckState> marks{Qt::Unchecked, Qt::Checked, Qt::Unchecked, Qt::Unchecked};
        for (int i = 0; i < marks.size(); ++i) {
            QCOMPARE(w.lstSceneNames->item(i)->checkState(), marks[i]);
            QVERIFY(w.lstSceneNames->item(i)->flags() & Qt::ItemIsUserCheckable);
        }
        QCOMPARE(w.lblCount->text(), QStringLiteral("(4)"));
    }

    void aSaveCountsTheTableNotTheList()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        const QString pump = f.Project("zvqs/pump.zvq", {"p0", "p1", "p2"});
        f.Open(pump);
        delete w.lstSceneNames->takeItem(2);  // the list no longer says how many there are
        w.mnuSaveProject->trigger();
        QCOMPARE(ReadProjectFile(pump, f.Folder.Path()).Entries.size(), 3);
    }
};

QUORVANE_TEST(SceneListTest)
#include "SceneListTest.moc"

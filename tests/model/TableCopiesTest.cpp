/*
 * Checks how scene tables move between a session and its tab slots: storing the current scenes
 * into a slot, loading a slot's saved table as the revert copy, and shifting later slots down by
 * one. Each test works on a local AppState and compares whole tables or array sizes. No window is
 * built, so the app-less runner is enough.
 */
#include <QTest>

#include "model/AppState.h"

using namespace quorvane;

class TableCopiesTest : public QObject {
    Q_OBJECT

    static SceneTable Named(const QString& name, int count = 1)
    {
        // Scene names are the prefix plus an index, so Named("cur", 2) holds "cur0" and "cur1".
        // Distinct prefixes give unequal tables, which the comparisons depend on.
        SceneTable t;
        for (int i = 0; i < count; ++i) {
            Scene s;
            s.SceneName = name + QString::number(i);
            t << s;
        }
        return t;
    }

    static QList<SceneTable> SavedCopies(const AppState& st)
    {
        QList<SceneTable> copies;
        for (const ProjectDocument& doc : st.Documents)
            copies << doc.Saved;
        return copies;
    }

private slots:
    void freshSceneHasOneElementPerArray()
    {
        const Scene s = FreshScene();
        QCOMPARE(s.ArrowBound(), 0);
        QCOMPARE(s.TagBound(), 0);
        QCOMPARE(s.ArrowText.size(), 1);
        QCOMPARE(s.TagToolTip.size(), 1);
        QVERIFY(!s.SceneTextFontName.has_value());
        AppState st;
        QCOMPARE(st.CurrentScenes.size(), 1);
        QCOMPARE(st.OpenFilePaths.size(), 1);
    }

    void storeCopiesIntoTheActiveSlotUnlessSwap_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("dialogFile");
        QTest::addColumn<QString>("slotPath");
        QTest::addColumn<bool>("copied");
        QTest::newRow("project file, slot 0") << 0 << "/p/a.zvq"
                                              << "/p/a.zvq" << true;
        QTest::newRow("swap file") << 2 << "/h/a_temp.bak"
                                   << "/p/a.zvq" << false;
        // This row and the next differ in nothing but the slot: the same swap path stops the copy
        // for slot 5 and not for slot 4.
        QTest::newRow("slot 5 with a swap path") << 5 << "/p/a.zvq"
                                                 << "/h/x_temp.bak" << false;
        QTest::newRow("slot 4 with a swap path") << 4 << "/p/a.zvq"
                                                 << "/h/x_temp.bak" << true;
    }
    void storeCopiesIntoTheActiveSlotUnlessSwap()
    {
        QFETCH(int, slot);
        QFETCH(QString, dialogFile);
        QFETCH(QString, slotPath);
        QFETCH(bool, copied);
        AppState st;
        st.CurrentScenes = Named(QStringLiteral("cur"), 2);
        st.DialogFileName = dialogFile;
        st.OpenFilePaths = QStringList(10, QString());
        st.OpenFilePaths[slot] = slotPath;
        StoreTabSavedScenes(st, slot);
        // Two named scenes cannot equal an untouched slot, so false here really means that nothing
        // was copied.
        QCOMPARE(st.Documents[size_t(slot)].Saved == st.CurrentScenes, copied);
    }

    void copiesAreDeep()
    {
        AppState st;
        st.CurrentScenes = Named(QStringLiteral("a"));
        // Two elements make index 1 valid for the write that follows the store.
        st.CurrentScenes[0].ResetArrowArrays(2);
        StoreTabSavedScenes(st, 1);
        st.CurrentScenes[0].ArrowText[1] = QStringLiteral("changed");
        QCOMPARE(st.Documents[1].Saved[0].ArrowText[1], QString());
        LoadRevertFromTab(st, 1);
        QCOMPARE(st.RevertScenes, st.Documents[1].Saved);
    }

    void shiftMovesLaterSlotsDown()
    {
        AppState st;
        for (int k = 0; k < TabSlotCount; ++k)
            st.Documents[size_t(k)].Saved = Named(QStringLiteral("slot%1-").arg(k));
        const auto before = SavedCopies(st);
        ShiftTabSavedScenes(st, 2);
        QCOMPARE(st.Documents[0].Saved, before[0]);
        QCOMPARE(st.Documents[1].Saved, before[1]);
        // Slot j takes the old table of slot j + 1. Slot 9 has no successor and keeps its own, so
        // 8 and 9 end up equal.
        for (int j = 2; j <= 8; ++j)
            QCOMPARE(st.Documents[size_t(j)].Saved, before[j + 1]);
        QCOMPARE(st.Documents[9].Saved, before[9]);
        QCOMPARE(st.Documents[8].Saved, st.Documents[9].Saved);

        const auto again = SavedCopies(st);
        // From the last slot there is nothing left to move.
        ShiftTabSavedScenes(st, 9);
        QCOMPARE(SavedCopies(st), again);
    }
};

QTEST_APPLESS_MAIN(TableCopiesTest)
#include "TableCopiesTest.moc"

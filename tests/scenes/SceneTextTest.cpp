#include <QTest>

#include "DocumentsFixture.h"
#include "TestRegistry.h"

using namespace quorvane;
using namespace quorvane::test;

class SceneTextTest : public QObject {
    Q_OBJECT
private slots:
    void typedTextAndFontAreStoredAndSaved()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        const QString pump = f.Project("zvqs/pump.zvq", {"p0", "p1"});
        f.Open(pump);
        w.txtOperatorMsg->setPlainText(QStringLiteral("line one\nline two"));
        QCOMPARE(w.CurrentScenes[0].SceneText, QStringLiteral("line one\r\nline two"));

        QFont serif(QStringLiteral("DejaVu Serif"));
        serif.setPointSizeF(14.5);
        serif.setBold(true);
        f.Plat.Fonts = {serif, std::nullopt};
        w.mnuShowFonts->trigger();
        w.mnuShowFonts->trigger();  // cancelled: nothing changes
        f.Plat.Colors = {QColor(0x12, 0x34, 0x56)};
        w.mnuTextColor->trigger();
        const Scene& s = w.CurrentScenes[0];
        QCOMPARE(s.SceneTextFontName.value_or(""), QStringLiteral("DejaVu Serif"));
        QCOMPARE(s.SceneTextFontSize.value_or(""), QStringLiteral("14.5"));
        QCOMPARE(s.SceneTextFontBold.value_or(""), QStringLiteral("True"));
        QCOMPARE(s.SceneTextFontItalic.value_or(""), QStringLiteral("False"));
        QCOMPARE(s.SceneTextFontColor.value_or(""), QString::number(0x563412));
        QCOMPARE(s.SceneText, QStringLiteral("line one\r\nline two"));

        w.mnuSaveProject->trigger();
        QVERIFY(f.Folder.Read("zvqs/pump.zvq").contains("0)line one~~\nline two\r\n"));
        const ReadResult back = ReadProjectFile(pump, f.Folder.Path());
        QCOMPARE(back.Scenes[0].SceneText, QStringLiteral("line one\r\nline two"));
        QCOMPARE(back.Scenes[0].SceneTextFontColor.value_or(""), QString::number(0x563412));

        // Another scene whose text is empty shows in the font just chosen.
        f.Choose(1);
        QCOMPARE(w.txtOperatorMsg->font().family(), QStringLiteral("DejaVu Serif"));
        f.Choose(0);
        QCOMPARE(w.txtOperatorMsg->toPlainText(), QStringLiteral("line one\nline two"));
    }

    void informationIsEditedInThePanel_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("two lines") << "a\nb"
                                   << "a~~\nb";
        QTest::newRow("pasted title line goes") << "TITLE: p0\nkept"
                                                << "kept";
        QTest::newRow("title without a break loses two characters") << "TITLE: abc"
                                                                    << "TLE: abc";
        QTest::newRow("title with only a break leaves nothing") << "TITLE: x\n"
                                                                << "";
        QTest::newRow("typed tildes stay") << "x~~y"
                                           << "x~~y";
    }
    void informationIsEditedInThePanel()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/pump.zvq", {"p0"}));
        w.CurrentScenes[0].Information = QStringLiteral("old~~\ntext");
        w.mnuInformation->trigger();
        QVERIFY(!w.frmSceneSave->isHidden() && !w.cmdUpdate->isHidden());
        QCOMPARE(w.txtSceneSave->toPlainText(), QStringLiteral("old\ntext"));
        QCOMPARE(w.lblSceneName->text(), QStringLiteral("TITLE: p0"));
        QVERIFY(!w.lstSceneNames->isEnabled());
        // Enter in the panel starts a new line; it does not press Update.
        QTest::keyClick(w.txtSceneSave, Qt::Key_Return);
        QVERIFY(!w.frmSceneSave->isHidden());

        w.txtSceneSave->setPlainText(typed);
        w.cmdUpdate->click();
        QCOMPARE(w.CurrentScenes[0].Information, stored);
        QVERIFY(w.frmSceneSave->isHidden());
        QVERIFY(w.lstSceneNames->isEnabled());
        QCOMPARE(w.txtInfoRead->toPlainText(), QStringLiteral("TITLE: p0\n") + typed);
    }

    void cancelLeavesInformationAsItWas()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/pump.zvq", {"p0"}));
        const QString before = w.txtInfoRead->toPlainText();
        w.mnuInformation->trigger();
        w.txtSceneSave->setPlainText(QStringLiteral("never stored"));
        w.cmdCancel->click();
        QCOMPARE(w.CurrentScenes[0].Information, QStringLiteral("zvqs/pump.zvq:p0"));
        QCOMPARE(w.txtInfoRead->toPlainText(), before);
    }
};

QUORVANE_TEST(SceneTextTest)
#include "SceneTextTest.moc"

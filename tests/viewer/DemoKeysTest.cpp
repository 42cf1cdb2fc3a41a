/*
 * Sends key presses to a running demo of three scenes and checks which scene is shown afterwards
 * and which step buttons are enabled. Each case builds its own viewer from a command line and
 * finishes the start before a key is sent. A second test switches the same window to the editor,
 * where the keys must no longer step.
 */
#include <QTest>

#include "TestRegistry.h"
#include "ViewerFixture.h"
#include "viewer/DemoKeys.h"
#include "viewer/ViewerController.h"

using namespace quorvane;
using namespace quorvane::test;

// The operator steps a demo from the keyboard as through a slide show.
class DemoKeysTest : public QObject {
    Q_OBJECT
private slots:
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("shown");
        QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 0 << 1;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << 1 << 2;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 0 << 1;
        // The keypad flag is ignored, whereas Shift below turns the same key into no step.
        QTest::newRow("keypad Right") << int(Qt::Key_Right) << int(Qt::KeypadModifier) << 0 << 1;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 2 << 1;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << 1 << 0;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << 2 << 1;
        // Stepping stops at either end and does not wrap round.
        QTest::newRow("Right at the last stays") << int(Qt::Key_Right) << 0 << 2 << 2;
        QTest::newRow("Left at the first stays") << int(Qt::Key_Left) << 0 << 0 << 0;
        QTest::newRow("Shift+Right is no step")
            << int(Qt::Key_Right) << int(Qt::ShiftModifier) << 0 << 0;
        QTest::newRow("Down is no step") << int(Qt::Key_Down) << 0 << 1 << 1;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, from);
        QFETCH(int, shown);
        ViewerFixture f;
        const QStringList names{"Intro", "Pump Room", "Valves"};
        // The scene's name is the second field and DEMO the seventh, so the demo opens at the
        // row's scene.
        frmMain& w = f.Viewer("," + names[from] + ",,,,,DEMO");
        w.Viewing->FinishStart();
        QCOMPARE(int(w.CurrentSceneIndex), from);
        // Wherever the focus is: on the other button, Space must not press it.
        QPushButton* other = shown < from ? w.cmdDemoForward : w.cmdDemoBack;
        // A disabled button takes no keys, so the window gets them instead. Page Down from 1 goes
        // to the enabled Back button; Right from 0 goes to the window, because Back is disabled
        // there.
        QWidget* target = other->isEnabled() ? static_cast<QWidget*>(other) : &w;
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(int(w.CurrentSceneIndex), shown);
        QCOMPARE(w.cmdDemoBack->isEnabled(), shown > 0);
        QCOMPARE(w.cmdDemoForward->isEnabled(), shown < 2);
    }

    // In the editor the operator's mode key brings up, the keys are the
    // controls' own: Backspace edits the scene text.
    void theEditorKeepsItsKeys()
    {
        ViewerFixture f;
        frmMain& w = f.Viewer(",pump room,,,,,DEMO");
        w.Viewing->FinishStart();
        w.Viewing->EnterEditorMode();
        w.txtOperatorMsg->setFocus();
        w.txtOperatorMsg->setPlainText(QStringLiteral("ab"));
        // setPlainText leaves the cursor at the start, where Backspace would delete nothing.
        w.txtOperatorMsg->moveCursor(QTextCursor::End);
        QTest::keyClick(w.txtOperatorMsg, Qt::Key_Backspace);
        QCOMPARE(w.txtOperatorMsg->toPlainText(), QStringLiteral("a"));
        // As a demo step, Backspace would have gone from scene 1 to 0.
        QCOMPARE(w.CurrentSceneIndex, qint16(1));
    }
};

QUORVANE_TEST(DemoKeysTest)
#include "DemoKeysTest.moc"

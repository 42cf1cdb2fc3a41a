/*
 * Checks the scene naming rules, the message shown when they are broken, and the search for the
 * next checked entry. SceneNameIsValid, SceneNameRulesMessage and FindNextChecked are called
 * directly with plain values, so no window, project or fixture is needed. Two tests are driven by
 * tables, where a new case is one more row.
 */
#include <QTest>

#include "TestRegistry.h"
#include "scenes/SceneNames.h"

using namespace quorvane;

class SceneNamesTest : public QObject {
    Q_OBJECT
private slots:
    // The rows are judged against the present names "Alpha" and "Pump room". Names are compared
    // with case, so "alpha" is free while "Alpha" is taken.
    void rules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("other case of a present name") << QStringLiteral("alpha") << true;
        QTest::newRow("a present name") << QStringLiteral("Alpha") << false;
        QTest::newRow("present name with a space") << QStringLiteral("Pump room") << false;
        QTest::newRow("digit first") << QStringLiteral("3rd view") << true;
        QTest::newRow("lowest digit") << QStringLiteral("0") << true;
        QTest::newRow("capital Z first") << QStringLiteral("Zebra") << true;
        QTest::newRow("small z first") << QStringLiteral("z") << true;
        QTest::newRow("space first") << QStringLiteral(" Beta") << false;
        QTest::newRow("hyphen first") << QStringLiteral("-Beta") << false;
        QTest::newRow("underscore first") << QStringLiteral("_Beta") << false;
        // Only the plain letters A to Z and a to z and the digits 0 to 9 may come first. A Unicode
        // letter or digit test would wrongly accept this row and the fullwidth digit; later in the
        // name such characters are allowed.
        QTest::newRow("accented letter first") << QStringLiteral("\u00C9tape") << false;
        QTest::newRow("emoji first") << QStringLiteral("\U0001F600 face") << false;
        QTest::newRow("fullwidth digit first") << QStringLiteral("\uFF11st") << false;
        QTest::newRow("accented letter later") << QStringLiteral("Caf\u00E9") << true;
        QTest::newRow("emoji later") << QStringLiteral("Face \U0001F600") << true;
        QTest::newRow("comma inside") << QStringLiteral("Valve,2") << false;
        QTest::newRow("comma at the end") << QStringLiteral("Valve,") << false;
        QTest::newRow("fullwidth comma is no comma") << QStringLiteral("Valve\uFF0C2") << true;
        QTest::newRow("ten thousand characters") << QString(10000, u'x') << true;
        // 10000 characters again, with the comma as the very last, so the search has to cover the
        // whole name.
        QTest::newRow("ten thousand characters, comma last") << QString(9999, u'x') + u',' << false;
    }
    void rules()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        const QStringList present{QStringLiteral("Alpha"), QStringLiteral("Pump room")};
        QCOMPARE(SceneNameIsValid(name, present), valid);
    }

    void uniquenessIsCheckedFirstAgainstEveryName()
    {
        // The rename case: the scene's own present name is among the names.
        QVERIFY(!SceneNameIsValid(QStringLiteral("B"), {QStringLiteral("A"), QStringLiteral("B")}));
        QVERIFY(SceneNameIsValid(QStringLiteral("B"), {}));
    }

    // The line break is passed in by the caller. SceneOperationsTest holds the same wording in
    // RulesMessage, so a change of text has to be made in both places.
    void rulesMessageIsExact()
    {
        QCOMPARE(SceneNameRulesMessage(QStringLiteral("\r\n")),
                 QStringLiteral(
                     "One or more of the following scene name rules has been violated:\r\n"
                     "\r\n"
                     "1. Scene names must be unique.\r\n"
                     "2. Scene names must start with a numerical or alpabetical character.\r\n"
                     "3. Scene names cannot contain a comma in the name.\r\n"
                     "\r\n"
                     "Try another name."));
    }

    // Positions count from 0; -1 means nothing selected as input and nothing found as result.
    void findNextChecked_data()
    {
        QTest::addColumn<QList<bool>>("checked");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("target");
        QList<bool> twoAndSeven(10, false);
        twoAndSeven[2] = twoAndSeven[7] = true;
        QList<bool> onlySeven(10, false);
        onlySeven[7] = true;
        // From 7 the search looks at 8 and 9, goes on at 0 and stops at 2.
        QTest::newRow("wraps to the top") << twoAndSeven << 7 << 2;
        QTest::newRow("next below") << twoAndSeven << 2 << 7;
        QTest::newRow("from between") << twoAndSeven << 4 << 7;
        // The selected entry is never its own target, even after a full turn.
        QTest::newRow("only the selected is checked") << onlySeven << 7 << -1;
        QTest::newRow("nothing selected tries the first") << twoAndSeven << -1 << 2;
        QTest::newRow("nothing checked") << QList<bool>(5, false) << 1 << -1;
        QTest::newRow("empty list") << QList<bool>() << -1 << -1;
        QTest::newRow("last selected, first checked") << QList<bool>{true, false, false} << 2 << 0;
    }
    void findNextChecked()
    {
        QFETCH(QList<bool>, checked);
        QFETCH(int, selected);
        QFETCH(int, target);
        QCOMPARE(FindNextChecked(checked, selected), target);
    }
};

QUORVANE_TEST(SceneNamesTest)
#include "SceneNamesTest.moc"

#include <QTest>

#include "TestRegistry.h"
#include "viewer/CommandLine.h"

using namespace quorvane;

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void split_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("file only") << "plant.zvq" << QStringList{"plant.zvq"};
        QTest::newRow("spaces kept") << "plant.zvq, small" << QStringList{"plant.zvq", " small"};
        QTest::newRow("empty fields") << "a,,,ONTOP" << QStringList{"a", "", "", "ONTOP"};
        QTest::newRow("past eight dropped")
            << "1,2,3,4,5,6,7,8,9,10" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
        QTest::newRow("quote is text") << "\"a b\".zvq" << QStringList{"\"a b\".zvq"};
    }
    void split()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(SplitCommandLine(line), fields);
    }

    void keywords()
    {
        const QStringList f{"x", "small", " SMALL", "OnTop"};
        QVERIFY(IsKeyword(f, 1, "SMALL"));
        QVERIFY(!IsKeyword(f, 2, "SMALL"));
        QVERIFY(IsKeyword(f, 3, "ONTOP"));
        QVERIFY(!IsKeyword(f, 9, "ONTOP"));
        QVERIFY(LaunchKindOf("demo") == LaunchKind::Demo);
        QVERIFY(LaunchKindOf("Locator") == LaunchKind::Locator);
        QVERIFY(LaunchKindOf(" demo") == LaunchKind::Plain);
    }

    void timeOutTicks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("ticks");  // -1: not accepted
        QTest::newRow("30") << "30" << 31;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("-5") << "-5" << 4;
        QTest::newRow("2.7") << "2.7" << 3;
        QTest::newRow("-1.5") << "-1.5" << 0;
        QTest::newRow("largest") << "32766" << 32767;
        QTest::newRow("too large") << "32767" << -1;
        QTest::newRow("not a number") << "soon" << -1;
        QTest::newRow("exponent") << "1e3" << -1;
        QTest::newRow("spaces") << " 5" << -1;
    }
    void timeOutTicks()
    {
        QFETCH(QString, field);
        QFETCH(int, ticks);
        const auto t = TimeOutTicksOf(field);
        if (ticks < 0)
            QVERIFY(!t);
        else
            QCOMPARE(int(*t), ticks);
    }
};

QUORVANE_TEST(CommandLineTest)
#include "CommandLineTest.moc"

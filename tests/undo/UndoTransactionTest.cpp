#include <QTest>

#include "TestRegistry.h"
#include "undo/UndoTransaction.h"

using namespace quorvane;

class UndoTransactionTest : public QObject {
    Q_OBJECT
private slots:
    // However deep commands nest, the outermost one settles once before and
    // commits once after, under its own name.
    void nestedTransactionsJoinTheOuterOne_data()
    {
        QTest::addColumn<QStringList>("names");  // outermost first
        QTest::newRow("one command") << QStringList{"Add Arrow"};
        QTest::newRow("a paste inside Add New Scene")
            << QStringList{"Add New Scene", "Paste Scene from Buffer"};
        QTest::newRow("a check mark inside a search inside a command")
            << QStringList{"Search Scene Information", "", "Check Mark"};
        QTest::newRow("a drag, named after what it moved") << QStringList{""};
    }
    void nestedTransactionsJoinTheOuterOne()
    {
        QFETCH(QStringList, names);
        QStringList calls;
        UndoTransactions all([&] { calls << "settle"; },
                             [&](const QString& name) { calls << "commit " + name; });
        {
            std::vector<std::unique_ptr<UndoTransaction>> open;
            for (const QString& name : names) {
                open.push_back(std::make_unique<UndoTransaction>(all, name));
                QVERIFY(all.IsOpen());
                QCOMPARE(all.Name(), names.first());
                QCOMPARE(calls, QStringList{"settle"});
            }
            while (!open.empty()) {
                open.pop_back();
                if (!open.empty())
                    QCOMPARE(calls, QStringList{"settle"});
            }
        }
        QCOMPARE(calls, (QStringList{"settle", "commit " + names.first()}));
        QVERIFY(!all.IsOpen());
    }

    // A commit that runs code opening a transaction starts a new one; a
    // close without an open changes nothing.
    void aCommitMayRunAnotherCommand()
    {
        QStringList calls;
        UndoTransactions* self = nullptr;
        UndoTransactions all([&] { calls << "settle"; },
                             [&](const QString& name) {
                                 calls << "commit " + name;
                                 if (name == QLatin1String("first"))
                                     UndoTransaction second(*self, QStringLiteral("second"));
                             });
        self = &all;
        all.Close();
        QVERIFY(calls.isEmpty());
        {
            UndoTransaction first(all, QStringLiteral("first"));
        }
        QCOMPARE(calls, (QStringList{"settle", "commit first", "settle", "commit second"}));
        QVERIFY(!all.IsOpen());
    }
};

QUORVANE_TEST(UndoTransactionTest)
#include "UndoTransactionTest.moc"

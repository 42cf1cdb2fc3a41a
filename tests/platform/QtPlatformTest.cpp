/*
 * Checks the Qt platform layer in two ways: file dialog filters made of "description|patterns"
 * pairs are turned into Qt's own filter text, and the program folder comes from an environment
 * variable or, without it, from the application's directory. The filter cases are a table of input
 * and expected text, run one row at a time.
 */
#include <QTest>

#include "TestRegistry.h"
#include "canvas/PictureFiles.h"
#include "platform/QtPlatform.h"

using namespace quorvane;

class QtPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void fileFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        QTest::newRow("patterns in the description are not doubled")
            << "Pictures (*.bmp, *.jpg)|*.bmp; *.jpg"
            << "Pictures (*.bmp *.jpg)";
        QTest::newRow("the picture dialogs' filter")
            << PictureFileFilter << "Pictures (*.bmp *.dib *.jpg *.jpeg *.jpe *.jfif *.png *.ico)";
        QTest::newRow("projects") << "zvq Files|*.zvq"
                                  << "zvq Files (*.zvq)";
        QTest::newRow("two pairs") << "A|*.a|B|*.b;*.c"
                                   << "A (*.a);;B (*.b *.c)";
        // With no bar in it there is nothing to convert, so the text passes through unchanged.
        QTest::newRow("already Qt's form") << "zvq Files (*.zvq)"
                                           << "zvq Files (*.zvq)";
    }
    void fileFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(QtFileFilter(filter), qt);
    }

    void programFolderFollowsTheEnvironment()
    {
        QtPlatform p;
        qputenv("QUORVANE_HOME", "/tmp/some home/");
        QCOMPARE(p.ProgramFolder(), QStringLiteral("/tmp/some home"));
        // The variable belongs to the whole process, so it is removed here. The same object must
        // then answer differently, so the folder cannot be remembered from the first call.
        qunsetenv("QUORVANE_HOME");
        QCOMPARE(p.ProgramFolder(), QCoreApplication::applicationDirPath());
    }
};

QUORVANE_TEST(QtPlatformTest)
#include "QtPlatformTest.moc"

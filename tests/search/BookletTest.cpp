#include <QDir>
#include <QMenuBar>
#include <QTest>

#include "DocumentsFixture.h"
#include "PdfText.h"
#include "TestRegistry.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// The built tutorial, its sample pictures and the arrow icons, copied into the test's folder.
struct TutorialFixture : DocumentsFixture {
    TutorialFixture()
    {
        const QDir built(QStringLiteral(QUORVANE_BUILT_HOME));
        for (const char* sub : {"zvqs/sample zvqs", "pictures/sample pictures", "arrows"}) {
            const QString from = built.filePath(QString::fromLatin1(sub));
            QDir().mkpath(Folder.File(QString::fromLatin1(sub)));
            for (const QString& name : QDir(from).entryList(QDir::Files))
                QFile::copy(from + "/" + name, Folder.File(QString::fromLatin1(sub) + "/" + name));
        }
        Tutorial = Folder.File("zvqs/sample zvqs/tutor.zvq");
    }
    QStringList FolderFiles() { return QDir(Folder.Path()).entryList(QDir::Files); }
    QString Tutorial;
};

}  // namespace

class BookletTest : public QObject {
    Q_OBJECT
private slots:
    void tutorialBookletHasAPagePerScene()
    {
        TutorialFixture f;
        QVERIFY(f.Open(f.Tutorial));
        frmMain& w = f.W();
        QVERIFY(w.CurrentScenes.size() > 1);
        f.Choose(1);
        const QString pdf = f.Folder.File("tutor.pdf");
        f.Plat.SaveFileNames.push_back(f.Folder.File("tutor"));  // ".pdf" is added
        w.mnuExportBooklet->trigger();
        QVERIFY(f.Plat.Messages.isEmpty());
        QCOMPARE(PdfPageCount(pdf), int(w.CurrentScenes.size()));
        const QString text = PdfText(pdf);
        const QStringList pages = text.split(QLatin1Char('\f'));
        for (qsizetype i = 0; i < w.CurrentScenes.size(); ++i)
            QVERIFY2(pages[i].contains(w.CurrentScenes[i].SceneName.left(20)),
                     qPrintable(w.CurrentScenes[i].SceneName));
        // The scene shown before stays shown.
        QCOMPARE(w.CurrentSceneIndex, qint16(1));
        QCOMPARE(w.lstSceneNames->currentRow(), 1);
    }

    void cancelLeavesNoFile()
    {
        TutorialFixture f;
        QVERIFY(f.Open(f.Tutorial));
        const QStringList before = f.FolderFiles();
        const QString pdf = f.Folder.File("tutor.pdf");
        int asked = 0;
        const auto result = f.W().WriteBooklet(pdf, [&](int done, int) {
            ++asked;
            return done < 2;
        });
        QCOMPARE(result.Outcome, frmMain::BookletResult::Cancelled);
        QCOMPARE(asked, 3);
        QCOMPARE(f.FolderFiles(), before);
    }

    void anUnwritablePlaceIsReported()
    {
        DocumentsFixture f;
        f.Open(f.Project("zvqs/plant.zvq", {"Intro", "Pump"}));
        f.Folder.Write("old.pdf", "kept");
        // A file stands where the folder should be.
        f.Plat.SaveFileNames.push_back(f.Folder.File("URLNames.txt/booklet.pdf"));
        f.Plat.Answers.push_back(Platform::Answer::Ok);
        f.W().mnuExportBooklet->trigger();
        QCOMPARE(f.Plat.Messages.size(), 1);
        QVERIFY2(f.Plat.Messages[0].startsWith("The booklet could not be written to "),
                 qPrintable(f.Plat.Messages[0]));
        // An existing booklet is replaced whole or not at all.
        QCOMPARE(f.Folder.Read("old.pdf"), QByteArray("kept"));
    }

    void aMegabyteOfInformationStaysOnItsPage()
    {
        DocumentsFixture f;
        QVERIFY(f.Open(f.Project("zvqs/big.zvq", {"Big", "Next"})));
        // Longer than a file may bring: made in memory, as a paste could.
        f.W().CurrentScenes[0].Information = QString(1024 * 1024, QLatin1Char('x'));
        const QString pdf = f.Folder.File("big.pdf");
        QCOMPARE(f.W().WriteBooklet(pdf).Outcome, frmMain::BookletResult::Written);
        QCOMPARE(PdfPageCount(pdf), 2);
    }

    void availableOnlyWithAFileAndNeverInTheViewer()
    {
        DocumentsFixture f;
        QVERIFY(!f.W().mnuExportBooklet->isEnabled());
        f.Open(f.Project("zvqs/plant.zvq", {"Intro"}));
        QVERIFY(f.W().mnuExportBooklet->isEnabled());
        f.W().mnuSearchScenes->trigger();  // the panel open: nothing else runs
        QVERIFY(!f.W().mnuExportBooklet->isEnabled());

        MainWindowFixture v;
        SceneTable t(1);
        t[0].SceneName = "Intro";
        WriteProjectFile(v.Folder.File("plant.zvq"), t, 1, 15);
        frmMain& viewer = v.Start(v.Folder.File("plant.zvq"));
        QVERIFY(!viewer.mnuExportBooklet->isVisible());
    }
};
QUORVANE_TEST(BookletTest)
#include "BookletTest.moc"

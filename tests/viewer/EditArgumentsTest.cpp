#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include "MainWindowFixture.h"
#include "TestRegistry.h"
#include "documents/ProjectFile.h"
#include "viewer/CommandLine.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

QByteArray ReadBytes(const QByteArray& name)
{
    QByteArray bytes;
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    char buffer[4096];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    if (fd >= 0)
        ::close(fd);
    return bytes;
}

}  // namespace

// The desktop's "--edit" arguments are the system's bytes, decoded as the
// viewer's command line is.
class EditArgumentsTest : public QObject {
    Q_OBJECT
private slots:
    // A Latin-1 file name (not UTF-8) opens in the editor, and Save File
    // writes back into that very file.
    void aLatin1FileNameOpensAndSavesBack()
    {
        MainWindowFixture f;
        SceneTable t{Scene{}};
        t[0].SceneName = QStringLiteral("Only scene");
        const QByteArray name = QFile::encodeName(f.Folder.Path()) + "/caf\xe9.zvq";
        const QByteArray bytes = ProjectFileBytes(t, 1, 15);
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(fd);

        const Launch launch = LaunchOfArguments({QByteArray(EditOption), name});
        QVERIFY(launch.Edit);
        QCOMPARE(launch.Files.size(), 1);
        frmMain& w = f.Start();
        w.Files->OpenForEditing(launch.Files);
        QVERIFY2(f.Plat.Messages.isEmpty(), qPrintable(f.Plat.Messages.join('\n')));
        QCOMPARE(w.lstSceneNames->count(), 1);
        QVERIFY(w.mnuSaveProject->isEnabled());
        // Open File then starts in the file's own folder.
        QCOMPARE(w.OpenDialogFolder, f.Folder.Path());

        w.CurrentScenes[0].Information = QStringLiteral("saved back");
        QVERIFY(w.Files->SaveFile());
        const ReadResult saved = ReadProjectFileBytes(ReadBytes(name), f.Folder.Path());
        QVERIFY(saved.Ok());
        QCOMPARE(saved.Scenes.value(0).Information, QStringLiteral("saved back"));
        ::unlink(name.constData());  // a name the temporary folder cannot remove
    }
};

QUORVANE_TEST(EditArgumentsTest)
#include "EditArgumentsTest.moc"

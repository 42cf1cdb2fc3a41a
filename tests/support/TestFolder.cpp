/*
 * Gives each test a disposable program folder on disk, reached by paths relative to its root, and
 * makes odd files for tests of readers. The folder goes with its TestFolder, so a program started
 * with ProgramEnvironment must finish before that object dies.
 */
#include "TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvane::test {

TestFolder::TestFolder(Content content)
{
    if (content == Empty)
        return;
    QDir(Dir.path()).mkpath(QStringLiteral("zvqs/sample zvqs"));
    QDir(Dir.path()).mkpath(QStringLiteral("pictures/sample pictures"));
    Write(QStringLiteral("URLNames.txt"), QByteArray());
    // A real icon, so that anything that loads it sees a picture.
    QImage icon(32, 32, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is saved.
    icon.fill(Qt::red);
    QDir(Dir.path()).mkpath(QStringLiteral("arrows"));
    icon.save(File(QStringLiteral("arrows/red right arrow.ico")), "ICO");
}

void TestFolder::Write(const QString& relative, const QByteArray& bytes) const
{
    const QString path = File(relative);
    // Opening a file for writing does not create its parent folders. An existing file is
    // truncated, so a second Write replaces the content.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TestFolder::Read(const QString& relative) const
{
    QFile f(File(relative));
    // A file that cannot be opened reads the same as an empty one; Exists tells a missing file
    // apart.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QProcessEnvironment TestFolder::ProgramEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUORVANE_HOME"), Path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

bool TestFolder::Exists(const QString& relative) const
{
    return QFileInfo::exists(File(relative));
}

void AddOddFileRows(const QString& hugeReason)
{
    QTest::addColumn<int>("odd");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << int(OddFile::Fifo) << QStringLiteral("not a regular file");
    QTest::newRow("link to /dev/zero")
        << int(OddFile::LinkToDevZero) << QStringLiteral("not a regular file");
    QTest::newRow("2 GB sparse file") << int(OddFile::HugeSparse) << hugeReason;
}

bool MakeOddFile(const QString& path, OddFile odd)
{
    const QByteArray name = QFile::encodeName(path);
    // mkfifo and symlink fail when the name is taken. Removing a link removes the link, not its
    // target.
    QFile::remove(path);
    switch (odd) {
    case OddFile::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case OddFile::LinkToDevZero:
        return ::symlink("/dev/zero", name.constData()) == 0;
    case OddFile::HugeSparse: {
        QFile file(path);
        // 2LL << 30 is 2,147,483,648, one more than a 32-bit int holds, hence the LL. Resizing
        // sets the length without writing the data.
        return file.open(QIODevice::WriteOnly) && file.resize(2LL << 30);
    }
    }
    return false;
}

}  // namespace quorvane::test

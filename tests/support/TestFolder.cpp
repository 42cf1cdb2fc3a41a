#include "TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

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
    icon.fill(Qt::red);
    QDir(Dir.path()).mkpath(QStringLiteral("arrows"));
    icon.save(File(QStringLiteral("arrows/red right arrow.ico")), "ICO");
}

void TestFolder::Write(const QString& relative, const QByteArray& bytes) const
{
    const QString path = File(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TestFolder::Read(const QString& relative) const
{
    QFile f(File(relative));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool TestFolder::Exists(const QString& relative) const
{
    return QFileInfo::exists(File(relative));
}

}  // namespace quorvane::test

// Writes one file through the safe write and says how it went, so that a test
// can run the write under limits it must not set on itself (a file-size limit).
//   safe_write_probe raw <path> <bytes>      that many bytes
//   safe_write_probe project <path> <bytes>  a project padded to at least that size
#include <QByteArray>
#include <QString>

#include <cstdio>

#include "documents/ProjectFile.h"
#include "documents/SafeFiles.h"

using namespace quorvane;

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const QByteArray kind = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);
    const qsizetype size = QByteArray(argv[3]).toLongLong();
    QString reason;
    if (kind == "raw") {
        reason = WriteFileSafely(path, QByteArray(size, 'n'));
    } else if (kind == "project") {
        SceneTable table{Scene{}};
        table[0].SceneName = QStringLiteral("probe");
        table[0].Information = QString(size, QLatin1Char('i'));
        const WriteResult written = WriteProjectFile(path, table, 1, 15);
        reason = written.Ok ? QString() : written.Reason;
        if (!written.Ok && reason.isEmpty())
            reason = QStringLiteral("failed without a reason");
    } else {
        return 2;
    }
    std::printf("%s\n", reason.toLocal8Bit().constData());
    return reason.isEmpty() ? 0 : 1;
}

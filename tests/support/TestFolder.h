#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace quorvane::test {

// A temporary program folder. By default it holds what start-up needs: an
// empty URLNames.txt, the arrow folder with its red right arrow, zvqs/.
class TestFolder {
public:
    enum Content { Complete, Empty };
    explicit TestFolder(Content content = Complete);

    QString Path() const { return Dir.path(); }
    QString File(const QString& relative) const { return Dir.filePath(relative); }
    void Write(const QString& relative, const QByteArray& bytes) const;
    QByteArray Read(const QString& relative) const;
    bool Exists(const QString& relative) const;

private:
    QTemporaryDir Dir;
};

}  // namespace quorvane::test

#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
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
    // The environment of a run of the real program on this folder, drawn offscreen.
    QProcessEnvironment ProgramEnvironment() const;

private:
    QTemporaryDir Dir;
};

// What may stand where a file is expected; every reader refuses each at once.
enum class OddFile { Fifo, LinkToDevZero, HugeSparse };

// The three as data rows: columns "odd" (int of OddFile) and "reason", the
// huge file's reason naming the reader's cap.
void AddOddFileRows(const QString& hugeReason);
// Makes the odd file at path; false when it could not be made.
bool MakeOddFile(const QString& path, OddFile odd);

}  // namespace quorvane::test

#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace quorvane {

// The swap files of this run. A name belongs to the run from the moment a tab
// gets it: the file is created then, empty and exclusively, so no other run
// on the same program folder can take the same name. The run remembers what
// it last wrote into each file and reads back only those bytes, and at a
// normal end it deletes its own files and only those.
//
// Writes go one at a time. One may run on a worker thread (a crash copy);
// every other use of the files waits for it first, so a later write of the
// run itself always lands last.
class SwapFiles : public QObject {
public:
    explicit SwapFiles(QString programFolder);
    ~SwapFiles() override;  // waits for a write in flight; deletes nothing

    // A swap name of its own for a tab of projectPath: the first of
    // "<base>_temp.bak", "<base>_2_temp.bak", ... that is not in namesInUse
    // and that no file holds yet, created empty. When the folder takes no
    // new file the name is given unreserved, and its first write claims it.
    QString Reserve(const QString& projectPath, const QStringList& namesInUse);
    bool Owns(const QString& name) const { return Files.contains(name); }
    QStringList Names() const { return Files.keys(); }
    QString PathOf(const QString& name) const { return Folder + QLatin1Char('/') + name; }

    // Replaces the file with bytes through the safe write. Empty when written,
    // else why not; a name another run holds is never written.
    QString Write(const QString& name, const QByteArray& bytes);
    // The same on a worker thread, with the bytes made there by `make`; a file
    // that holds those bytes already is not written again. A write asked for
    // while one runs waits its turn; of the writes waiting for one file only
    // the last is kept.
    void WriteInBackground(const QString& name, std::function<QByteArray()> make);

    enum class Found { Ours, Missing, NotOurs };
    // The bytes of a swap file as this run last wrote them. Missing when
    // there is no file or it holds no bytes (a name never written); NotOurs,
    // with the bytes left unread, when it holds anything else than what this
    // run wrote.
    Found Read(const QString& name, QByteArray& bytes, QString& reason);

    // Deletes a file of this run.
    void Remove(const QString& name);
    // Lets go of a name whose file another program has written: never
    // written, read or deleted by this run again.
    void Disown(const QString& name);
    // A normal end of the run: every swap file it made goes.
    void RemoveAll();

    // Waits for the write in flight, then makes the waiting ones here.
    void Settle();
    // Told of a name let go because a background write found another
    // program's file there (called on this object's thread).
    std::function<void(const QString&)> Disowned;
    // The reason the last background write failed; empty when it was written.
    QString LastBackgroundFailure() const { return BackgroundFailure; }

private:
    struct Job;
    struct Fingerprint {
        qsizetype Size = 0;
        size_t Hash1 = 0, Hash2 = 0;
        bool operator==(const Fingerprint&) const = default;
    };
    Fingerprint FingerprintOf(const QByteArray& bytes) const;
    int Claim(const QString& name);  // creates the file exclusively: 0, or the errno
    void Start(const QString& name, std::function<QByteArray()> make);
    void Finish(int id);

    QString Folder;
    size_t Seed1 = 0, Seed2 = 0;  // per run: no other writer can aim at our fingerprints
    // Every name this run holds, with what it last wrote there (none: never written).
    QHash<QString, std::optional<Fingerprint>> Files;

    std::unique_ptr<QThread> Worker;
    std::shared_ptr<Job> Running;
    int RunningId = 0;
    QList<std::pair<QString, std::function<QByteArray()>>> Waiting;
    void DropWaiting(const QString& name);
    QString BackgroundFailure;
};

}  // namespace quorvane

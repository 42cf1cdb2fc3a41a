/*
 * Keeps a table of the swap names this run holds, each paired with a seeded fingerprint of the
 * bytes last written there, and lets that table decide which files it may read, overwrite in the
 * background or delete. Names enter through an exclusive create, either when reserved or at the
 * first direct write. Background writes pass through one worker and a queue: starting a job copies
 * what it needs, the worker touches only that copy, and finishing it updates the table and starts
 * the next. The table and queue have no lock, so they belong to the owner's thread.
 */
#include "documents/SwapFiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "documents/OpenFiles.h"
#include "documents/SafeFiles.h"

namespace quorvane {

// Shared by the owner and the worker without a lock: the owner fills the inputs before the thread
// starts and reads the results only after waiting for it.
struct SwapFiles::Job {
    QString Name, Path;
    std::function<QByteArray()> Make;
    std::optional<Fingerprint> Known;
    // Filled in by the worker.
    std::optional<Fingerprint> Wrote;
    QString Failure;
    bool NotOurs = false;
};

SwapFiles::SwapFiles(QString programFolder) : Folder(std::move(programFolder))
{
    Seed1 = size_t(QRandomGenerator::system()->generate64());
    Seed2 = size_t(QRandomGenerator::system()->generate64());
}

SwapFiles::~SwapFiles()
{
    // Emptied first, or settling would run every queued write before destruction could go on.
    Waiting.clear();
    Settle();
}

SwapFiles::Fingerprint SwapFiles::FingerprintOf(const QByteArray& bytes) const
{
    // The worker repeats this formula with copied seeds; if the two differed, the run would take
    // its own files for foreign ones.
    return {bytes.size(), qHashBits(bytes.constData(), size_t(bytes.size()), Seed1),
            qHashBits(bytes.constData(), size_t(bytes.size()), Seed2)};
}

int SwapFiles::Claim(const QString& name)
{
    const QByteArray path = QFile::encodeName(PathOf(name));
    int fd;
    do
        fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    ::close(fd);
    Files.insert(name, std::nullopt);
    return 0;
}

QString SwapFiles::Reserve(const QString& projectPath, const QStringList& namesInUse)
{
    QStringList taken = namesInUse;
    // Each name refused joins the names taken, so the next try is another one.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString name = SwapFileNameFor(projectPath, taken);
        taken << name;
        // A held name whose file has vanished could be created again, giving two tabs one name.
        if (Owns(name))
            continue;
        // Taken when anything stands there: another run's file, a kept one, a link.
        const int error = Claim(name);
        if (error == 0)
            return name;
        // Errors other than EEXIST, such as a read-only folder, would meet the next name too. The
        // name returned is not in the table yet.
        if (error != EEXIST)
            return name;  // the folder takes no new file now
    }
    return QString();
}

QString SwapFiles::Write(const QString& name, const QByteArray& bytes)
{
    DropWaiting(name);
    Settle();
    // Asked after settling, because a job that just finished may have disowned the name.
    if (!Owns(name)) {
        if (const int error = Claim(name))
            return error == EEXIST ? QStringLiteral("the name is held by another run")
                                   : QString::fromLocal8Bit(std::strerror(error));
    }
    const QString failure = WriteFileSafely(PathOf(name), bytes, LinkHandling::ReplaceLink);
    if (failure.isEmpty())
        Files[name] = FingerprintOf(bytes);
    return failure;
}

void SwapFiles::WriteInBackground(const QString& name, std::function<QByteArray()> make)
{
    if (Worker) {
        DropWaiting(name);
        Waiting.append({name, std::move(make)});
        return;
    }
    Start(name, std::move(make));
}

void SwapFiles::Start(const QString& name, std::function<QByteArray()> make)
{
    if (!Owns(name))
        return;  // never written in the background: a name not ours is the caller's to claim
    auto job = std::make_shared<Job>();
    job->Name = name;
    job->Path = PathOf(name);
    job->Make = std::move(make);
    job->Known = Files.value(name);
    const size_t seed1 = Seed1, seed2 = Seed2;
    Running = job;
    Worker.reset(QThread::create([job, seed1, seed2] {
        const QByteArray bytes = job->Make();
        const Fingerprint print{bytes.size(),
                                qHashBits(bytes.constData(), size_t(bytes.size()), seed1),
                                qHashBits(bytes.constData(), size_t(bytes.size()), seed2)};
        // What stands there must be what this run last wrote (nothing, for a
        // name never written): a file another program put in its place is
        // left to it. A file gone, or a link to nothing, is written anew.
        const FileRead there = ReadRegularFile(job->Path, MaxProjectFileBytes);
        if (there.Failed != FileRead::Failure::Missing) {
            const Fingerprint found{
                there.Bytes.size(),
                qHashBits(there.Bytes.constData(), size_t(there.Bytes.size()), seed1),
                qHashBits(there.Bytes.constData(), size_t(there.Bytes.size()), seed2)};
            // With nothing written yet, only the empty file left by the claim passes: 0 bytes is
            // ours, 12 bytes is not. A read that failed for a reason other than a missing file is
            // not ours either.
            const bool ours =
                there.Ok() && (job->Known ? found == *job->Known : there.Bytes.isEmpty());
            if (!ours) {
                job->NotOurs = true;
                job->Failure = QStringLiteral("written by another program");
                return;
            }
            if (found == print) {
                job->Wrote = print;
                return;
            }
        }
        job->Failure = WriteFileSafely(job->Path, bytes, LinkHandling::ReplaceLink);
        if (job->Failure.isEmpty())
            job->Wrote = print;
    }));
    // The finished notice is queued to the owner's thread, so job 1's may arrive once job 2 runs;
    // the differing id makes it harmless.
    const int id = ++RunningId;
    connect(Worker.get(), &QThread::finished, this, [this, id] { Finish(id); });
    Worker->start(QThread::LowPriority);
}

void SwapFiles::Finish(int id)
{
    // A finish already taken by Settle, or an earlier job's late notice.
    if (!Worker || id != RunningId)
        return;
    // The signal comes shortly before the thread really ends, and destroying a running QThread
    // aborts the program.
    Worker->wait();
    if (Running->Wrote && Owns(Running->Name))
        Files[Running->Name] = Running->Wrote;
    const bool disowned = Running->NotOurs && Files.remove(Running->Name);
    const QString name = Running->Name;
    BackgroundFailure = Running->Failure;
    Worker.reset();
    Running.reset();
    // A loop, since a waiting name that was just disowned starts no worker and would otherwise
    // stall the queue.
    while (!Worker && !Waiting.isEmpty()) {
        auto [next, make] = Waiting.takeFirst();
        Start(next, std::move(make));
    }
    // Called last, with the job cleared and the table updated, so the handler may use this object
    // again.
    if (disowned && Disowned)
        Disowned(name);
}

void SwapFiles::DropWaiting(const QString& name)
{
    Waiting.removeIf([&](const auto& job) { return job.first == name; });
}

// Blocks the caller and may call Disowned from within.
void SwapFiles::Settle()
{
    // Each finish starts the next waiting write, so this ends with none left.
    while (Worker)
        Finish(RunningId);
}

SwapFiles::Found SwapFiles::Read(const QString& name, QByteArray& bytes, QString& reason)
{
    Settle();
    const FileRead file = ReadRegularFile(PathOf(name), MaxProjectFileBytes);
    if (file.Failed == FileRead::Failure::Missing)
        return Found::Missing;
    if (!file.Ok()) {
        reason = file.Reason;
        return Found::NotOurs;
    }
    // A reserved file that was never written counts as missing, whoever holds the name.
    if (file.Bytes.isEmpty())
        return Found::Missing;
    const std::optional<Fingerprint> wrote = Files.value(name);
    if (!wrote || *wrote != FingerprintOf(file.Bytes)) {
        reason = QStringLiteral("written by another program");
        return Found::NotOurs;
    }
    bytes = file.Bytes;
    return Found::Ours;
}

void SwapFiles::Remove(const QString& name)
{
    DropWaiting(name);
    Settle();
    // A name not held leaves its file on disk.
    if (Files.remove(name))
        QFile::remove(PathOf(name));
}

void SwapFiles::Disown(const QString& name)
{
    DropWaiting(name);
    Settle();
    Files.remove(name);
}

void SwapFiles::RemoveAll()
{
    Waiting.clear();
    // Settled before deleting, or the worker could put a file back afterwards.
    Settle();
    for (const QString& name : Files.keys())
        QFile::remove(PathOf(name));
    Files.clear();
}

}  // namespace quorvane

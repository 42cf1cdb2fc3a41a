#pragma once
// A command's edits become one undo step, however the command runs: through
// nested commands, or through a modal window that spins its own event loop.
// The code that runs a command opens a transaction named after it; one opened
// while another is open joins it, and only the outermost one commits.

#include <QString>

#include <functional>

namespace quorvane {

class UndoTransactions {
public:
    // settle: before the outermost transaction opens, so that an edit made
    // outside any transaction is not counted as the command's.
    // commit(name): when the outermost transaction closes.
    UndoTransactions(std::function<void()> settle, std::function<void(const QString&)> commit);

    void Open(const QString& name);
    void Close();
    bool IsOpen() const { return Depth > 0; }
    // The outermost transaction's name: the name of the step it makes. An
    // empty name lets the step be named after what changed (a drag, typing).
    const QString& Name() const { return Outer; }

private:
    std::function<void()> Settle;
    std::function<void(const QString&)> Commit;
    int Depth = 0;
    QString Outer;
};

// Opens a transaction for as long as it lives.
class UndoTransaction {
public:
    UndoTransaction(UndoTransactions& transactions, const QString& name) : All(transactions)
    {
        All.Open(name);
    }
    ~UndoTransaction() { All.Close(); }
    UndoTransaction(const UndoTransaction&) = delete;
    UndoTransaction& operator=(const UndoTransaction&) = delete;

private:
    UndoTransactions& All;
};

}  // namespace quorvane

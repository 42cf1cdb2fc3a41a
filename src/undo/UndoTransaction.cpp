#include "undo/UndoTransaction.h"

#include <utility>

namespace quorvane {

UndoTransactions::UndoTransactions(std::function<void()> settle,
                                   std::function<void(const QString&)> commit)
    : Settle(std::move(settle)), Commit(std::move(commit))
{
}

void UndoTransactions::Open(const QString& name)
{
    if (Depth == 0) {
        if (Settle)
            Settle();
        Outer = name;
    }
    ++Depth;
}

void UndoTransactions::Close()
{
    if (Depth == 0)
        return;
    if (--Depth > 0)
        return;
    // The name is taken first: the commit may run code that opens another.
    const QString name = std::exchange(Outer, QString());
    if (Commit)
        Commit(name);
}

}  // namespace quorvane

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvane {

// Finds many words in a text in one pass over the text, whatever the number
// of words (a pasted page of search text holds thousands): the words are laid
// into one tree of their characters, with each node linked to the longest
// proper suffix of its path that is also a path of the tree. Matching is by
// UTF-16 units, exactly, as QString::contains matches.
class WordMatcher {
public:
    // Empty words are left out; a word given twice counts once.
    explicit WordMatcher(const QStringList& words);

    // The number of different non-empty words.
    qsizetype WordCount() const { return Words; }

    // True when at least one word occurs in text.
    bool FindsAny(QStringView text) const;

    // True when every word occurs in text (and there is at least one word).
    bool FindsAll(QStringView text) const;

private:
    struct Node {
        qsizetype FirstEdge = -1;  // into Edges, sorted by character; -1: a leaf
        qsizetype EdgeCount = 0;
        qsizetype Suffix = 0;    // the longest proper suffix in the tree
        qsizetype WordEnd = -1;  // the word ending here, or -1
        qsizetype NextEnd = -1;  // the nearest suffix node where a word ends, or -1
    };
    struct Edge {
        char16_t Char;
        qsizetype To;
    };

    qsizetype Child(qsizetype node, char16_t c) const;
    qsizetype Step(qsizetype node, char16_t c) const;

    QList<Node> Nodes;
    QList<Edge> Edges;
    qsizetype Words = 0;
    // Scratch marks of FindsAll, one generation per call, so that each word
    // and each node is counted once per text without clearing a table.
    mutable QList<quint32> WordSeen;
    mutable QList<quint32> NodeSeen;
    mutable quint32 Generation = 0;
};

}  // namespace quorvane

#include "search/WordMatcher.h"

#include <QHash>

#include <algorithm>
#include <tuple>

namespace quorvane {

WordMatcher::WordMatcher(const QStringList& words)
{
    // The tree is grown with a hash of (node, character) to child, then its
    // edges are laid out per node, sorted, for a binary search at each step.
    QHash<quint64, qsizetype> grown;
    QList<std::tuple<qsizetype, char16_t, qsizetype>> edges;  // from, character, to
    Nodes.append(Node{});
    for (const QString& word : words) {
        if (word.isEmpty())
            continue;
        qsizetype node = 0;
        for (const QChar qc : word) {
            const char16_t c = qc.unicode();
            const quint64 key = (quint64(node) << 16) | c;
            auto it = grown.constFind(key);
            if (it == grown.cend()) {
                const qsizetype child = Nodes.size();
                Nodes.append(Node{});
                grown.insert(key, child);
                edges.append({node, c, child});
                node = child;
            } else {
                node = *it;
            }
        }
        if (Nodes[node].WordEnd < 0)
            Nodes[node].WordEnd = Words++;
    }
    std::sort(edges.begin(), edges.end());
    Edges.reserve(edges.size());
    for (const auto& [from, c, to] : edges) {
        Node& n = Nodes[from];
        if (n.FirstEdge < 0)
            n.FirstEdge = Edges.size();
        ++n.EdgeCount;
        Edges.append(Edge{c, to});
    }

    // Suffix links, shallow nodes first: a node's suffix is one step on from
    // its parent's suffix, which is shallower and so already linked.
    QList<qsizetype> queue;
    queue.reserve(Nodes.size());
    queue.append(0);
    for (qsizetype q = 0; q < queue.size(); ++q) {
        const qsizetype parent = queue[q];
        const Node& p = Nodes[parent];
        for (qsizetype e = p.FirstEdge; e >= 0 && e < p.FirstEdge + p.EdgeCount; ++e) {
            const Edge edge = Edges[e];
            const qsizetype suffix = parent == 0 ? 0 : Step(Nodes[parent].Suffix, edge.Char);
            Node& child = Nodes[edge.To];
            child.Suffix = suffix;
            child.NextEnd = Nodes[suffix].WordEnd >= 0 ? suffix : Nodes[suffix].NextEnd;
            queue.append(edge.To);
        }
    }
    WordSeen.fill(0, Words);
    NodeSeen.fill(0, Nodes.size());
}

qsizetype WordMatcher::Child(qsizetype node, char16_t c) const
{
    const Node& n = Nodes[node];
    if (n.EdgeCount == 0)
        return -1;
    const auto first = Edges.cbegin() + n.FirstEdge;
    const auto last = first + n.EdgeCount;
    const auto it =
        std::lower_bound(first, last, c, [](const Edge& e, char16_t ch) { return e.Char < ch; });
    return it != last && it->Char == c ? it->To : -1;
}

qsizetype WordMatcher::Step(qsizetype node, char16_t c) const
{
    // Each fall back to a suffix shortens the matched path, which only grows
    // by one per character: the steps over a text are linear in its length.
    for (;;) {
        const qsizetype child = Child(node, c);
        if (child >= 0)
            return child;
        if (node == 0)
            return 0;
        node = Nodes[node].Suffix;
    }
}

bool WordMatcher::FindsAny(QStringView text) const
{
    if (Words == 0)
        return false;
    qsizetype node = 0;
    for (const QChar c : text) {
        node = Step(node, c.unicode());
        if (Nodes[node].WordEnd >= 0 || Nodes[node].NextEnd >= 0)
            return true;
    }
    return false;
}

bool WordMatcher::FindsAll(QStringView text) const
{
    if (Words == 0)
        return false;
    if (++Generation == 0) {  // the marks wrapped round: start them afresh
        WordSeen.fill(0);
        NodeSeen.fill(0);
        Generation = 1;
    }
    qsizetype found = 0;
    qsizetype node = 0;
    for (const QChar c : text) {
        node = Step(node, c.unicode());
        // The words ending here lie on the chain of suffix word ends. A node
        // marked in this text had its whole chain counted then, so each node
        // is walked at most once per text.
        for (qsizetype n = node; n > 0 && NodeSeen[n] != Generation; n = Nodes[n].NextEnd) {
            NodeSeen[n] = Generation;
            const qsizetype word = Nodes[n].WordEnd;
            if (word >= 0 && WordSeen[word] != Generation) {
                WordSeen[word] = Generation;
                if (++found == Words)
                    return true;
            }
        }
    }
    return false;
}

}  // namespace quorvane

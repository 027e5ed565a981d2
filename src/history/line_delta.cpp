#include "history/line_delta.h"

#include "history/content_hash.h"

#include <QtEndian>

#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

namespace zorb {
namespace {

// A delta is "zd1", the lengths and checks of the content it starts from and of the one it
// makes, then operations walking the starting content from its first byte to its last:
// keep bytes, drop bytes, insert the bytes that follow. Lengths are LEB128; the checks are
// 64-bit little-endian. Deltas are kept on disk, so none of this may change without a new
// magic.
constexpr QByteArrayView magic = "zd1";
constexpr char keepOp = 'k';
constexpr char dropOp = 'd';
constexpr char insertOp = 'i';

// A content's lines: where each starts (and, last, where the content ends) and its hash.
struct Lines {
    explicit Lines(QByteArrayView content) : bytes(content) {
        qsizetype at = 0;
        while (at < bytes.size()) {
            const void* end = std::memchr(bytes.data() + at, '\n', size_t(bytes.size() - at));
            const qsizetype next =
                end ? static_cast<const char*>(end) - bytes.data() + 1 : bytes.size();
            starts.push_back(at);
            hashes.push_back(contentHash(bytes.sliced(at, next - at)));
            at = next;
        }
        starts.push_back(bytes.size());
    }
    qsizetype count() const { return qsizetype(hashes.size()); }
    QByteArrayView line(qsizetype i) const {
        return bytes.sliced(starts[i], starts[i + 1] - starts[i]);
    }

    QByteArrayView bytes;
    std::vector<qsizetype> starts;
    std::vector<quint64> hashes;
};

// Lines a[a0, a1) replaced by lines b[b0, b1); the lines between two hunks are the same.
struct Hunk {
    qsizetype a0, a1, b0, b1;
};

// Finds the hunks that turn a into b. Myers' greedy search finds the fewest when they are few;
// past a budget of work in proportion to the lines, the lines found once on each side anchor
// the two in order (as patience diff does) and the stretches between them are searched again;
// a stretch still too costly is replaced whole. The work stays in proportion to the lines.
class Differ {
public:
    Differ(const Lines& a, const Lines& b) : a_(a), b_(b) {}

    std::vector<Hunk> hunks() {
        diff(0, a_.count(), 0, b_.count(), 0);
        return std::move(hunks_);
    }

private:
    static constexpr int maxDepth = 4;

    bool same(qsizetype i, qsizetype j) const {
        return a_.hashes[i] == b_.hashes[j] && a_.line(i) == b_.line(j);
    }

    // Hunks come in order; one that starts where the last ends joins it.
    void add(const Hunk& h) {
        if (h.a0 == h.a1 && h.b0 == h.b1)
            return;
        if (!hunks_.empty() && hunks_.back().a1 == h.a0 && hunks_.back().b1 == h.b0) {
            hunks_.back().a1 = h.a1;
            hunks_.back().b1 = h.b1;
            return;
        }
        hunks_.push_back(h);
    }

    void diff(qsizetype a0, qsizetype a1, qsizetype b0, qsizetype b1, int depth) {
        while (a0 < a1 && b0 < b1 && same(a0, b0)) {
            ++a0;
            ++b0;
        }
        while (a0 < a1 && b0 < b1 && same(a1 - 1, b1 - 1)) {
            --a1;
            --b1;
        }
        if (a0 < a1 && b0 < b1) {
            if (myers(a0, a1, b0, b1))
                return;
            if (depth < maxDepth && anchored(a0, a1, b0, b1, depth))
                return;
        }
        add({a0, a1, b0, b1});
    }

    // Myers' O((N+M)D) search, keeping each round's furthest points to walk the path back.
    // False, with nothing added, when the work passes the budget.
    bool myers(qsizetype a0, qsizetype a1, qsizetype b0, qsizetype b1) {
        const qsizetype n = a1 - a0;
        const qsizetype m = b1 - b0;
        if (n + m >= std::numeric_limits<qint32>::max())
            return false;
        const qint64 budget = 8 * qint64(n + m) + 64;
        qint64 work = 0;
        std::vector<qint32> trace; // round d holds diagonals -d, -d+2 ... d
        const auto row = [](qsizetype d) { return d * (d + 1) / 2; };
        // The furthest x on diagonal k after round d, -1 where no path of d edits reaches.
        const auto reached = [&](qsizetype d, qsizetype k) -> qsizetype {
            if (d < 0 || k < -d || k > d)
                return -1;
            return trace[row(d) + (k + d) / 2];
        };
        // Where round d enters diagonal k from round d-1: down (a line of b inserted) or
        // right (a line of a deleted), never off the edit graph.
        struct Entry {
            qsizetype x;
            bool down;
        };
        const auto entry = [&](qsizetype d, qsizetype k) -> Entry {
            const qsizetype fromAbove = reached(d - 1, k + 1);
            const bool downFits = fromAbove >= 0 && fromAbove - k <= m;
            const qsizetype fromLeft = reached(d - 1, k - 1);
            const bool rightFits = fromLeft >= 0 && fromLeft + 1 <= n;
            if (downFits && (!rightFits || fromAbove >= fromLeft + 1))
                return {fromAbove, true};
            if (rightFits)
                return {fromLeft + 1, false};
            return {-1, false};
        };
        for (qsizetype d = 0;; ++d) {
            for (qsizetype k = -d; k <= d; k += 2) {
                qsizetype x = d == 0 ? 0 : entry(d, k).x;
                if (x >= 0) {
                    while (x < n && x - k < m && same(a0 + x, b0 + x - k)) {
                        ++x;
                        ++work;
                    }
                    if (x == n && x - k == m) {
                        walkBack(d, k, a0, b0, entry);
                        return true;
                    }
                }
                trace.push_back(qint32(x));
                if (++work > budget)
                    return false;
            }
        }
    }

    template <typename EntryOf>
    void walkBack(qsizetype d, qsizetype k, qsizetype a0, qsizetype b0, const EntryOf& entry) {
        std::vector<Hunk> edits;
        for (; d > 0; --d) {
            const auto [x, down] = entry(d, k);
            const qsizetype y = x - k;
            if (down) {
                edits.push_back({a0 + x, a0 + x, b0 + y - 1, b0 + y});
                ++k;
            } else {
                edits.push_back({a0 + x - 1, a0 + x, b0 + y, b0 + y});
                --k;
            }
        }
        for (auto e = edits.rbegin(); e != edits.rend(); ++e)
            add(*e);
    }

    // The lines found once in each stretch, by hash, in the longest run that keeps their order
    // on both sides; the stretches between them diffed again. False when there is none.
    bool anchored(qsizetype a0, qsizetype a1, qsizetype b0, qsizetype b1, int depth) {
        struct Count {
            qsizetype inA = 0, inB = 0, atB = 0;
        };
        std::unordered_map<quint64, Count> counts;
        counts.reserve(size_t(a1 - a0));
        for (qsizetype i = a0; i < a1; ++i)
            ++counts[a_.hashes[i]].inA;
        for (qsizetype j = b0; j < b1; ++j) {
            const auto c = counts.find(b_.hashes[j]);
            if (c != counts.end()) {
                ++c->second.inB;
                c->second.atB = j;
            }
        }
        // Pairs in the order of a; a hash two different lines share counts as a repeat.
        std::vector<std::pair<qsizetype, qsizetype>> pairs;
        for (qsizetype i = a0; i < a1; ++i) {
            const Count& c = counts[a_.hashes[i]];
            if (c.inA == 1 && c.inB == 1 && same(i, c.atB))
                pairs.push_back({i, c.atB});
        }
        if (pairs.empty())
            return false;
        // Longest increasing run of their places in b: tails[l] ends the best run of l+1.
        std::vector<qsizetype> tails, before(pairs.size(), -1);
        for (qsizetype p = 0; p < qsizetype(pairs.size()); ++p) {
            qsizetype lo = 0, hi = qsizetype(tails.size());
            while (lo < hi) {
                const qsizetype mid = (lo + hi) / 2;
                if (pairs[tails[mid]].second < pairs[p].second)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            if (lo > 0)
                before[p] = tails[lo - 1];
            if (lo == qsizetype(tails.size()))
                tails.push_back(p);
            else
                tails[lo] = p;
        }
        std::vector<std::pair<qsizetype, qsizetype>> anchors;
        for (qsizetype p = tails.back(); p >= 0; p = before[p])
            anchors.push_back(pairs[p]);
        for (auto anchor = anchors.rbegin(); anchor != anchors.rend(); ++anchor) {
            diff(a0, anchor->first, b0, anchor->second, depth + 1);
            a0 = anchor->first + 1;
            b0 = anchor->second + 1;
        }
        diff(a0, a1, b0, b1, depth + 1);
        return true;
    }

    const Lines& a_;
    const Lines& b_;
    std::vector<Hunk> hunks_;
};

void putNumber(QByteArray& out, quint64 value) {
    do {
        const auto low = char(value & 0x7F);
        value >>= 7;
        out.append(value ? char(low | 0x80) : low);
    } while (value);
}

void putCheck(QByteArray& out, quint64 check) {
    char bytes[8];
    qToLittleEndian(check, bytes);
    out.append(bytes, 8);
}

// Reads a delta from the front, refusing anything out of place.
class DeltaReader {
public:
    explicit DeltaReader(QByteArrayView bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.isEmpty(); }
    qsizetype left() const { return rest_.size(); }

    std::optional<QByteArrayView> bytes(qsizetype n) {
        if (n < 0 || n > rest_.size())
            return std::nullopt;
        const QByteArrayView taken = rest_.first(n);
        rest_ = rest_.sliced(n);
        return taken;
    }
    // A LEB128 number in its shortest form, of nine bytes at most: below 2^63.
    std::optional<qsizetype> number() {
        quint64 value = 0;
        for (int shift = 0;; shift += 7) {
            const std::optional<QByteArrayView> b = bytes(1);
            if (!b)
                return std::nullopt;
            const auto byte = uchar(b->front());
            if ((shift == 56 && byte > 0x7F) || (shift > 0 && byte == 0))
                return std::nullopt;
            value |= quint64(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return qsizetype(value);
        }
    }
    std::optional<quint64> check() {
        const std::optional<QByteArrayView> b = bytes(8);
        if (!b)
            return std::nullopt;
        return qFromLittleEndian<quint64>(b->data());
    }

private:
    QByteArrayView rest_;
};

} // namespace

QByteArray deltaOf(QByteArrayView from, QByteArrayView to) {
    const Lines a(from);
    const Lines b(to);
    QByteArray out(magic.data(), magic.size());
    putNumber(out, quint64(from.size()));
    putNumber(out, quint64(to.size()));
    putCheck(out, contentHash(from));
    putCheck(out, contentHash(to));
    const auto put = [&out](char op, qsizetype n) {
        if (n == 0)
            return;
        out.append(op);
        putNumber(out, quint64(n));
    };
    qsizetype at = 0;
    for (const Hunk& h : Differ(a, b).hunks()) {
        const qsizetype dropped = a.starts[h.a0];
        const qsizetype kept = a.starts[h.a1];
        put(keepOp, dropped - at);
        put(dropOp, kept - dropped);
        const QByteArrayView inserted = to.sliced(b.starts[h.b0], b.starts[h.b1] - b.starts[h.b0]);
        put(insertOp, inserted.size());
        out.append(inserted);
        at = kept;
    }
    put(keepOp, from.size() - at);
    return out;
}

std::optional<QByteArray> appliedDelta(QByteArrayView from, QByteArrayView delta) {
    DeltaReader in(delta);
    const std::optional<QByteArrayView> head = in.bytes(magic.size());
    if (!head || *head != magic)
        return std::nullopt;
    const std::optional<qsizetype> fromSize = in.number();
    const std::optional<qsizetype> toSize = in.number();
    const std::optional<quint64> fromCheck = in.check();
    const std::optional<quint64> toCheck = in.check();
    if (!fromSize || !toSize || !fromCheck || !toCheck)
        return std::nullopt;
    // What it makes is at most the content and the inserted bytes together.
    if (*fromSize != from.size() || *toSize > from.size() + in.left() ||
        *fromCheck != contentHash(from))
        return std::nullopt;
    QByteArray out;
    out.reserve(*toSize);
    qsizetype at = 0;
    while (!in.atEnd()) {
        const char op = in.bytes(1)->front();
        const std::optional<qsizetype> n = in.number();
        if (!n || *n == 0)
            return std::nullopt;
        if (op == insertOp) {
            const std::optional<QByteArrayView> inserted = in.bytes(*n);
            if (!inserted || *n > *toSize - out.size())
                return std::nullopt;
            out.append(*inserted);
            continue;
        }
        if ((op != keepOp && op != dropOp) || *n > from.size() - at)
            return std::nullopt;
        if (op == keepOp) {
            if (*n > *toSize - out.size())
                return std::nullopt;
            out.append(from.sliced(at, *n));
        }
        at += *n;
    }
    if (at != from.size() || out.size() != *toSize || contentHash(out) != *toCheck)
        return std::nullopt;
    return out;
}

} // namespace zorb

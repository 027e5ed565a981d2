#pragma once

#include <QByteArrayView>
#include <QtEndian>

namespace zorb {

// A fast hash of our own, to tell one content (or line) from another: rather than qHash, whose
// result differs between machines and Qt versions, and rather than a cryptographic digest,
// which here costs many times the file's own write and guards against no one: a version is
// checked for damage and for another program's change, not for forgery. 8 bytes at a time,
// read little-endian, then a final mix of every bit.
inline quint64 contentHash(QByteArrayView bytes) {
    constexpr quint64 hashFactor = 0x9E3779B97F4A7C15ull;
    quint64 h = quint64(bytes.size()) * hashFactor;
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    const auto step = [&h](quint64 word) {
        h = (h ^ word) * hashFactor;
        h ^= h >> 29;
    };
    for (; left >= 8; p += 8, left -= 8)
        step(qFromLittleEndian<quint64>(p));
    if (left > 0) {
        quint64 word = 0;
        for (qsizetype i = 0; i < left; ++i)
            word |= quint64(uchar(p[i])) << (8 * i);
        step(word);
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}

} // namespace zorb

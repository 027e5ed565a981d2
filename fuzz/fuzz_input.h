#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every target shares: the input taken apart piece by piece, the Italian locale the
// program's user has, and a check that stops the run as a finding.

namespace zorb::fuzz {

// Takes an input apart from the front; past its end every piece is empty or zero, so any
// input, however short, is a whole case.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), qsizetype(size)) {}

    std::uint8_t byte() {
        if (rest_.isEmpty())
            return 0;
        const auto b = std::uint8_t(rest_.front());
        rest_ = rest_.sliced(1);
        return b;
    }
    QByteArrayView bytes(qsizetype n) {
        n = qMin(n, rest_.size());
        const QByteArrayView taken = rest_.first(n);
        rest_ = rest_.sliced(n);
        return taken;
    }
    // A piece whose length the byte before it gives, up to max.
    QByteArrayView sized(int max) { return bytes(byte() % (max + 1)); }
    QByteArrayView rest() { return bytes(rest_.size()); }

private:
    QByteArrayView rest_;
};

inline void pinItalianLocale() {
    static const bool pinned = [] {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        return true;
    }();
    (void)pinned;
}

[[noreturn]] inline void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

} // namespace zorb::fuzz

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::zorb::fuzz::fail(#condition, __FILE__, __LINE__);                                    \
    } while (false)

// Any bytes as a version's file, as a delta and as a version file's name: refused, or read and
// applied, never read out of place. The delta of the input's two halves turns the first into
// the second; cut or changed anywhere it is refused, never applied into another content; kept
// in a version's file it reads back as written, under a name only its own file claims.

#include "fuzz_input.h"

#include "history/line_delta.h"
#include "history/version_file.h"

using namespace zorb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<Version> read = versionOfFile(input))
        FUZZ_CHECK(versionOfFile(versionFileBytes(*read)) == read);

    fuzz::Input in(data, size);
    const int at = in.byte() | in.byte() << 8;
    const std::uint8_t flip = in.byte() | 1;
    const std::uint8_t kind = in.byte();
    const QByteArrayView rest = in.rest();
    const QByteArrayView from = rest.first(rest.size() / 2);
    const QByteArrayView to = rest.sliced(rest.size() / 2);
    appliedDelta(from, to);
    appliedDelta({}, rest);

    const QByteArray delta = deltaOf(from, to);
    FUZZ_CHECK(appliedDelta(from, delta) == to);
    FUZZ_CHECK(from == to || !appliedDelta(to, delta));
    const qsizetype cut = at % delta.size();
    FUZZ_CHECK(!appliedDelta(from, delta.first(cut)));
    QByteArray damaged = delta;
    damaged[cut] = char(damaged[cut] ^ flip);
    FUZZ_CHECK(!appliedDelta(from, damaged));
    // Its end replaced by other bytes: refused, unless they end it just as well.
    const std::optional<QByteArray> spliced =
        appliedDelta(from, delta.first(cut) + to.toByteArray());
    FUZZ_CHECK(!spliced || *spliced == to);

    Version version;
    version.sequence = 2 + at % 1000;
    version.time = QDateTime(QDate(2026, 12, 24), QTime(10, 30, 0));
    version.kind = VersionKind(kind % 3);
    version.undoes = version.kind == VersionKind::Change ? 0 : 1 + flip % (version.sequence - 1);
    version.description = QString::fromUtf8(from.first(qMin(from.size(), 200)));
    version.after = contentDigest(to);
    version.whole = false;
    version.content = delta;
    const QByteArray file = versionFileBytes(version);
    FUZZ_CHECK(versionOfFile(file) == version);
    FUZZ_CHECK(!versionOfFile(QByteArrayView(file).first(at % file.size())));

    // A version file's name is claimed by its own file alone, whatever that file is named.
    const QString name = QString::fromUtf8(to.first(qMin(to.size(), 40)));
    const QString versionName = versionFileName(name, version.time, version.sequence);
    FUZZ_CHECK(versionSequenceOf(versionName, name) == version.sequence);
    FUZZ_CHECK(versionSequenceOf(versionName, name + u'x') == 0);
    if (!name.isEmpty())
        FUZZ_CHECK(versionSequenceOf(versionName, name.chopped(1)) == 0);
    versionSequenceOf(QString::fromUtf8(from), name);
    return 0;
}

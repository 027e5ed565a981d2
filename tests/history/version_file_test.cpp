/*
 * Pins down the format of a version file and of its name. versionFileBytes writes a Version as
 * header lines, a blank line and the content, and versionOfFile reads those bytes back or gives
 * nullopt. Most cases start from sample() and change one thing, so that a failure points at that
 * one field. The bytes are checked against literals as well as by reading them back, since a
 * writer and a reader that changed together would still agree with each other. The last test
 * covers the name, which carries the time and the sequence and is read back by versionSequenceOf.
 */
#include "history/line_delta.h"
#include "history/version_file.h"

#include <gtest/gtest.h>

namespace zorb::test {
namespace {

// The digest in `after` belongs to another content than the one stored, so a writer that swapped
// the two digests would be caught. `undoes` is left alone, as a Change must have none.
Version sample() {
    Version v;
    v.sequence = 12;
    v.time = QDateTime(QDate(2026, 12, 24), QTime(10, 30, 0));
    v.kind = VersionKind::Change;
    v.description = QString::fromUtf8("salvato il movimento 12/03/26 SPESA CITTÀ");
    v.after = contentDigest("I0GO00002\n");
    v.whole = true;
    v.content = "I0GO00001\n";
    return v;
}

// The digests are on disk: they may not change from one build to the next.
TEST(VersionFile, ContentDigestIsSixteenHexDigitsThatStayTheSame) {
    EXPECT_EQ(contentDigest(""), "0000000000000000");
    // A literal, not a second call: a changed digest would make the files already written fail
    // their check.
    EXPECT_EQ(contentDigest("I0GO00002\n"), "117bfb2782ab36b3");
    EXPECT_NE(contentDigest("a\n"), contentDigest("a\r\n"));
}

TEST(VersionFile, EveryFieldIsAnAsciiLineBeforeTheContent) {
    const QByteArray bytes = versionFileBytes(sample());
    // Stops short of the offset, which depends on the time zone of the machine running the test.
    const QByteArray start = "zorb versione 1\nsequenza=12\nora=2026-12-24T10:30:00";
    ASSERT_TRUE(bytes.startsWith(start));
    // The offset from UTC the local time had then, "+01:00" in Rome.
    const qsizetype offsetEnd = bytes.indexOf('\n', start.size());
    // Six characters, sign, hours, colon and minutes, so the offset is spelled out in any zone,
    // UTC included.
    EXPECT_EQ(offsetEnd - start.size(), 6);
    // Compares all the rest at once: an added, missing or reordered line fails. `dopo` is the
    // digest in `after`, `impronta` that of the bytes stored here, and `lunghezza` counts those
    // bytes: nine characters and the line end make 10.
    EXPECT_EQ(bytes.sliced(offsetEnd + 1),
              "tipo=modifica\n"
              "annulla=0\n"
              "descrizione=salvato il movimento 12/03/26 SPESA CITT\xC3\x80\n"
              "dopo=" +
                  contentDigest("I0GO00002\n") +
                  "\n"
                  "contenuto=intero\n"
                  "impronta=" +
                  contentDigest("I0GO00001\n") +
                  "\n"
                  "lunghezza=10\n"
                  "\n"
                  "I0GO00001\n");
}

TEST(VersionFile, EveryVersionReadsBackAsWritten) {
    std::vector<Version> cases;
    cases.push_back(sample());
    {
        Version v = sample();
        v.kind = VersionKind::Undo;
        v.undoes = 11;
        // Line ends would break the header's lines, so they must be escaped, and so must the
        // backslash: the typed characters \n may not come back as a line end.
        v.description = "riga 1\nriga 2\r\nfine \\n \\ \\\\";
        v.content.clear();
        cases.push_back(v);
    }
    {
        Version v = sample();
        v.sequence = 1234567;
        v.kind = VersionKind::Redo;
        v.undoes = 1234566;
        // A leading U+FEFF could be dropped as a byte order mark in decoding, and a NUL could end
        // the text early; both must survive.
        v.description = QString(QChar(0xFEFF)) + QString::fromUtf8("più € \t") + QChar(0);
        v.whole = false;
        v.content = deltaOf("a\nb\n", "a\nc\n");
        cases.push_back(v);
    }
    {
        Version v = sample();
        v.description.clear();
        // Content that looks like a header, with NULs and no line end.
        v.content = QByteArray("\n\nzorb versione 1\nlunghezza=0\n\n\0\r", 33);
        cases.push_back(v);
    }
    for (const Version& v : cases) {
        const std::optional<Version> read = versionOfFile(versionFileBytes(v));
        ASSERT_TRUE(read.has_value()) << v.description.toStdString();
        EXPECT_EQ(*read, v) << v.description.toStdString();
        // QDateTime's equality compares moments, so a time left with a fixed offset would pass the
        // check above.
        EXPECT_EQ(read->time.timeSpec(), Qt::LocalTime);
    }
}

// The offset the file names decides the moment: the hour the clocks go back repeats.
TEST(VersionFile, TheTimeIsTheMomentItsOffsetNames) {
    QByteArray bytes = versionFileBytes(sample());
    const qsizetype at = bytes.indexOf("ora=") + 4;
    // Puts another time in place of the text after "ora="; a refused file gives an invalid
    // QDateTime.
    const auto timeOf = [&](const QByteArray& text) {
        QByteArray file = bytes;
        file.replace(at, bytes.indexOf('\n', at) - at, text);
        const std::optional<Version> read = versionOfFile(file);
        return read ? read->time : QDateTime();
    };
    const QDateTime first = timeOf("2026-10-25T02:30:00+02:00");
    const QDateTime second = timeOf("2026-10-25T02:30:00+01:00");
    ASSERT_TRUE(first.isValid() && second.isValid());
    // 02:30 at +02:00 is 00:30 UTC and at +01:00 it is 01:30 UTC. A reader that ignored the offset
    // would find no difference.
    EXPECT_EQ(first.secsTo(second), 3600);
    // The sign must reach the minutes even when the hours are zero: 00:30 at -00:30 is 01:00 UTC.
    EXPECT_EQ(timeOf("2026-10-25T00:30:00-00:30").toUTC(),
              QDateTime(QDate(2026, 10, 25), QTime(1, 0), Qt::UTC));
}

TEST(VersionFile, ADamagedFileIsRefused) {
    const QByteArray good = versionFileBytes(sample());
    ASSERT_TRUE(versionOfFile(good).has_value());
    for (qsizetype cut = 0; cut < good.size(); ++cut)
        EXPECT_EQ(versionOfFile(good.first(cut)), std::nullopt) << "cut at " << cut;

    // Each header line in turn replaced by a damaged one, or taken out.
    const auto replaced = [&good](QByteArrayView line, const QByteArray& by) {
        // The line goes together with its line end, so a replacement brings its own and an empty
        // one removes the line.
        QByteArray file = good;
        const qsizetype at = file.indexOf(line);
        EXPECT_GE(at, 0) << line.toByteArray().constData();
        return file.replace(at, file.indexOf('\n', at) + 1 - at, by);
    };
    // The other lines stay good, so each refusal is due to the one damaged. The 19-digit sequence
    // would still fit a qint64: the reader's limit is lower than the type's.
    const std::pair<QByteArrayView, QByteArray> damages[] = {
        {"zorb versione", "zorb versione 2\n"},
        {"zorb versione", "\xEF\xBB\xBFzorb versione 1\n"},
        {"sequenza=", ""},
        {"sequenza=", "sequenza=\n"},
        {"sequenza=", "sequenza=0\n"},
        {"sequenza=", "sequenza=012\n"},
        {"sequenza=", "sequenza=-12\n"},
        {"sequenza=", "sequenza=+12\n"},
        {"sequenza=", "sequenza=12 \n"},
        {"sequenza=", "sequenza=12\r\n"},
        {"sequenza=", "sequenza=1234567890123456789\n"},
        {"sequenza=", "Sequenza=12\n"},
        {"sequenza=", "sequenza 12\n"},
        {"sequenza=", "sequenze=12\n"},
        {"sequenza=", "sequenza=\xD9\xA1\xD9\xA2\n"}, // Arabic-Indic digits
        {"ora=", ""},
        {"ora=", "ora=2026-12-24T10:30:00\n"},
        {"ora=", "ora=2026-02-30T10:30:00+01:00\n"},
        {"ora=", "ora=2026-12-24T24:30:00+01:00\n"},
        {"ora=", "ora=2026-12-24 10:30:00+01:00\n"},
        {"ora=", "ora=2026-12-24T10:30:00+15:00\n"},
        {"ora=", "ora=2026-12-24T10:30:00.000+01:00\n"},
        {"tipo=", "tipo=cambio\n"},
        {"tipo=", "tipo=\n"},
        {"tipo=", "tipo=annulla\n"}, // an Undo that undoes nothing
        {"annulla=", "annulla=3\n"}, // a Change that undoes something
        {"annulla=", ""},
        {"descrizione=", "descrizione=a\\x\n"},
        {"descrizione=", "descrizione=a\\\n"},
        {"descrizione=", "descrizione=\xC3\n"},
        {"descrizione=", ""},
        {"dopo=", "dopo=\n"},
        {"dopo=", "dopo=" + contentDigest("x").toUpper() + "\n"},
        {"dopo=", "dopo=" + contentDigest("x").chopped(1) + "\n"},
        {"contenuto=", "contenuto=parziale\n"},
        {"contenuto=", ""},
        {"impronta=", "impronta=" + contentDigest("I0GO00002\n") + "\n"},
        {"impronta=", ""},
        {"lunghezza=", "lunghezza=9\n"},
        {"lunghezza=", "lunghezza=11\n"},
        {"lunghezza=", ""},
    };
    for (const auto& [line, by] : damages)
        EXPECT_EQ(versionOfFile(replaced(line, by)), std::nullopt) << by.constData();

    QByteArray flipped = good;
    // Changes a digit of the content and keeps its length, so the digest alone can tell.
    flipped[flipped.size() - 3] = 'X';
    EXPECT_EQ(versionOfFile(flipped), std::nullopt);
    // Bytes past the stated length are refused too, not ignored.
    EXPECT_EQ(versionOfFile(good + "\n"), std::nullopt);
    EXPECT_EQ(versionOfFile(good + good), std::nullopt);
    EXPECT_EQ(versionOfFile(QByteArray(good).replace("\n", "\r\n")), std::nullopt);
    EXPECT_EQ(versionOfFile(QByteArray(good).replace("=10\n\n", "=10\n\r\n")), std::nullopt);

    // An Undo or a Redo names an older version than itself.
    Version undo = sample();
    undo.kind = VersionKind::Undo;
    // With sequence 12 these are no version, itself and a later one; 11 is accepted in the round
    // trip above.
    for (const qint64 undoes : {0, 12, 13}) {
        undo.undoes = undoes;
        EXPECT_EQ(versionOfFile(versionFileBytes(undo)), std::nullopt) << undoes;
    }
}

TEST(VersionFile, AVersionFileIsNamedByItsFileTimeAndSequence) {
    const QDateTime time(QDate(2026, 12, 24), QTime(15, 30, 0));
    EXPECT_EQ(versionFileName("conto.dat", time, 12), "conto.dat.20261224-153000.000012.zv");
    // Six digits are a minimum: a longer sequence is written whole.
    EXPECT_EQ(versionFileName("conto.dat", time, 1234567), "conto.dat.20261224-153000.1234567.zv");
    EXPECT_EQ(versionSequenceOf(versionFileName("a.b.c", time, 7), "a.b.c"), 7);

    // A sequence of 0 means that the name is not a version of `file`; real sequences start at 1.
    struct Case {
        const char* name;
        const char* file;
        qint64 sequence;
    };
    // Padding is exact, so a sequence has one spelling: five digits are refused, and so are seven
    // with a leading zero. The seven-digit date is paired with a seven-digit sequence to keep the
    // usual length, which a check of the length alone would let through. The row of nines exceeds
    // a qint64.
    const Case cases[] = {
        {"conto.dat.20261224-103000.000012.zv", "conto.dat", 12},
        {"conto.dat.20261224-103000.1234567.zv", "conto.dat", 1234567},
        {"my.conto.v2.dat.20261224-103000.000001.zv", "my.conto.v2.dat", 1},
        {"telefoni.20261224-103000.000003.zv", "telefoni", 3},
        {"conto.dat.bak.20261224-103000.000001.zv", "conto.dat", 0},
        {"xconto.dat.20261224-103000.000001.zv", "conto.dat", 0},
        {"conto.dat.20261224-103000.000001.zv", "conto", 0},
        {"conto.dat.20261224-103000.000001.zv", "dat", 0},
        {"conto.dat.20261224-103000.000001.zv", "Conto.dat", 0},
        {"conto.dat.20261224-103000.000001.zv.tmp", "conto.dat", 0},
        {"conto.dat.20261224-103000.000001.ZV", "conto.dat", 0},
        {"conto.dat.20261224-103000.00001.zv", "conto.dat", 0},
        {"conto.dat.20261224-103000.0000001.zv", "conto.dat", 0},
        {"conto.dat.20261224-103000.000000.zv", "conto.dat", 0},
        {"conto.dat.20261224103000.000001.zv", "conto.dat", 0},
        {"conto.dat.2026122-103000.0000001.zv", "conto.dat", 0},
        {"conto.dat.20261224-103000.00000a.zv", "conto.dat", 0},
        {"conto.dat.20261224-103000.-00001.zv", "conto.dat", 0},
        {"conto.dat.20261224-10300\u0661.000001.zv", "conto.dat", 0},
        {"conto.dat.20261224-103000.000001", "conto.dat", 0},
        {"conto.dat.zv", "conto.dat", 0},
        {"conto.dat", "conto.dat", 0},
        {"conto.dat.20261224-103000.9999999999999999999.zv", "conto.dat", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(versionSequenceOf(QString::fromUtf8(c.name), QString::fromUtf8(c.file)),
                  c.sequence)
            << c.name << " of " << c.file;
}

} // namespace
} // namespace zorb::test

#include "import/balance_check.h"
#include "import/imported_ids.h"
#include "import/mt940_statement.h"
#include "import/ofx_statement.h"
#include "import/statement_format.h"
#include "import/statement_import.h"
#include "import/statement_tables.h"
#include "support/bank_files.h"
#include "support/fake_clock.h"
#include "support/temp_dir.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>

// The standard formats of banks: CAMT, OFX and MT940 files, told by their content, read into
// the same import as a table and filed into a register.

namespace zorb::test {
namespace {

using State = PlannedState;

const QString bankFile = QStringLiteral("conto.dat");

// The two ways the versions write a status and a party's name.
struct CamtVersion {
    const char* name;
    QString ns;
    bool statusAsCode;
    bool partyInPty;
    bool amountInDetails; // a detail's amount under AmtDtls/TxAmt
};

const CamtVersion camt02{"camt.053.001.02", "urn:iso:std:iso:20022:tech:xsd:camt.053.001.02", false,
                         false, false};
const CamtVersion camt08{"camt.053.001.08", "urn:iso:std:iso:20022:tech:xsd:camt.053.001.08", true,
                         true, true};
const CamtVersion camt052{"camt.052.001.08", "urn:iso:std:iso:20022:tech:xsd:camt.052.001.08", true,
                          true, false};

class Camt {
public:
    explicit Camt(const CamtVersion& v) : v(v) {}

    QString status(const char* code) const {
        return v.statusAsCode ? QStringLiteral("<Sts><Cd>%1</Cd></Sts>").arg(code)
                              : QStringLiteral("<Sts>%1</Sts>").arg(code);
    }
    QString party(const char* role, const char* name) const {
        return v.partyInPty ? QStringLiteral("<%1><Pty><Nm>%2</Nm></Pty></%1>").arg(role, name)
                            : QStringLiteral("<%1><Nm>%2</Nm></%1>").arg(role, name);
    }
    QString detailAmount(const char* amount) const {
        return v.amountInDetails
                   ? QStringLiteral("<AmtDtls><TxAmt><Amt Ccy=\"EUR\">%1</Amt></TxAmt></AmtDtls>")
                         .arg(amount)
                   : QStringLiteral("<Amt Ccy=\"EUR\">%1</Amt>").arg(amount);
    }
    static QString ustrd(const char* text) {
        return QStringLiteral("<RmtInf><Ustrd>%1</Ustrd></RmtInf>").arg(text);
    }
    QString entry(const char* amount, const char* mark, const char* sts, const QString& booked,
                  const QString& inner, const char* currency = "EUR") const {
        return QStringLiteral("<Ntry>\n<Amt Ccy=\"%1\">%2</Amt><CdtDbtInd>%3</CdtDbtInd>%4"
                              "<BookgDt>%5</BookgDt><ValDt><Dt>2024-03-01</Dt></ValDt>%6\n"
                              "</Ntry>\n")
            .arg(currency, amount, mark, status(sts), booked, inner);
    }
    static QString day(const char* date) { return QStringLiteral("<Dt>%1</Dt>").arg(date); }
    static QString details(const QString& inner) {
        return QStringLiteral("<NtryDtls><TxDtls>%1</TxDtls></NtryDtls>").arg(inner);
    }
    static QString balance(const char* code, const char* amount, const char* date) {
        return QStringLiteral("<Bal><Tp><CdOrPrtry><Cd>%1</Cd></CdOrPrtry></Tp>"
                              "<Amt Ccy=\"EUR\">%2</Amt><CdtDbtInd>CRDT</CdtDbtInd>"
                              "<Dt><Dt>%3</Dt></Dt></Bal>\n")
            .arg(code, amount, date);
    }
    QByteArray file(const QStringList& statements) const {
        const bool report = QString(v.ns).contains(QLatin1String("camt.052"));
        const QString group =
            report ? QStringLiteral("BkToCstmrAcctRpt") : QStringLiteral("BkToCstmrStmt");
        const QString one = report ? QStringLiteral("Rpt") : QStringLiteral("Stmt");
        QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<Document xmlns=\"%1\">\n<%2><GrpHdr><MsgId>M1</MsgId>"
                                     "</GrpHdr>\n")
                          .arg(v.ns, group);
        for (const QString& s : statements)
            xml += QStringLiteral("<%1><Id>S</Id><Acct><Id><IBAN>IT60X0542811101000000123456"
                                  "</IBAN></Id></Acct>\n%2</%1>\n")
                       .arg(one, s);
        xml += QStringLiteral("</%1>\n</Document>\n").arg(group);
        return xml.toUtf8();
    }

    // Two statements: a card payment, a salary, a pending withdrawal, a reversal; then a batch
    // of two details with their amounts, one whose details have none, one whose details do
    // not add up.
    QByteArray march(const char* closing = "1280.00") const {
        const QString first =
            balance("OPBD", "0.00", "2024-03-01") +
            entry("12.50", "DBIT", "BOOK", day("2024-03-15"),
                  details(ustrd("Spesa Esselunga") + party("Cdtr", "Esselunga SpA"))) +
            entry("1500.00", "CRDT", "BOOK", QStringLiteral("<DtTm>2024-03-16T09:30:00</DtTm>"),
                  details(QStringLiteral("<RltdPties>") + party("Dbtr", "ACME SpA") +
                          party("Cdtr", "Mario Rossi") + QStringLiteral("</RltdPties>"))) +
            entry("30.00", "DBIT", "PDNG", day("2024-03-17"),
                  QStringLiteral("<AddtlNtryInf>Prelievo</AddtlNtryInf>")) +
            entry("12.50", "DBIT", "BOOK", day("2024-03-18"),
                  QStringLiteral("<RvslInd>true</RvslInd>"
                                 "<AddtlNtryInf>Storno spesa Esselunga</AddtlNtryInf>")) +
            balance("CLBD", "1500.00", "2024-03-18");
        const QString rel = QStringLiteral("<RltdPties>%1</RltdPties>");
        const QString second =
            entry("100.00", "DBIT", "BOOK", day("2024-03-20"),
                  QStringLiteral("<NtryDtls><Btch><NbOfTxs>2</NbOfTxs></Btch><TxDtls>%1%2</TxDtls>"
                                 "<TxDtls>%3%4</TxDtls></NtryDtls>")
                      .arg(detailAmount("60.00"), rel.arg(party("Cdtr", "Luce Srl")),
                           detailAmount("40.00"), ustrd("Gas marzo"))) +
            entry("50.00", "DBIT", "BOOK", day("2024-03-21"),
                  QStringLiteral("<NtryDtls><TxDtls>%1</TxDtls><TxDtls>%2</TxDtls></NtryDtls>")
                      .arg(ustrd("Quota A"), ustrd("Quota B"))) +
            entry("70.00", "DBIT", "BOOK", day("2024-03-22"),
                  QStringLiteral("<NtryDtls><TxDtls>%1%2</TxDtls><TxDtls>%3%4</TxDtls>"
                                 "</NtryDtls>")
                      .arg(detailAmount("30.00"), ustrd("Parte 1"), detailAmount("30.00"),
                           ustrd("Parte 2"))) +
            balance("CLBD", closing, "2024-03-22");
        return file({first, second});
    }

private:
    CamtVersion v;
};

const std::vector<Movement> marchMovements = {
    typedInEuro("15/03/24", "SPESA ESSELUNGA", "-12.50"),
    typedInEuro("16/03/24", "ACME SPA", "1500"),
    typedInEuro("18/03/24", "STORNO SPESA ESSELUNGA", "12.50"),
    typedInEuro("20/03/24", "LUCE SRL", "-60"),
    typedInEuro("20/03/24", "GAS MARZO", "-40"),
    typedInEuro("21/03/24", "QUOTA A", "-50"),
    typedInEuro("22/03/24", "PARTE 1", "-70"),
};
const QList<State> marchStates = {State::New, State::New, State::NotBooked, State::New,
                                  State::New, State::New, State::New,       State::New};

// OFX 1 in SGML as banks send it: Windows-1252 letters, the same FITID sent twice.
QByteArray ofxSgml(const char* ledger = "1476.50") {
    return QByteArray("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\n"
                      "ENCODING:USASCII\r\nCHARSET:1252\r\nCOMPRESSION:NONE\r\n"
                      "OLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n"
                      "<OFX>\r\n<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS>"
                      "<DTSERVER>20240320<LANGUAGE>ITA</SONRS></SIGNONMSGSRSV1>\r\n"
                      "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>"
                      "<STMTRS><CURDEF>EUR<BANKACCTFROM><BANKID>03069<ACCTID>123456"
                      "<ACCTTYPE>CHECKING</BANKACCTFROM>\r\n"
                      "<BANKTRANLIST><DTSTART>20240301<DTEND>20240331\r\n"
                      "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20240315<TRNAMT>-3.50<FITID>F1"
                      "<NAME>Caff\xE8 Citt\xE0<MEMO>Colazione</STMTTRN>\r\n"
                      "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20240316<TRNAMT>1500.00<FITID>F2"
                      "<NAME>ACME SpA<MEMO>Stipendio marzo</STMTTRN>\r\n"
                      "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20240316<TRNAMT>1500.00<FITID>F2"
                      "<NAME>ACME SpA<MEMO>Stipendio marzo</STMTTRN>\r\n"
                      "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20240318<TRNAMT>-20.00<FITID>F3"
                      "<NAME>Libreria Pi\xF9</STMTTRN>\r\n"
                      "</BANKTRANLIST><LEDGERBAL><BALAMT>") +
           ledger + "<DTASOF>20240318</LEDGERBAL></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n";
}

// OFX 2 in XML, UTF-8.
QByteArray ofxXml(const char* ledger = "1476.50") {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                      "<?OFX OFXHEADER=\"200\" VERSION=\"211\" SECURITY=\"NONE\" "
                      "OLDFILEUID=\"NONE\" NEWFILEUID=\"NONE\"?>\n"
                      "<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0</CODE><SEVERITY>INFO"
                      "</SEVERITY></STATUS><DTSERVER>20240320</DTSERVER><LANGUAGE>ITA</LANGUAGE>"
                      "</SONRS></SIGNONMSGSRSV1>\n<BANKMSGSRSV1><STMTTRNRS><TRNUID>1</TRNUID>"
                      "<STATUS><CODE>0</CODE><SEVERITY>INFO</SEVERITY></STATUS><STMTRS>"
                      "<CURDEF>EUR</CURDEF><BANKACCTFROM><BANKID>03069</BANKID>"
                      "<ACCTID>123456</ACCTID><ACCTTYPE>CHECKING</ACCTTYPE></BANKACCTFROM>\n"
                      "<BANKTRANLIST><DTSTART>20240301</DTSTART><DTEND>20240331</DTEND>\n"
                      "<STMTTRN><TRNTYPE>DEBIT</TRNTYPE><DTPOSTED>20240315120000[+1:CET]"
                      "</DTPOSTED><TRNAMT>-3.50</TRNAMT><FITID>X1</FITID>"
                      "<NAME>Caff\xC3\xA8 Citt\xC3\xA0</NAME><MEMO>Colazione</MEMO></STMTTRN>\n"
                      "<STMTTRN><TRNTYPE>CREDIT</TRNTYPE><DTPOSTED>20240316</DTPOSTED>"
                      "<TRNAMT>1500.00</TRNAMT><FITID>X2</FITID><NAME>ACME SpA</NAME>"
                      "<MEMO>Stipendio marzo</MEMO></STMTTRN>\n"
                      "<STMTTRN><TRNTYPE>DEBIT</TRNTYPE><DTPOSTED>20240318</DTPOSTED>"
                      "<TRNAMT>-20.00</TRNAMT><FITID>X3</FITID><NAME>Libreria Pi\xC3\xB9</NAME>"
                      "</STMTTRN>\n</BANKTRANLIST><LEDGERBAL><BALAMT>") +
           ledger +
           "</BALAMT><DTASOF>20240318</DTASOF></LEDGERBAL></STMTRS></STMTTRNRS>"
           "</BANKMSGSRSV1></OFX>\n";
}

const std::vector<Movement> ofxMovements = {
    typedInEuro("15/03/24", QStringLiteral("CAFFÈ CITTÀ COLAZIONE"), "-3.50"),
    typedInEuro("16/03/24", "ACME SPA STIPENDIO MARZO", "1500"),
    typedInEuro("18/03/24", QStringLiteral("LIBRERIA PIÙ"), "-20"),
};

// Two messages in one file: a debit and a credit, then a reversed debit and a credit booked
// the day before its value date, with a structured information line.
QByteArray mt940(const char* closing = "1600,00") {
    return QByteArray(
               "{1:F01BANKITMMAXXX0000000000}{2:O9400000000000BANKITMMAXXX00000000000000000000N}"
               "{4:\r\n"
               ":20:STMT0001\r\n:25:IT60X0542811101000000123456\r\n:28C:1/1\r\n"
               ":60F:C240301EUR0,00\r\n"
               ":61:2403150315D12,50NTRFNONREF//B1\r\n:86:Spesa\r\nEsselunga\r\n"
               ":61:2403160316C1500,NTRFNONREF\r\n:86:ACME SPA STIPENDIO\r\n"
               ":62F:C240316EUR1487,50\r\n-}\r\n"
               ":20:STMT0002\r\n:25:IT60X0542811101000000123456\r\n:28C:2/1\r\n"
               ":60F:C240316EUR1487,50\r\n"
               ":61:240318RD12,50NTRFNONREF\r\n:86:Storno spesa\r\n"
               ":61:2403200319C100,00NMSCNONREF\r\n"
               ":86:166?00GUTSCHRIFT?20Rata?21 marzo?32ROSSI MARIO\r\n"
               ":62F:C240320EUR") +
           closing + "\r\n-\r\n";
}

const std::vector<Movement> mt940Movements = {
    typedInEuro("15/03/24", "SPESA ESSELUNGA", "-12.50"),
    typedInEuro("16/03/24", "ACME SPA STIPENDIO", "1500"),
    typedInEuro("18/03/24", "STORNO SPESA", "12.50"),
    typedInEuro("19/03/24", "RATA MARZO", "100"),
};

struct FormatCase {
    const char* name;
    QByteArray bytes;
    QString layout;
    QList<State> states;
    std::vector<Movement> movements;
};

std::vector<FormatCase> formatCases() {
    const QList<State> fourNew(4, State::New);
    return {
        {"camt.053.001.02", Camt(camt02).march(), "CAMT", marchStates, marchMovements},
        {"camt.053.001.08", Camt(camt08).march(), "CAMT", marchStates, marchMovements},
        {"camt.052.001.08", Camt(camt052).march(), "CAMT", marchStates, marchMovements},
        {"OFX 1 SGML", ofxSgml(), "OFX", QList<State>(3, State::New), ofxMovements},
        {"OFX 2 XML", ofxXml(), "OFX", QList<State>(3, State::New), ofxMovements},
        {"MT940", mt940(), "MT940", fourNew, mt940Movements},
    };
}

// Each format goes in as the same movements typed by hand would, once.
TEST(StatementFormats, EachFormatGoesInAsItsMovementsTyped) {
    for (const FormatCase& c : formatCases()) {
        SCOPED_TRACE(c.name);
        expectImportedOnce(QStringLiteral("estratto"), c.bytes, c.layout, c.states, c.movements);
    }
}

// The closing balance each format states is set against the register's on its day.
TEST(StatementFormats, TheClosingBalanceIsChecked) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QDate day;
        bool agree;
    };
    const Case cases[] = {
        {"CAMT agreeing", Camt(camt02).march("1280.00"), QDate(2024, 3, 22), true},
        {"CAMT one euro off", Camt(camt08).march("1279.00"), QDate(2024, 3, 22), false},
        {"OFX agreeing", ofxSgml("1476.50"), QDate(2024, 3, 18), true},
        {"OFX off", ofxXml("1476.40"), QDate(2024, 3, 18), false},
        {"MT940 agreeing", mt940("1600,00"), QDate(2024, 3, 20), true},
        {"MT940 off", mt940("1601,00"), QDate(2024, 3, 20), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir; // into a register still to be made: its balance is the statement's rows
        dir.write(QStringLiteral("estratto"), c.bytes);
        const ImportPreview preview = previewImport(QStringLiteral("estratto"), bankFile);
        ASSERT_EQ(preview.failure, QString());
        const std::optional<BalanceCheck> check =
            balanceCheck(preview.registerFile, preview.statement, preview.plan, {});
        ASSERT_TRUE(check.has_value());
        EXPECT_EQ(check->date, c.day);
        EXPECT_EQ(check->agree, c.agree) << check->difference();
    }
}

// The same movements in a bank's CSV and in CAMT give the same records.
TEST(StatementFormats, TheSameMovementsAsCsvAndAsCamtGiveTheSameRegister) {
    const QByteArray csv = "Data Registrazione;Data valuta;Descrizione;Importo (EUR)\r\n"
                           "15/03/2024;15/03/2024;Spesa Esselunga;-12,50\r\n"
                           "16/03/2024;16/03/2024;ACME SpA;1.500,00\r\n"
                           "18/03/2024;18/03/2024;Storno spesa Esselunga;12,50\r\n"
                           "20/03/2024;20/03/2024;Luce Srl;-60,00\r\n"
                           "20/03/2024;20/03/2024;Gas marzo;-40,00\r\n"
                           "21/03/2024;21/03/2024;Quota A;-50,00\r\n"
                           "22/03/2024;22/03/2024;Parte 1;-70,00\r\n";
    QByteArray registers[2];
    const QByteArray files[2] = {csv, Camt(camt02).march()};
    for (int i = 0; i < 2; ++i) {
        TempDir dir;
        dir.write(bankFile, smallRegister());
        dir.write(QStringLiteral("estratto"), files[i]);
        const ImportPreview preview = previewImport(QStringLiteral("estratto"), bankFile);
        ASSERT_EQ(preview.failure, QString());
        FakeClock clock;
        EXPECT_EQ(writeImport(clock, bankFile, preview, {}).imported, 7);
        registers[i] = fileBytes(bankFile);
    }
    EXPECT_EQ(registers[0], registers[1]);
    EXPECT_EQ(registers[1], smallRegisterWith(marchMovements));
}

// A FITID imported before is already there even when the user has since changed the
// movement: its causale, or its date to the value date. Only OFX rows keep ids.
TEST(StatementFormats, AnOfxMovementImportedBeforeIsPresentWhateverTheUserChanged) {
    TempDir dir;
    dir.write(bankFile, smallRegister());
    dir.write(QStringLiteral("estratto.ofx"), ofxSgml());
    FakeClock clock;
    ASSERT_EQ(
        writeImport(clock, bankFile, previewImport(QStringLiteral("estratto.ofx"), bankFile), {})
            .imported,
        3);
    EXPECT_EQ(importedIdsOf(bankFile), (QSet<QString>{"F1", "F2", "F3"}));
    EXPECT_TRUE(QFile::exists(QStringLiteral(".zorb-importati/conto.dat")));

    const QByteArray changed =
        smallRegisterWith({typedInEuro("13/03/24", "COLAZIONE AL BAR", "-3.50"),
                           typedInEuro("16/03/24", "STIPENDIO", "1500"),
                           typedInEuro("18/03/24", "REGALO MARIO", "-20")});
    dir.write(bankFile, changed);
    const ImportPreview again = previewImport(QStringLiteral("estratto.ofx"), bankFile);
    EXPECT_EQ(statesOf(again.plan), QList<State>(3, State::Present));
    EXPECT_EQ(writeImport(clock, bankFile, again, {}).imported, 0);
    EXPECT_EQ(fileBytes(bankFile), changed);

    // The same rows from a CAMT file keep no ids: there the date counts.
    dir.write(QStringLiteral("estratto.xml"),
              Camt(camt02).file({Camt(camt02).entry("3.50", "DBIT", "BOOK", Camt::day("2024-03-15"),
                                                    Camt::details(Camt::ustrd("Colazione")))}));
    EXPECT_EQ(statesOf(previewImport(QStringLiteral("estratto.xml"), bankFile).plan),
              QList<State>{State::MaybePresent});
    EXPECT_EQ(importedIdsOf(bankFile), (QSet<QString>{"F1", "F2", "F3"}));
}

// Any id is one line of the file of ids and reads back as itself.
TEST(StatementFormats, TheIdsFileHoldsAnyIdOnALine) {
    const QSet<QString> ids = {"F1", "20240315 0001", QStringLiteral("caffè%"), "a\nb", "x\r"};
    const QByteArray bytes = importedIdsBytes(ids);
    EXPECT_EQ(bytes.count('\n'), ids.size());
    EXPECT_EQ(importedIdsOfBytes(bytes), ids);
}

// What each reader is given is told by the content alone.
TEST(StatementFormats, TheFormatIsToldByTheContent) {
    struct Case {
        const char* name;
        QByteArray bytes;
        StatementFormat format;
    };
    const Case cases[] = {
        {"camt.053", Camt(camt02).march(), StatementFormat::Camt},
        {"camt.052", Camt(camt052).march(), StatementFormat::Camt},
        {"camt.054 is none of these",
         "<?xml version=\"1.0\"?><Document xmlns=\"urn:iso:std:"
         "iso:20022:tech:xsd:camt.054.001.02\"/>",
         StatementFormat::Table},
        {"OFX SGML", ofxSgml(), StatementFormat::Ofx},
        {"OFX SGML after a blank line", "\r\n" + ofxSgml(), StatementFormat::Ofx},
        {"OFX XML", ofxXml(), StatementFormat::Ofx},
        {"MT940", mt940(), StatementFormat::Mt940},
        {"MT940 without its envelope", ":20:A\r\n:25:B\r\n:61:240315D1,00NTRF\r\n",
         StatementFormat::Mt940},
        {"CSV", "Data;Descrizione;Importo\r\n15/03/2024;:20: e :25:;1,00\r\n",
         StatementFormat::Table},
        {"CSV naming OFXHEADER", "Data;Descrizione\r\n15/03/2024;OFXHEADER:100\r\n",
         StatementFormat::Table},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(statementFormatOf(c.bytes), c.format);
    }
}

// The booking day of an MT940 line is near its value day, across the new year too.
TEST(StatementFormats, AnMt940BookingDayTakesTheYearOfItsValueDay) {
    struct Case {
        const char* line;
        QDate date;
        qint64 cents;
    };
    const Case cases[] = {
        {"2412310102D1,00NTRF", QDate(2025, 1, 2), -100},
        {"2501021231C1,00NTRF", QDate(2024, 12, 31), 100},
        {"240315RC2,5NTRF", QDate(2024, 3, 15), -250},
        {"991231C1,NTRF", QDate(1999, 12, 31), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const StatementReading reading =
            mt940StatementOf(QByteArray(":20:A\n:25:B\n:61:") + c.line + "\n");
        ASSERT_EQ(reading.statement.rows.size(), 1);
        EXPECT_EQ(reading.statement.rows[0].kind, StatementRow::Kind::Movement);
        EXPECT_EQ(reading.statement.rows[0].date, c.date);
        EXPECT_EQ(reading.statement.rows[0].cents, c.cents);
    }
}

QByteArray repeated(const QByteArray& part, int times) {
    QByteArray bytes;
    bytes.reserve(part.size() * times);
    for (int i = 0; i < times; ++i)
        bytes += part;
    return bytes;
}

const QByteArray ofxNeverClosing =
    "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nCHARSET:1252\r\n\r\n"
    "<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>EUR<BANKTRANLIST>" +
    repeated("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20240315<TRNAMT>-1.00<NAME>X\r\n", 16000);

// Files made to harm are refused with a clear message or read safely: no entity expanded,
// nothing outside the file read, no parse left to run on.
TEST(StatementFormats, HarmfulFilesAreRefusedOrReadSafely) {
    const QString camtNs = QStringLiteral("urn:iso:std:iso:20022:tech:xsd:camt.053.001.02");
    const QByteArray bomb =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE Document [\n<!ENTITY a \"aaaaaaaaaa\">\n"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n]>\n"
        "<Document xmlns=\"" +
        camtNs.toUtf8() + "\"><BkToCstmrStmt><Stmt><Ntry><AddtlNtryInf>&d;</AddtlNtryInf>" +
        "</Ntry></Stmt></BkToCstmrStmt></Document>\n";
    const QByteArray outside = "<?xml version=\"1.0\"?>\n<!DOCTYPE Document SYSTEM "
                               "\"file:///etc/passwd\">\n<Document xmlns=\"" +
                               camtNs.toUtf8() + "\"/>\n";
    const QByteArray ofxEntity =
        "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n<!DOCTYPE OFX SYSTEM "
        "\"/etc/passwd\"><OFX></OFX>\r\n";
    const QString dtd = QStringLiteral("Il file dichiara una DTD: per sicurezza non lo leggo !");
    struct Case {
        const char* name;
        QByteArray bytes;
        QString failure;
    };
    const Case cases[] = {
        {"an XML bomb", bomb, dtd},
        {"a DTD outside the file", outside, dtd},
        {"an OFX declaring its DTD", ofxEntity,
         "Il file OFX contiene una dichiarazione (<!...): per sicurezza non lo leggo !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write(QStringLiteral("estratto"), c.bytes);
        const StatementReading reading = statementOfFile(QStringLiteral("estratto"));
        EXPECT_EQ(reading.failure, c.failure);
        EXPECT_TRUE(reading.statement.rows.isEmpty());
    }

    // SGML that never closes slows the parser down without end: it is stopped, and its
    // private copy goes with it (in a temporary folder of this test's own).
    TempDir dir;
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("tmp")));
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", (dir.path() + QStringLiteral("/tmp")).toLocal8Bit());
    const StatementReading stopped = ofxStatementOfBytes(ofxNeverClosing, 300);
    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
    EXPECT_EQ(stopped.failure, QStringLiteral("La lettura del file OFX non finisce: interrotta !"));
    EXPECT_TRUE(stopped.statement.rows.isEmpty());
    EXPECT_EQ(QDir(QStringLiteral("tmp"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// A row that cannot be read is an error row, so that the command line writes nothing.
TEST(StatementFormats, WhatCannotBeReadIsAnErrorRow) {
    const Camt camt(camt02);
    const QByteArray whole = camt.march();
    const QByteArray cut = whole.first(whole.indexOf("<Ntry>", whole.indexOf("<Ntry>") + 1) + 30);
    const QByteArray megabyte(1024 * 1024, 'A');
    struct Case {
        const char* name;
        QByteArray bytes;
        QList<State> states;
        QString lastError;
    };
    const Case cases[] = {
        {"XML cut short", cut, {State::New, State::Error}, "XML non valido"},
        {"another currency",
         camt.file({camt.entry("10.00", "DBIT", "BOOK", Camt::day("2024-03-15"), {}, "USD")}),
         {State::Error},
         "valuta USD"},
        {"no credit or debit",
         camt.file({camt.entry("10.00", "", "BOOK", Camt::day("2024-03-15"), {})}),
         {State::Error},
         "manca se e' un addebito o un accredito"},
        {"an OFX the parser finds wrong",
         "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n<OFX><BANKMSGSRSV1><STMTTRNRS>"
         "<STMTRS><CURDEF>EUR<BANKTRANLIST><STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20240315"
         "<TRNAMT>-1.00<FITID>A<NAME>X</STMTTRN></BANKTRANLIST></STMTRS></STMTTRNRS>"
         "</BANKMSGSRSV1></OFX>\r\n",
         {State::Error}, // the parser gives nothing of a file without its sign-on
         "il file OFX ha errori: puo' mancare qualche movimento"},
        {"an MT940 information line of a megabyte",
         ":20:A\r\n:25:B\r\n:60F:C240301EUR0,00\r\n:61:240315D1,00NTRF\r\n:86:" + megabyte +
             "\r\n:61:2403151,00NTRF\r\n",
         {State::New, State::Error},
         "riga :61: illeggibile: 2403151,00NTRF"},
        {"an MT940 statement line of a megabyte",
         ":20:A\r\n:25:B\r\n:61:" + megabyte + "\r\n",
         {State::Error},
         "riga :61: illeggibile: " + QString(40, QLatin1Char('A'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write(QStringLiteral("estratto"), c.bytes);
        const ImportPreview preview = previewImport(QStringLiteral("estratto"), bankFile);
        ASSERT_EQ(preview.failure, QString());
        EXPECT_EQ(statesOf(preview.plan), c.states);
        ASSERT_FALSE(preview.plan.rows.isEmpty());
        EXPECT_EQ(preview.plan.rows.back().error, c.lastError);
    }
}

} // namespace
} // namespace zorb::test

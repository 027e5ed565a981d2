#include "bank/currency.h"
#include "bank/entry/save_record.h"
#include "bank/register_fixture.h"
#include "import/import_preview.h"
#include "import/library_names.h"
#include "import/loaded_library.h"
#include "platform/file_lists.h"

#include "support/bank_files.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

// The libraries of the spreadsheet and OFX statements are loaded by the first import that
// needs them: a window that imports nothing holds neither. This program links neither itself.

namespace zorb::test {
namespace {

// Whether the process has a library of that soname mapped: its file is the soname's target,
// whose name goes on with the minor version ("libzip.so.4.0").
bool mapped(const char* soname) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray name = QByteArray("/") + soname;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.lastIndexOf(name);
        if (at >= 0 && line.indexOf('/', at + 1) < 0 &&
            (at + name.size() == line.size() || line[at + name.size()] == '.'))
            return true;
    }
    return false;
}

const Movement opening{QStringLiteral("01/03/24"), QStringLiteral("SALDO INIZIALE"),
                       storedAmountText(QStringLiteral("2000.00"), true, lirePerEuro)};

// One new movement in each of the two formats.
QByteArray xlsxStatement() {
    TempDir dir;
    lxw_workbook* workbook = workbook_new("estratto.xlsx");
    EXPECT_NE(workbook, nullptr);
    if (!workbook)
        return {};
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    const char* rows[2][4] = {
        {"Data Registrazione", "Data valuta", "Descrizione", "Importo (EUR)"},
        {"20/03/2024", "20/03/2024", "PAGAMENTO SUPERMERCATO", "-12,34"},
    };
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), rows[r][c], nullptr);
    EXPECT_EQ(workbook_close(workbook), LXW_NO_ERROR);
    return fileBytes(QStringLiteral("estratto.xlsx"));
}

const QByteArray ofxStatement =
    "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\n"
    "CHARSET:1252\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n"
    "<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS>\r\n"
    "<DTSERVER>20240320<LANGUAGE>ITA</SONRS></SIGNONMSGSRSV1>\r\n"
    "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS><STMTRS>\r\n"
    "<CURDEF>EUR<BANKACCTFROM><BANKID>03069<ACCTID>123456<ACCTTYPE>CHECKING</BANKACCTFROM>\r\n"
    "<BANKTRANLIST><DTSTART>20240301<DTEND>20240331\r\n"
    "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20240315<TRNAMT>-3.50<FITID>F1<NAME>Bar</STMTTRN>\r\n"
    "</BANKTRANLIST><LEDGERBAL><BALAMT>1996.50<DTASOF>20240315</LEDGERBAL>\r\n"
    "</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n";

class StatementLibrariesTest : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        readMovements({opening});
        dir.write(QStringLiteral("estratto.xlsx"), xlsxStatement());
        dir.write(QStringLiteral("estratto.ofx"), ofxStatement);
    }
    void TearDown() override {
        setZipSonameForTesting(nullptr);
        setOfxSonameForTesting(nullptr);
        RegisterTest::TearDown();
    }

    // The statement as a drop or the menu's command shows it.
    void preview(const QString& name) {
        previewStatement(*window, QDir(dir.path()).filePath(name));
    }
};

TEST_F(StatementLibrariesTest, AreMappedOnlyOnceAStatementNeedsThem) {
    EXPECT_FALSE(mapped(zipSoname)) << "started on a register";
    EXPECT_FALSE(mapped(ofxSoname)) << "started on a register";

    preview(QStringLiteral("estratto.xlsx"));
    ASSERT_TRUE(window->state.pendingImport) << redMessages.join(u'\n').toStdString();
    EXPECT_EQ(window->state.pendingImport->preview.plan.rows.size(), 1);
    EXPECT_TRUE(mapped(zipSoname));
    EXPECT_FALSE(mapped(ofxSoname));

    preview(QStringLiteral("estratto.ofx"));
    ASSERT_TRUE(window->state.pendingImport) << redMessages.join(u'\n').toStdString();
    EXPECT_EQ(window->state.pendingImport->preview.plan.rows.size(), 1);
    EXPECT_TRUE(mapped(ofxSoname));
}

TEST_F(StatementLibrariesTest, AMissingOneIsSaidAndNothingIsImportedUntilItLoads) {
    struct Case {
        const char* file;
        void (*setSoname)(const char*);
        const char* absent;
    };
    const Case cases[] = {
        {"estratto.xlsx", setZipSonameForTesting, "libzip-assente.so.4"},
        {"estratto.ofx", setOfxSonameForTesting, "libofx-assente.so.7"},
    };
    const QByteArray before = fileBytes(QStringLiteral("conto"));
    const QString bankFile = window->state.bankFileName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = QString::fromLatin1(c.file);
        c.setSoname(c.absent);

        // Dropped, and double-clicked in the chooser, which still takes it for a statement.
        redMessages.clear();
        preview(file);
        window->Command2->click();
        const QList<QListWidgetItem*> found = window->File1->findItems(file, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        emit window->File1->itemDoubleClicked(found.first());
        const QString failure =
            QStringLiteral("Non posso leggere il file %1: manca la libreria %2 !");
        EXPECT_EQ(redMessages,
                  (QStringList{failure.arg(QDir(dir.path()).filePath(file), c.absent),
                               failure.arg(QDir(window->File1->path()).filePath(file), c.absent)}));
        EXPECT_FALSE(window->state.pendingImport);
        EXPECT_EQ(window->state.bankFileName, bankFile);
        EXPECT_EQ(fileBytes(QStringLiteral("conto")), before);

        // Tried again at the next need: found, the statement is shown.
        c.setSoname(nullptr);
        preview(file);
        ASSERT_TRUE(window->state.pendingImport) << redMessages.join(u'\n').toStdString();
        window->state.pendingImport.reset();
    }
}

TEST(LibraryLoad, KeepsALibraryOnlyWithEveryNameFound) {
    struct Case {
        const char* soname;
        const char* name;
        bool kept;
    };
    const Case cases[] = {
        {"libm.so.6", "cos", true},
        {"libm.so.6", "zorb_no_such_function", false},
        {"libzorb-no-such-library.so.1", "cos", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.soname) + " " + c.name);
        LibraryLoad load(c.soname);
        double (*cosine)(double) = nullptr;
        load.find(cosine, c.name);
        ASSERT_EQ(load.keep(), c.kept);
        if (c.kept) {
            EXPECT_EQ(cosine(0.0), 1.0) << "the address is the function's";
        }
    }
}

} // namespace
} // namespace zorb::test

#include "bank/bank_file.h"
#include "bank/currency.h"
#include "bank/entry/save_record.h"
#include "bank/register_fixture.h"
#include "platform/click_label.h"
#include "platform/file_lists.h"
#include "platform/grid.h"
#include "platform/grid_model.h"
#include "platform/text_box.h"

#include "support/bank_files.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace zorb::test {
namespace {

// A movement as the save stores it when its euro amount is typed.
Movement typed(const char* date, const char* causale, const char* euro) {
    return {QString::fromLatin1(date), QString::fromLatin1(causale),
            storedAmountText(QString::fromLatin1(euro), true, lirePerEuro)};
}

const Movement opening = typed("01/03/24", "SALDO INIZIALE", "2000.00");
const Movement rent = typed("22/03/24", "AFFITTO", "-500.00");
const Movement light = typed("23/03/24", "LUCE", "-80.00");

// Two new rows, one the register holds, one it holds typed two days off, one unreadable.
const QByteArray statement = "Data Registrazione;Data valuta;Descrizione;Importo (EUR)\r\n"
                             "20/03/2024;20/03/2024;PAGAMENTO SUPERMERCATO;-12,34\r\n"
                             "21/03/2024;21/03/2024;STIPENDIO MARZO;1.500,00\r\n"
                             "22/03/2024;22/03/2024;AFFITTO;-500,00\r\n"
                             "25/03/2024;25/03/2024;BOLLETTA LUCE;-80,00\r\n"
                             "26/03/2024;26/03/2024;CAFFE;abc\r\n";

class ImportWindowTest : public RegisterTest {
protected:
    // The register is in place before each test starts; the statement is only written to the
    // directory, so a test has to drop or choose it itself.
    void SetUp() override {
        RegisterTest::SetUp();
        readMovements({opening, rent, light});
        dir.write(QStringLiteral("estratto.csv"), statement);
    }

    // The file dragged from a file manager and dropped onto the window.
    void drop(const QString& name) {
        // The data lives on the stack and is shared by both events. That works because sendEvent
        // returns only when the event has been handled, so the preview is up when drop returns.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QDir(dir.path()).filePath(name))});
        const QPoint at = window->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &enter);
        // Sent directly, the drop would reach the window even if it had refused the drag, so
        // acceptance is checked here. A failed ASSERT leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &dropped);
    }

    QStringList column(int c, int first, int last) const {
        QStringList cells;
        for (int r = first; r <= last; ++r)
            cells.append(cell(r, c));
        return cells;
    }

    // Grid rows count the heading as row 0, while the model's rows start below it, hence r - 1.
    bool warns(int r, int c) const {
        return window->Grid1->model()->index(r - 1, c).data(GridModel::warningRole).toBool();
    }

    QByteArray registerNow() const { return fileBytes(QStringLiteral("conto")); }
};

TEST_F(ImportWindowTest, ADroppedStatementIsShownUntickedRowsLeftOutAndSalvaFilesTheRest) {
    const QByteArray before = registerNow();
    drop(QStringLiteral("estratto.csv"));
    ASSERT_TRUE(window->state.pendingImport);
    EXPECT_EQ(row(0), (QStringList{"Riga", "Data", "Causale", "Movimento", "Stato"}));
    EXPECT_EQ(cell(1, 2), QStringLiteral("Estratto estratto.csv (UniCredit)"));
    EXPECT_EQ(column(4, 2, 6),
              (QStringList{"[x] nuovo", "[x] nuovo", "gia' presente", "[ ] forse presente",
                           "errore: importo illeggibile: abc"}));
    EXPECT_EQ(column(0, 2, 6), (QStringList{"2", "3", "4", "5", "6"}));
    EXPECT_EQ(row(2).mid(1, 2), (QStringList{"20/03/24", "PAGAMENTO SUPERMERCATO"}));
    EXPECT_EQ(messages.last(), QStringLiteral("2 nuovi, 1 gia' presenti, 1 forse presenti, 0 non "
                                              "contabilizzati, 1 errori: Salva per importare !"));

    // The error's whole reason, then the salary left out; a click elsewhere switches nothing.
    clickCell(6, 4);
    EXPECT_EQ(redMessages.last(),
              QStringLiteral("Riga 6 dell'estratto: importo illeggibile: abc !"));
    // Only the "Stato" column switches a row: this click leaves the salary out, the next one, on
    // the causale of row 2, must change nothing.
    clickCell(3, 4);
    clickCell(2, 2);
    EXPECT_EQ(column(4, 2, 3), (QStringList{"[x] nuovo", "[ ] nuovo"}));
    EXPECT_EQ(window->Text4->text(), QString()) << "nothing is picked up from a statement";

    // The answer has to be queued first, since the question comes up during the click.
    dialogs.expectQuestion(false);
    window->Command22->click();
    EXPECT_EQ(registerNow(), before);
    ASSERT_TRUE(window->state.pendingImport) << "a No keeps the statement shown";

    dialogs.expectQuestion(true);
    window->Command22->click();
    // The question leaves out kinds with a count of zero, whereas the message under the grid
    // showed "0 non contabilizzati".
    EXPECT_EQ(dialogs.transcript.back().text,
              QStringLiteral("Importare 1 movimenti nuovi in conto ?\nRestano fuori: 1 nuovi "
                             "esclusi, 1 gia' presenti, 1 forse presenti, 1 errori"));
    EXPECT_EQ(
        registerNow(),
        bankFileOf({opening, typed("20/03/24", "PAGAMENTO SUPERMERCATO", "-12.34"), rent, light}));
    EXPECT_FALSE(window->state.pendingImport);
    EXPECT_EQ(cell(0, 0), QStringLiteral("Num"));
    // The new movement is number 2 because it is filed by date, between the opening balance of the
    // 1st and the rent of the 22nd.
    EXPECT_EQ(cell(rowOfMovement(2), 3).trimmed(), QStringLiteral("PAGAMENTO SUPERMERCATO"));
    EXPECT_TRUE(messages.contains(QStringLiteral("Importati 1 movimenti in conto !")));
}

TEST_F(ImportWindowTest, AMaybePresentRowTickedGoesInAndAnyOtherCommandLeavesWithNothingWritten) {
    const QByteArray before = registerNow();
    drop(QStringLiteral("estratto.csv"));
    clickCell(5, 4);
    EXPECT_EQ(cell(5, 4), QStringLiteral("[x] forse presente"));

    window->Command5->click(); // "U"
    EXPECT_FALSE(window->state.pendingImport);
    EXPECT_EQ(cell(0, 0), QStringLiteral("Num"));
    EXPECT_EQ(registerNow(), before);

    // Shown again, the earlier ticks are gone; this time the row maybe present goes in.
    drop(QStringLiteral("estratto.csv"));
    EXPECT_EQ(cell(5, 4), QStringLiteral("[ ] forse presente"));
    clickCell(5, 4);
    dialogs.expectQuestion(true);
    window->Command22->click();
    // Both LUCE of the 23rd and BOLLETTA LUCE of the 25th are now in the register: a ticked row is
    // added beside the movement it resembles and doesn't replace it.
    EXPECT_EQ(registerNow(),
              bankFileOf({opening, typed("20/03/24", "PAGAMENTO SUPERMERCATO", "-12.34"),
                          typed("21/03/24", "STIPENDIO MARZO", "1500.00"), rent, light,
                          typed("25/03/24", "BOLLETTA LUCE", "-80.00")}));
}

// Another program saves one of the statement's movements while the preview is shown.
TEST_F(ImportWindowTest, ARegisterChangedElsewhereIsSetAgainstTheStatementAsItIsNow) {
    drop(QStringLiteral("estratto.csv"));
    clickCell(5, 4);
    // The causale differs from the statement's STIPENDIO MARZO, but day and amount are the same,
    // which is enough to make the row present.
    const Movement salary = typed("21/03/24", "STIPENDIO", "1500.00");
    dir.write(QStringLiteral("conto"), bankFileOf({opening, salary, rent, light}));
    // The window notices the changed file through its event loop, so the test has to let that run
    // until the row shows its new state.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cell(3, 4) == QStringLiteral("gia' presente"); }));
    EXPECT_TRUE(messages.contains(QStringLiteral("Il file conto e' cambiato, lo rileggo !")));
    EXPECT_EQ(cell(5, 4), QStringLiteral("[x] forse presente")) << "the user's tick is kept";

    dialogs.expectQuestion(true);
    window->Command22->click();
    EXPECT_EQ(registerNow(),
              bankFileOf({opening, typed("20/03/24", "PAGAMENTO SUPERMERCATO", "-12.34"), salary,
                          rent, light, typed("25/03/24", "BOLLETTA LUCE", "-80.00")}));
}

TEST_F(ImportWindowTest, TheBanksBalanceBesideTheRegistersAndTheDifferenceInRed) {
    // The two SALDO lines are balances, not movements, so the payment is the first row in the
    // grid. The closing one is what the register is compared with.
    dir.write(QStringLiteral("posta.csv"),
              "Data,Valuta,Addebiti,Accrediti,Descrizione operazioni\r\n"
              "01/03/24,,,\"2.000,00\",SALDO INIZIALE\r\n"
              "20/03/24,20/03/24,\"45,30\",,PAGAMENTO POSTAMAT\r\n"
              "31/03/24,,,\"1.374,70\",SALDO FINALE\r\n");
    QTest::mouseClick(static_cast<QWidget*>(window->Label1), Qt::LeftButton); // in euro
    drop(QStringLiteral("posta.csv"));
    ASSERT_EQ(row(2).mid(3), (QStringList{"-45,30", "[x] nuovo"}));
    // 2000.00 - 500.00 - 80.00 - 45.30: the register agrees with the bank once it is in.
    EXPECT_EQ(column(2, 4, 6),
              (QStringList{"SALDO BANCA AL 31/03/24", "SALDO REGISTRO AL 31/03/24", QString()}));
    EXPECT_EQ(column(3, 4, 5), (QStringList{"1.374,70", "1.374,70"}));
    EXPECT_EQ(cell(5, 4), QStringLiteral("i saldi concordano"));
    EXPECT_FALSE(warns(5, 4));

    // Unticking the payment leaves the register at 1420.00 against the bank's 1374.70, a
    // difference of 45.30. The warning marks the verdict and the difference, but not the bank's
    // own figure.
    clickCell(2, 4);
    EXPECT_EQ(cell(5, 4), QStringLiteral("i saldi NON concordano"));
    EXPECT_EQ(row(6).mid(2, 2), (QStringList{"DIFFERENZA", "45,30"}));
    EXPECT_TRUE(warns(6, 2));
    EXPECT_TRUE(warns(6, 3));
    EXPECT_TRUE(warns(5, 4));
    EXPECT_FALSE(warns(4, 3));
}

TEST_F(ImportWindowTest, TheGridMenuAndTheChooserOpenAStatementAndARegisterStaysARegister) {
    const QList<QAction*> menu = window->Grid1->actions();
    ASSERT_FALSE(menu.isEmpty());
    EXPECT_EQ(menu[0]->text(), QStringLiteral("Importa estratto conto…"));
    EXPECT_EQ(menu[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    EXPECT_EQ(window->Grid1->contextMenuPolicy(), Qt::ActionsContextMenu);

    // Qt fires a shortcut only in the active window, so the key press would be lost without this
    // wait.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // An empty path stands for a cancelled chooser: the question is asked, but no preview follows.
    dialogs.expectFileChoice(QString());
    QTest::keyClick(window->Grid1, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(dialogs.transcript.size(), 1u) << "Ctrl+I asks for the statement";
    EXPECT_FALSE(window->state.pendingImport);
    dialogs.expectFileChoice(QDir(dir.path()).filePath(QStringLiteral("estratto.csv")));
    menu[0]->trigger();
    EXPECT_TRUE(window->state.pendingImport);

    // In the chooser, a statement is shown before its import, a register is opened.
    dir.write(QStringLiteral("altro.dat"), bankFileOf({light}));
    // The statement comes before the register, so the checks after the loop see the register just
    // opened. The expected outcome is told from the first letter of the name, which a further file
    // has to respect.
    for (const char* name : {"estratto.csv", "altro.dat"}) {
        // Clears what the step before left, or the later check on pendingImport could pass without
        // the file having been read.
        window->state.pendingImport.reset();
        window->Command2->click();
        QListWidget& files = *window->File1;
        const QList<QListWidgetItem*> found =
            files.findItems(QString::fromLatin1(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        emit files.itemDoubleClicked(found.first());
        EXPECT_FALSE(window->Picture5->isVisible());
        EXPECT_EQ(bool(window->state.pendingImport), name[0] == 'e') << name;
    }
    EXPECT_TRUE(window->state.bankFileName.endsWith(QStringLiteral("altro.dat")));
    EXPECT_EQ(cell(0, 0), QStringLiteral("Num"));
}

TEST_F(ImportWindowTest, WhatIsNoStatementIsSaidInRedAndShowsNothing) {
    dir.write(QStringLiteral("foto.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    drop(QStringLiteral("foto.png"));
    EXPECT_FALSE(window->state.pendingImport);
    EXPECT_EQ(redMessages.last(),
              QDir(dir.path())
                  .filePath(QStringLiteral("foto.png"))
                  .prepend(QStringLiteral("Il file "))
                  .append(QStringLiteral(
                      " non e' un estratto conto (CSV, TSV, XLSX, CAMT, OFX o MT940) !")));
    EXPECT_EQ(cell(0, 0), QStringLiteral("Num"));
}

} // namespace
} // namespace zorb::test

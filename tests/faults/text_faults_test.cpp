#include "faults/writer_faults.h"
#include "platform/text_box.h"
#include "text/notebook_fixture.h"

#include <QPushButton>

namespace zorb::test {
namespace {

// Lines of every kind, so that "as it was" means byte for byte: CR LF, LF alone, an empty
// line and an open last line.
const QByteArray phones = "Rossi 06 111\r\n\r\nBianchi 02 222\nVerdi 011 333\r\nNeri 0444";

// The notebook listed in text mode.
class TextFaultTest : public WriterFaultTest<TextFaultTest, NotebookTest> {
public:
    static const std::vector<Writer<TextFaultTest>>& writers();

protected:
    void SetUp() override {
        WriterFaultTest::SetUp();
        useNotebook(phones);
        clickRead();
    }
};

const std::vector<Writer<TextFaultTest>>& TextFaultTest::writers() {
    const auto salva = [](TextFaultTest& t) { t.window->Command22->click(); };
    const auto done = notice(QStringLiteral("Comando eseguito !"));
    // Replace and delete pick line 3, the one ended by LF alone (grid row 3: line 2 is empty,
    // not listed); the other lines keep their bytes, and a new line ends in CR LF.
    static const std::vector<Writer<TextFaultTest>> all = {
        {.name = "line replace",
         .kind = WriteKind::Replace,
         .target = QStringLiteral("note.txt"),
         .written = "Rossi 06 111\r\n\r\nBianchi 02 999\r\nVerdi 011 333\r\nNeri 0444",
         .prepare =
             [](TextFaultTest& t) {
                 t.clickCell(3, 0);
                 t.window->Text4->setText(QStringLiteral("Bianchi 02 999"));
             },
         .asksFirst = true,
         .command = salva,
         .toldSuccess = done,
         .listsTargetAfterwards = true,
         .refusals = {Fault::Kind::Gone}},
        {.name = "line delete",
         .kind = WriteKind::Replace,
         .target = QStringLiteral("note.txt"),
         .written = "Rossi 06 111\r\n\r\nVerdi 011 333\r\nNeri 0444",
         .prepare = [](TextFaultTest& t) { t.clickCell(3, 0); },
         .asksFirst = true,
         .command = [](TextFaultTest& t) { t.window->Command23->click(); },
         .toldSuccess = done,
         .listsTargetAfterwards = true,
         .refusals = {Fault::Kind::Gone}},
        {.name = "text append",
         .kind = WriteKind::Append,
         .target = QStringLiteral("note.txt"),
         .written = phones + "\r\nGialli 06 444\r\n",
         .prepare =
             [](TextFaultTest& t) {
                 t.window->Text3->clear();
                 t.window->Text4->setText(QStringLiteral("Gialli 06 444"));
             },
         .asksFirst = true,
         .command = salva,
         .toldSuccess = done,
         .listsTargetAfterwards = true,
         .refusals = {}},
    };
    return all;
}

TEST_P(TextFaultTest, LeavesTheOldFileOrTheNewAndSaysSo) {
    runCell();
}

INSTANTIATE_TEST_SUITE_P(Text, TextFaultTest,
                         ::testing::ValuesIn(cellsOf(TextFaultTest::writers())), cellName);

} // namespace
} // namespace zorb::test

/*
 * Runs the configuration editor's save through the cells of a fault test. It has one writer, which
 * replaces zorb.cfg, and needs no SetUp of its own because the steps before the command open the
 * editor and type the new text.
 */
#include "config/chooser_fixture.h"
#include "faults/writer_faults.h"
#include "platform/memo_box.h"

#include <QPushButton>

namespace zorb::test {
namespace {

// The chooser's folder: zorb.cfg with its bank files and notebooks.
class ConfigurationFaultTest : public WriterFaultTest<ConfigurationFaultTest, ChooserTest> {
public:
    static const std::vector<Writer<ConfigurationFaultTest>>& writers();
};

const std::vector<Writer<ConfigurationFaultTest>>& ConfigurationFaultTest::writers() {
    static const std::vector<Writer<ConfigurationFaultTest>> all = {
        // "Salva" of the editor; it closes only when the file is written.
        {.name = "configuration save",
         .kind = WriteKind::Replace,
         .target = QStringLiteral("zorb.cfg"),
         .written = "*nuovo\r\n",
         .prepare =
             [](ConfigurationFaultTest& t) {
                 // The same button serves twice: this first click opens the editor, and the
                 // command's click on it saves.
                 t.clickFile();
                 t.window->Command35->click();
                 // Typed without a line end; the expected file has CR LF after it.
                 t.window->Text7->setText(QStringLiteral("*nuovo"));
             },
         .asksFirst = false,
         .command = [](ConfigurationFaultTest& t) { t.window->Command35->click(); },
         .toldSuccess =
             [](const ConfigurationFaultTest& t) {
                 // No notice is looked for here: the button reading Config again shows that the
                 // editor closed.
                 return t.window->Command35->text() == QLatin1String("Config");
             },
         .refusals = {}},
    };
    return all;
}

TEST_P(ConfigurationFaultTest, LeavesTheOldFileOrTheNewAndSaysSo) {
    runCell();
}

INSTANTIATE_TEST_SUITE_P(Configuration, ConfigurationFaultTest,
                         ::testing::ValuesIn(cellsOf(ConfigurationFaultTest::writers())), cellName);

} // namespace
} // namespace zorb::test

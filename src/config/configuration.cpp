#include "config/configuration.h"

#include "app/main_window.h"
#include "app/message_line.h"
#include "app/quick_files.h"
#include "config/config_lines.h"
#include "platform/click_label.h"
#include "platform/whole_file.h"

#include <QListWidget>
#include <optional>

namespace zorb {

namespace {

// The whole file, or nothing when it cannot be read through (missing, refused, a folder, a
// pipe, a read error). One name for reading and writing: names are case-sensitive here, so
// "Zorb.cfg" would be another file.
std::optional<QByteArray> readWhole() {
    QByteArray bytes;
    if (readWholeFile(QString::fromLatin1(configurationFileName), bytes) != FileReading::Read)
        return std::nullopt;
    return bytes;
}

void fillList(QListWidget* list, const QStringList& names) {
    list->clear();
    list->addItems(names);
}

} // namespace

void loadConfiguration(MainWindow& w) {
    SharedState& s = w.state;
    const std::optional<QByteArray> bytes = readWhole();
    if (!bytes) {
        s.messageText = QStringLiteral("Manca il File zorb.cfg !");
        showNotice(w);
        return;
    }
    const Configuration configuration = parseConfiguration(*bytes);

    fillList(w.List2, configuration.bankFiles);
    fillList(w.List3, configuration.textFiles);
    s.bankFileName = configuration.bankFiles.value(0);
    s.textFileName = configuration.textFiles.value(0);
    // No line turns a switch off: a reload without the line leaves it as it was.
    if (configuration.startInEuro)
        s.startInEuro = 1;
    if (configuration.startInTextMode)
        s.startInTextMode = 1;
    if (configuration.serial) {
        s.workStrings[11] = configuration.serial->settings;
        s.workStrings[12] = configuration.serial->port;
    }
    if (configuration.dialPrefixes) {
        w.Label6->setText((*configuration.dialPrefixes)[0]);
        w.Label9->setText((*configuration.dialPrefixes)[1]);
        w.Label13->setText((*configuration.dialPrefixes)[2]);
    }

    updateTitle(w);
    setQuickFileCaptions(w);
    if (!configuration.refusedNameLines.isEmpty())
        showFailure(w, refusedNameLineMessage(configuration.refusedNameLines.front()));
}

} // namespace zorb

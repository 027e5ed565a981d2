#include "cli/command_line.h"

#include <algorithm>

namespace zorb {

namespace {

CommandLine wrong(const QString& why) {
    CommandLine line;
    line.action = CommandLine::Action::Wrong;
    line.wrong = why;
    return line;
}

} // namespace

CommandLine commandLineOf(const QStringList& arguments) {
    CommandLine line;
    // Without one of these, the arguments are the window's toolkit's ("-style", "-platform").
    static const QStringList ours = {QStringLiteral("--help"),    QStringLiteral("-h"),
                                     QStringLiteral("--version"), QStringLiteral("--import"),
                                     QStringLiteral("--into"),    QStringLiteral("--dry-run")};
    if (std::none_of(arguments.begin(), arguments.end(),
                     [](const QString& argument) { return ours.contains(argument); }))
        return line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (argument == QLatin1String("--version")) {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (argument == QLatin1String("--import") || argument == QLatin1String("--into")) {
            if (!hasValue)
                return wrong(QStringLiteral("manca il file dopo ") + argument);
            QString& value = argument == QLatin1String("--import") ? line.statement : line.bankFile;
            if (!value.isEmpty())
                return wrong(argument + QStringLiteral(" e' ripetuto"));
            value = arguments[++i];
            if (value.isEmpty())
                return wrong(QStringLiteral("manca il file dopo ") + argument);
            continue;
        }
        if (argument == QLatin1String("--dry-run")) {
            line.dryRun = true;
            continue;
        }
        return wrong(QStringLiteral("non conosco ") + argument);
    }
    if (line.statement.isEmpty() && (line.dryRun || !line.bankFile.isEmpty()))
        return wrong(QStringLiteral("--into e --dry-run vanno con --import"));
    if (!line.statement.isEmpty())
        line.action = CommandLine::Action::Import;
    return line;
}

QString helpText() {
    return QStringLiteral(
        "Uso: zorb [OPZIONI]\n"
        "Senza opzioni apre la finestra; legge e scrive i file nella cartella corrente.\n"
        "\n"
        "  --import ESTRATTO   importa i movimenti nuovi dell'estratto conto della banca\n"
        "                      (CSV, TSV o XLSX) nel file banca, in ordine di data\n"
        "  --into FILEBANCA    il file banca in cui importare (senza: il primo di zorb.cfg)\n"
        "  --dry-run           mostra cosa verrebbe importato, senza scrivere nulla\n"
        "  --help              questo aiuto\n"
        "  --version           la versione\n"
        "\n"
        "L'importazione scrive una riga per ogni riga dell'estratto (stato, data, causale,\n"
        "importo) e un riepilogo. Esce con 0 quando ha scritto (o con --dry-run), con 1 quando\n"
        "non ha scritto nulla per un errore (il motivo su standard error), con 2 per una riga\n"
        "di comando sbagliata.\n");
}

QString versionText() {
    return QStringLiteral("zorb 1.0\n");
}

} // namespace zorb

#include "cli/command_line.h"

#include <algorithm>

namespace zorb {

namespace {

// Starts from a fresh CommandLine, so nothing gathered before the error reaches the caller.
CommandLine wrong(const QString& why) {
    CommandLine line;
    line.action = CommandLine::Action::Wrong;
    line.wrong = why;
    return line;
}

// The toolkit's options that take the next argument as their value.
bool takesAValue(const QString& option) {
    static const QStringList options = {QStringLiteral("style"),
                                        QStringLiteral("stylesheet"),
                                        QStringLiteral("platform"),
                                        QStringLiteral("platformpluginpath"),
                                        QStringLiteral("platformtheme"),
                                        QStringLiteral("plugin"),
                                        QStringLiteral("qwindowgeometry"),
                                        QStringLiteral("qwindowicon"),
                                        QStringLiteral("qwindowtitle"),
                                        QStringLiteral("qmljsdebugger"),
                                        QStringLiteral("session"),
                                        QStringLiteral("display"),
                                        QStringLiteral("geometry"),
                                        QStringLiteral("name"),
                                        QStringLiteral("title")};
    // One or two leading dashes name the same option. A form such as "-style=fusion" is not in the
    // list, rightly, as its value is in the same argument.
    QString name = option.mid(1);
    if (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return options.contains(name);
}

// The order of folder, --demo and toolkit options is free, so the clash between --demo and a
// folder can be checked only after the loop.
CommandLine windowLineOf(const QStringList& arguments) {
    CommandLine line;
    bool folderGiven = false;
    bool optionsEnd = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After the first "--" every argument is taken as a folder name, which allows one that
        // starts with a dash: "-- -dati" gives the folder "-dati".
        if (!optionsEnd && argument == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        if (!optionsEnd && argument == QLatin1String("--demo")) {
            if (line.demo)
                return wrong(QStringLiteral("--demo e' ripetuto"));
            line.demo = true;
            continue;
        }
        if (!optionsEnd && argument.startsWith(QLatin1Char('-'))) {
            // The value is skipped too, or it would pass for the folder: in "-platform offscreen
            // dati" the folder is "dati". If the value is missing, the index passes the end and
            // the loop stops.
            if (takesAValue(argument))
                ++i;
            continue;
        }
        if (folderGiven)
            return wrong(QStringLiteral("una cartella sola, non anche ") + argument);
        // Refusing an empty name lets an empty line.folder mean that no folder was given.
        if (argument.isEmpty())
            return wrong(QStringLiteral("il nome della cartella e' vuoto"));
        folderGiven = true;
        line.folder = argument;
    }
    if (line.demo && folderGiven)
        return wrong(QStringLiteral("--demo crea una cartella sua, senza CARTELLA"));
    return line;
}

// "--export FORMAT BANKFILE [OUT]", alone on the line.
CommandLine exportLineOf(const QStringList& arguments) {
    if (arguments.first() != QLatin1String("--export"))
        return wrong(QStringLiteral("--export va senza altre opzioni"));
    if (arguments.size() < 3)
        return wrong(QStringLiteral("--export vuole il formato (journal o csv) e il file banca"));
    if (arguments.size() > 4)
        return wrong(QStringLiteral("--export vuole al piu' il formato, il file banca e il file "
                                    "da scrivere, non anche ") +
                     arguments[4]);
    CommandLine line;
    line.action = CommandLine::Action::Export;
    line.exportFormat = arguments[1];
    line.bankFile = arguments[2];
    line.exportOut = arguments.value(3);
    if (line.exportFormat != QLatin1String("journal") && line.exportFormat != QLatin1String("csv"))
        return wrong(QStringLiteral("non conosco il formato ") + line.exportFormat +
                     QStringLiteral(": journal o csv"));
    if (line.bankFile.isEmpty())
        return wrong(QStringLiteral("il nome del file banca e' vuoto"));
    if (arguments.size() == 4 && line.exportOut.isEmpty())
        return wrong(QStringLiteral("il nome del file da scrivere e' vuoto"));
    return line;
}

} // namespace

CommandLine commandLineOf(const QStringList& arguments) {
    if (arguments.contains(QStringLiteral("--export")))
        return exportLineOf(arguments);
    CommandLine line;
    // Without one of these, the arguments are the window's toolkit's ("-style", "-platform").
    static const QStringList ours = {QStringLiteral("--help"),    QStringLiteral("-h"),
                                     QStringLiteral("--version"), QStringLiteral("--import"),
                                     QStringLiteral("--into"),    QStringLiteral("--dry-run")};
    if (std::none_of(arguments.begin(), arguments.end(),
                     [](const QString& argument) { return ours.contains(argument); }))
        return windowLineOf(arguments);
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
        if (argument == QLatin1String("--demo"))
            return wrong(QStringLiteral("--demo va senza altre opzioni"));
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
        "Uso: zorb [CARTELLA]\n"
        "     zorb --demo\n"
        "     zorb --import ESTRATTO [--into FILEBANCA] [--dry-run]\n"
        "     zorb --export journal|csv FILEBANCA [FILE]\n"
        "\n"
        "Apre la finestra, che legge e scrive i suoi file in una cartella:\n"
        "  - la cartella corrente, quando contiene un zorb.cfg;\n"
        "  - altrimenti ${XDG_DATA_HOME:-~/.local/share}/zorb, creata al primo avvio con un\n"
        "    zorb.cfg che nomina un conto vuoto (conto.dat) e un quaderno vuoto (note.txt).\n"
        "\n"
        "  CARTELLA            lavora in CARTELLA (creata se manca, senza altri file)\n"
        "  --demo              copia i file di prova in una cartella nuova (ne scrive il\n"
        "                      nome) e lavora li'\n"
        "\n"
        "L'importazione e l'esportazione lavorano nella cartella corrente.\n"
        "\n"
        "  --import ESTRATTO   importa i movimenti nuovi dell'estratto conto della banca\n"
        "                      (CSV, TSV, XLSX, CAMT.053/052, OFX/QFX o MT940) nel file\n"
        "                      banca, in ordine di data\n"
        "  --into FILEBANCA    il file banca in cui importare (senza: il primo di zorb.cfg)\n"
        "  --dry-run           mostra cosa verrebbe importato, senza scrivere nulla\n"
        "  --export journal FILEBANCA [FILE]\n"
        "                      scrive tutti i movimenti del file banca in un journal per\n"
        "                      hledger e ledger (importi in lire, -X EUR per gli euro)\n"
        "  --export csv FILEBANCA [FILE]\n"
        "                      li scrive in CSV (UTF-8, date ISO, importi e saldo in euro\n"
        "                      con il punto e in lire); senza FILE: il nome del file banca\n"
        "                      con .journal o .csv, - per lo standard output\n"
        "  --help              questo aiuto\n"
        "  --version           la versione\n"
        "\n"
        "L'importazione scrive una riga per ogni riga dell'estratto (stato, data, causale,\n"
        "importo) e un riepilogo; l'esportazione quanti movimenti ha scritto e dove. Escono\n"
        "con 0 quando hanno scritto (o con --dry-run), con 1 quando non hanno scritto nulla\n"
        "per un errore (il motivo su standard error), con 2 per una riga di comando\n"
        "sbagliata o una CARTELLA che non e' una cartella.\n");
}

QString versionText() {
    return QStringLiteral("zorb 1.0\n");
}

} // namespace zorb

#include "notebook_files.h"

#include "platform/win1252.h"

#include <QString>

#include <initializer_list>
#include <random>
#include <vector>

namespace {

std::vector<QByteArray> windows1252(std::initializer_list<const char*> words) {
    std::vector<QByteArray> bytes;
    for (const char* word : words)
        bytes.push_back(zorb::toWindows1252(QString::fromUtf8(word)));
    return bytes;
}

} // namespace

QByteArray notebookBytes(int lines) {
    const std::vector<QByteArray> surnames = windows1252(
        {"Rossi",   "Russo",    "Ferrari", "Esposito", "Romano",  "Colombo", "Ricci",  "Marino",
         "Greco",   "Bruno",    "Gallo",   "Conti",    "De Luca", "Mancini", "Costa",  "Giordano",
         "Rizzo",   "Lombardi", "Moretti", "Barbieri", "Fontana", "Santoro", "Caruso", "D'Angelo",
         "Niccolò", "Bianco",   "Sala",    "Fabbri",   "Salvà",   "Mazzà"});
    const std::vector<QByteArray> names =
        windows1252({"Mario",  "Giuseppe", "Anna",   "Maria",   "Luca", "Ida",   "Nicolò", "Andrea",
                     "Giulia", "Marco",    "Chiara", "Paolo",   "Sara", "Noè",   "Elena",  "Ugo",
                     "Rita",   "Matteo",   "Silvia", "Lorenzo", "Zoë",  "Agnese"});
    const std::vector<QByteArray> prefixes =
        windows1252({"06", "02", "011", "051", "055", "081", "0471", "347", "333", "339"});
    const std::vector<QByteArray> streets =
        windows1252({"via Roma", "via Garibaldi", "via Mazzini", "corso Cavour", "via Dante",
                     "p.za Verdi", "via Manzoni", "via Marconi", "via Po", "corso Italia",
                     "via Forlì", "p.za Cantù", "vicolo Corto"});
    // Most lines have no note.
    const std::vector<QByteArray> notes = windows1252(
        {"", "", "", "", "", "", "", "", "", " (ufficio)", " cell.", " int. 4", " però tardi"});
    const QByteArray found = zorb::toWindows1252(QStringLiteral("Bianchi"));

    std::mt19937 random(20240101);
    const auto pick = [&random](const std::vector<QByteArray>& words) -> const QByteArray& {
        return words[random() % words.size()];
    };
    QByteArray bytes;
    bytes.reserve(qsizetype(lines) * 44);
    for (int i = 0; i < lines; ++i) {
        bytes += i % searchEvery == 0 ? found : pick(surnames);
        bytes += ' ' + pick(names) + ' ' + pick(prefixes) + ' ';
        bytes += QByteArray::number(100'000 + random() % 9'900'000) + ' ' + pick(streets) + ' ';
        bytes += QByteArray::number(1 + random() % 200) + pick(notes) + "\r\n";
    }
    return bytes;
}

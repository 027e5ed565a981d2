// zorb.cfg of any bytes: read as the program starts, and the same file through the
// configuration editor and saved back, which must configure the program the same way.

#include "fuzz_input.h"

#include "config/config_lines.h"

using namespace zorb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::pinItalianLocale();
    const QByteArray file =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const Configuration read = parseConfiguration(file);
    for (const QString& name : read.bankFiles + read.textFiles)
        FUZZ_CHECK(name.size() >= 2);

    const QByteArray saved = configurationFileOf(configurationEditorText(file));
    FUZZ_CHECK(parseConfiguration(saved) == read);
    // Saving what the editor shows again changes nothing more than the one empty line the
    // first save added.
    FUZZ_CHECK(configurationFileOf(configurationEditorText(saved)) ==
               saved.chopped(2) + QByteArray("\r\n\r\n"));

    // Whatever the user types into the editor is saved and read back without harm.
    const QString typed = QString::fromUtf8(file);
    FUZZ_CHECK(parseConfiguration(configurationFileOf(typed)).bankFiles.size() <=
               typed.count(QLatin1Char('*')));
    return 0;
}

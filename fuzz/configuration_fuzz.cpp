// zorb.cfg of any bytes: read as the program starts, and the same file through the
// configuration editor and saved back, which must configure the program the same way and keep
// the file's encoding.

#include "fuzz_input.h"

#include "config/config_lines.h"
#include "platform/file_name.h"

using namespace zorb;

namespace {

constexpr TextEncoding encodings[] = {TextEncoding::Utf8, TextEncoding::Utf8WithBom,
                                      TextEncoding::Windows1252};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::pinItalianLocale();
    const QByteArray file =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const Configuration read = parseConfiguration(file);
    for (const QString& name : read.bankFiles + read.textFiles)
        FUZZ_CHECK(name.size() >= 2 && !hasControlCharacter(name));
    const TextEncoding encoding = decodeUtf8OrWindows1252(file).encoding;

    const QString editor = configurationEditorText(file);
    const QByteArray saved = configurationFileOf(editor, encoding);
    FUZZ_CHECK(decodeUtf8OrWindows1252(saved).encoding == encoding);
    FUZZ_CHECK(parseConfiguration(saved) == read);
    // Saving what the editor shows again changes nothing more than the one empty line the
    // first save added.
    FUZZ_CHECK(configurationFileOf(configurationEditorText(saved), encoding) ==
               saved.chopped(2) + QByteArray("\r\n\r\n"));
    // "Salva" refuses the file's text exactly when the load refused a name, and names the
    // same first line; the file's own encoding holds every name it had.
    const std::optional<UnsavableLine> unsavable = firstUnsavableNameLine(editor, encoding);
    FUZZ_CHECK(unsavable.has_value() == !read.refusedNameLines.isEmpty());
    if (unsavable) {
        FUZZ_CHECK(unsavable->number == read.refusedNameLines.front());
        FUZZ_CHECK(unsavable->reason == UnsavableLine::Reason::ControlCharacter);
    }

    // Whatever the user types into the editor is saved without harm, and a name that "Salva"
    // lets through is read back exactly as typed, in any encoding.
    const QString typed = QString::fromUtf8(file);
    const Configuration meant = parseConfigurationText(typed);
    for (const TextEncoding e : encodings) {
        const Configuration got = parseConfiguration(configurationFileOf(typed, e));
        FUZZ_CHECK(got.bankFiles.size() <= typed.count(QLatin1Char('*')));
        if (firstUnsavableNameLine(typed, e))
            continue;
        FUZZ_CHECK(got.bankFiles == meant.bankFiles && got.textFiles == meant.textFiles);
        FUZZ_CHECK(got.refusedNameLines.isEmpty());
    }
    return 0;
}

#include "import/xlsx_table.h"

#include "import/sheet_values.h"
#include "import/zip_library.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QXmlStreamReader>

#include <map>
#include <optional>
#include <vector>

namespace zorb {

namespace {

constexpr QByteArrayView zipSignature("PK\x03\x04");
// The size limits of an XLSX sheet. placeAfter does not accept a given number beyond them.
constexpr int maxRow = 1048576;
constexpr int maxColumn = 16384; // XFD

// A part the workbook lacks, or one that cannot be read: either way no spreadsheet.
struct Refused {
    // Becomes the fault of the returned TableReading.
    TableFault fault;
};

// The zip read in place from the caller's bytes, through libzip's table.
class Zip {
public:
    Zip(const ZipLibrary& zip, QByteArrayView bytes) : lib_(zip) {
        zip_error_t error;
        lib_.error_init(&error);
        zip_source_t* source =
            lib_.source_buffer_create(bytes.data(), zip_uint64_t(bytes.size()), 0, &error);
        if (source) {
            zip_ = lib_.open_from_source(source, ZIP_RDONLY, &error);
            if (!zip_)
                lib_.source_free(source);
        }
        lib_.error_fini(&error);
    }
    ~Zip() {
        if (zip_)
            lib_.discard(zip_);
    }
    Zip(const Zip&) = delete;
    Zip& operator=(const Zip&) = delete;

    // To be asked before has or part, which hand zip_ to libzip as it is.
    bool isOpen() const { return zip_ != nullptr; }

    bool has(const QString& name) const { return locate(name) >= 0; }

    // A part's bytes; a part above the limit is refused by the size the zip gives for it, and
    // again while it unpacks, as that size may lie.
    QByteArray part(const QString& name) const {
        const zip_int64_t index = locate(name);
        if (index < 0)
            throw Refused{TableFault::NotATable};
        zip_stat_t stat;
        lib_.stat_init(&stat);
        if (lib_.stat_index(zip_, zip_uint64_t(index), 0, &stat) != 0)
            throw Refused{TableFault::NotATable};
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(maxStatementBytes))
            throw Refused{TableFault::TooLarge};
        zip_file_t* file = lib_.fopen_index(zip_, zip_uint64_t(index), 0);
        if (!file)
            throw Refused{TableFault::NotATable};
        QByteArray bytes;
        char chunk[64 * 1024];
        zip_int64_t n = 0;
        while ((n = lib_.fread(file, chunk, sizeof chunk)) > 0) {
            if (bytes.size() + n > maxStatementBytes) {
                lib_.fclose(file);
                throw Refused{TableFault::TooLarge};
            }
            bytes.append(chunk, qsizetype(n));
        }
        // Closed whatever the read gave: a failed one still holds the file's buffers.
        const bool closed = lib_.fclose(file) == 0;
        if (n < 0 || !closed)
            throw Refused{TableFault::NotATable};
        return bytes;
    }

private:
    zip_int64_t locate(const QString& name) const {
        return lib_.name_locate(zip_, name.toUtf8().constData(), ZIP_FL_NOCASE);
    }

    const ZipLibrary& lib_;
    zip_t* zip_ = nullptr;
};

// To be called after the reading loops: readNextStartElement returns false both at the end of an
// element and on broken XML, so a loop that stops does not tell which it was.
void checked(const QXmlStreamReader& xml) {
    if (xml.hasError())
        throw Refused{TableFault::NotATable};
}

// The relationships of a part: the parts it names, by id, and by their kind.
struct Relationships {
    QHash<QString, QString> targetById;
    QHash<QString, QString> targetByType; // the first of each kind: "sharedStrings", "styles"
};

// A part's relationships sit in _rels/ beside it; their targets are relative to its folder.
QString relationshipsPathOf(const QString& part) {
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". An empty part stands for the package
    // itself and gives "_rels/.rels", as lastIndexOf then returns -1.
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) +
           QStringLiteral(".rels");
}

QString resolved(const QString& part, const QString& target) {
    // Names in the zip have no leading slash, so "/xl/styles.xml" becomes "xl/styles.xml". A
    // relative "worksheets/sheet1.xml" named by "xl/workbook.xml" becomes
    // "xl/worksheets/sheet1.xml", and cleanPath folds "..".
    if (target.startsWith(u'/'))
        return QDir::cleanPath(target.mid(1));
    const qsizetype slash = part.lastIndexOf(u'/');
    return QDir::cleanPath(part.left(slash + 1) + target);
}

Relationships relationshipsOf(const Zip& zip, const QString& part) {
    Relationships found;
    const QString path = relationshipsPathOf(part);
    // Having no relationships is not a fault in itself: partOf then falls back on the usual paths.
    // A sheet is found only by its id, though, so a workbook without them ends as NotATable.
    if (!zip.has(path))
        return found;
    QXmlStreamReader xml(zip.part(path));
    // One root: reading on past its end would be taken for a document cut short.
    if (xml.readNextStartElement() && xml.name() == u"Relationships") {
        while (xml.readNextStartElement()) {
            // An external target lies outside the zip and could not be read as a part.
            if (xml.name() == u"Relationship" &&
                xml.attributes().value(QLatin1String("TargetMode")) != u"External") {
                const QString target =
                    resolved(part, xml.attributes().value(QLatin1String("Target")).toString());
                const QString type = xml.attributes().value(QLatin1String("Type")).toString();
                found.targetById.insert(xml.attributes().value(QLatin1String("Id")).toString(),
                                        target);
                // The type is a URI, and only its last segment is kept: the transitional and
                // strict variants of the format differ before it but both end in, say, "styles".
                const QString kind = type.mid(type.lastIndexOf(u'/') + 1);
                if (!found.targetByType.contains(kind))
                    found.targetByType.insert(kind, target);
            }
            // Moves to the end of this element, so that the next readNextStartElement finds its
            // sibling and not a child.
            xml.skipCurrentElement();
        }
    }
    checked(xml);
    return found;
}

struct Workbook {
    QString firstSheetId; // the relationship id of the first sheet
    bool from1904 = false;
};

Workbook workbookOf(const QByteArray& bytes) {
    Workbook workbook;
    QXmlStreamReader xml(bytes);
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"workbookPr") {
                const QStringView value = xml.attributes().value(QLatin1String("date1904"));
                workbook.from1904 = value == u"1" || value == u"true";
                xml.skipCurrentElement();
            } else if (xml.name() == u"sheets") {
                while (xml.readNextStartElement()) {
                    // The first in the workbook's own order, whatever its name or visibility.
                    if (xml.name() == u"sheet" && workbook.firstSheetId.isEmpty()) {
                        // r:id, whatever the prefix of the relationships' namespace.
                        for (const QXmlStreamAttribute& a : xml.attributes()) {
                            // The sheet's other attributes, such as sheetId and name, have no
                            // namespace; asking for one keeps a plain "id" from being taken for
                            // the relationship's.
                            if (a.name() == u"id" && !a.namespaceUri().isEmpty())
                                workbook.firstSheetId = a.value().toString();
                        }
                    }
                    xml.skipCurrentElement();
                }
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    checked(xml);
    return workbook;
}

// The text of a string item, its rich text runs joined; phonetic hints are left out.
QString stringItem(QXmlStreamReader& xml) {
    // Starts with the reader on the item's opening tag and leaves it on the closing one, as the
    // callers' loops need.
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"t") {
            text += xml.readElementText();
        } else if (xml.name() == u"r") {
            // A run holds its formatting beside its text; only the text is joined.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"t")
                    text += xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return unescapedSheetText(text);
}

QStringList sharedStringsOf(const QByteArray& bytes) {
    QStringList strings;
    QXmlStreamReader xml(bytes);
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            // An empty item is appended too: cells refer to strings by position, and leaving one
            // out would shift those after it.
            if (xml.name() == u"si")
                strings.append(stringItem(xml));
            else
                xml.skipCurrentElement();
        }
    }
    checked(xml);
    return strings;
}

// The form of each cell style's numbers, by the style's index.
std::vector<NumberForm> numberFormsOf(const QByteArray& bytes) {
    std::map<int, NumberForm> custom;
    std::vector<int> formatIds;
    QXmlStreamReader xml(bytes);
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"numFmts") {
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"numFmt") {
                        bool ok = false;
                        const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt(&ok);
                        // A format without a numeric id cannot be referred to by a style, so it is
                        // passed over.
                        if (ok)
                            custom[id] = numberFormOfCode(
                                xml.attributes().value(QLatin1String("formatCode")));
                    }
                    xml.skipCurrentElement();
                }
            } else if (xml.name() == u"cellXfs") {
                // The order of the xf elements is the index that a cell's "s" attribute gives.
                // Those under cellStyleXfs are a different list and are skipped with the other
                // elements.
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"xf")
                        formatIds.push_back(
                            xml.attributes().value(QLatin1String("numFmtId")).toInt());
                    xml.skipCurrentElement();
                }
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    checked(xml);
    // Ids are resolved only once the whole part is read, so it does not matter whether the formats
    // come before or after the styles. A format the file defines wins over the built-in one with
    // the same id.
    std::vector<NumberForm> forms;
    forms.reserve(formatIds.size());
    for (const int id : formatIds) {
        const auto own = custom.find(id);
        forms.push_back(own != custom.end() ? own->second : builtInNumberForm(id));
    }
    return forms;
}

// What cellText needs besides the cell itself. It stays empty where the workbook has no strings or
// styles part.
struct SheetContext {
    QStringList sharedStrings;
    std::vector<NumberForm> forms;
    bool from1904 = false;
};

QString numberCell(const QString& value, NumberForm form, bool from1904) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return value.trimmed();
    return sheetValueText(number, form, from1904);
}

QString cellText(QXmlStreamReader& xml, const SheetContext& context) {
    // Copied before the children are read, because the reader's attributes change as it moves on.
    // A cell without "s" gets style 0.
    const QString type = xml.attributes().value(QLatin1String("t")).toString();
    const int style = xml.attributes().value(QLatin1String("s")).toInt();
    QString value;
    QString inlineText;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"v")
            value = xml.readElementText();
        else if (xml.name() == u"is")
            inlineText = stringItem(xml);
        else
            xml.skipCurrentElement();
    }
    if (type == u"inlineStr")
        return inlineText;
    if (type == u"s") {
        bool ok = false;
        // An index outside the list gives empty text, so the cell counts as blank and the rest of
        // the sheet is still read.
        const int index = value.trimmed().toInt(&ok);
        return ok && index >= 0 && index < context.sharedStrings.size()
                   ? context.sharedStrings[index]
                   : QString();
    }
    if (type == u"b")
        return value.trimmed() == u"1"   ? QStringLiteral("TRUE")
               : value.trimmed() == u"0" ? QStringLiteral("FALSE")
                                         : value;
    // Formula text, error values and ISO dates are already text, so no number format applies to
    // them.
    if (type == u"str" || type == u"e" || type == u"d")
        return unescapedSheetText(value);
    // Reached by cells of type "n" or with no type. A style beyond the list reads as a plain
    // number.
    const NumberForm form = style >= 0 && size_t(style) < context.forms.size()
                                ? context.forms[size_t(style)]
                                : NumberForm::Number;
    return numberCell(value, form, context.from1904);
}

// The number of a row or the column of a cell: as the sheet gives it when it comes after the
// one before, else the next one, so that rows and cells stay in order whatever the file says.
int placeAfter(int previous, int given, int limit) {
    // After 3, a given 7 is taken; a given 2, or the 0 of a missing row number, becomes 4.
    return given > previous && given <= limit ? given : previous + 1;
}

Table sheetTableOf(const QByteArray& bytes, const SheetContext& context) {
    Table table;
    qsizetype cells = 0;
    QXmlStreamReader xml(bytes);
    int rowNumber = 0;
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            // Column widths, merged ranges and the like stand beside sheetData and are skipped.
            if (xml.name() != u"sheetData") {
                xml.skipCurrentElement();
                continue;
            }
            while (xml.readNextStartElement()) {
                if (xml.name() != u"row") {
                    xml.skipCurrentElement();
                    continue;
                }
                rowNumber = placeAfter(rowNumber,
                                       xml.attributes().value(QLatin1String("r")).toInt(), maxRow);
                // Only cells with text are kept until the row ends: the empty ones between
                // are made then, and none after the last.
                std::vector<std::pair<int, QString>> values;
                // Starts again for each row, while rowNumber runs on through the sheet.
                int column = 0;
                while (xml.readNextStartElement()) {
                    if (xml.name() != u"c") {
                        xml.skipCurrentElement();
                        continue;
                    }
                    column = placeAfter(
                        column, columnOfReference(xml.attributes().value(QLatin1String("r"))),
                        maxColumn);
                    QString text = cellText(xml, context);
                    if (!text.isEmpty())
                        values.emplace_back(column, std::move(text));
                }
                // Blank cells at the end say nothing, as in delimited text.
                while (!values.empty() && values.back().second.trimmed().isEmpty())
                    values.pop_back();
                // The row is left out of the table, but rowNumber has already moved, so later rows
                // keep their place in the sheet.
                if (values.empty())
                    continue;
                // Counts the row's full width, gaps included, since these become strings too: one
                // cell in column XFD counts as 16384, and the 245th such row passes the limit. The
                // test comes before the row is allocated.
                cells += values.back().first;
                if (cells > maxStatementCells)
                    throw Refused{TableFault::TooLarge};
                QStringList row(values.back().first);
                // Columns only rise within a row, so the last one is the width and no two cells
                // share a place: text in columns 2 and 5 makes five cells, with 1, 3 and 4 empty.
                for (auto& [at, text] : values)
                    row[at - 1] = std::move(text);
                table.rows.append({rowNumber, std::move(row)});
            }
        }
    }
    checked(xml);
    return table;
}

QString partOf(const Relationships& relationships, const QString& type, const QString& usual) {
    // The usual path serves files whose relationships do not name the part.
    return relationships.targetByType.value(type, usual);
}

} // namespace

bool hasZipSignature(QByteArrayView bytes) {
    // True of other zips as well; whether it is a spreadsheet shows only when readXlsxTable looks
    // for the workbook.
    return bytes.startsWith(zipSignature);
}

TableReading readXlsxTable(QByteArrayView bytes) {
    if (bytes.size() > maxStatementBytes)
        return {TableFault::TooLarge, {}};
    if (bytes.isEmpty())
        return {TableFault::Empty, {}};
    const ZipLibrary* library = zipLibrary();
    if (!library)
        return {TableFault::MissingLibrary, {}};
    try {
        const Zip zip(*library, bytes);
        if (!zip.isOpen())
            return {TableFault::NotATable, {}};
        const QString workbookPath =
            partOf(relationshipsOf(zip, QString()), QStringLiteral("officeDocument"),
                   QStringLiteral("xl/workbook.xml"));
        const Workbook workbook = workbookOf(zip.part(workbookPath));
        const Relationships parts = relationshipsOf(zip, workbookPath);
        const QString sheetPath = parts.targetById.value(workbook.firstSheetId);
        if (workbook.firstSheetId.isEmpty() || sheetPath.isEmpty())
            return {TableFault::NotATable, {}};

        SheetContext context;
        context.from1904 = workbook.from1904;
        const QString stringsPath =
            partOf(parts, QStringLiteral("sharedStrings"), QStringLiteral("xl/sharedStrings.xml"));
        if (zip.has(stringsPath))
            context.sharedStrings = sharedStringsOf(zip.part(stringsPath));
        const QString stylesPath =
            partOf(parts, QStringLiteral("styles"), QStringLiteral("xl/styles.xml"));
        if (zip.has(stylesPath))
            context.forms = numberFormsOf(zip.part(stylesPath));

        TableReading reading;
        reading.table = sheetTableOf(zip.part(sheetPath), context);
        if (reading.table.rows.isEmpty())
            return {TableFault::Empty, {}};
        return reading;
    } catch (const Refused& refused) {
        return {refused.fault, {}};
    }
}

} // namespace zorb

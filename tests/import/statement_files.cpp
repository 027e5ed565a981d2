#include "import/statement_files.h"

#include "support/temp_dir.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

namespace zorb {

void PrintTo(const TableRow& row, std::ostream* out) {
    *out << row.line << ": [";
    for (qsizetype i = 0; i < row.cells.size(); ++i)
        *out << (i ? ", \"" : "\"") << row.cells[i].toStdString() << '"';
    *out << ']';
}

void PrintTo(TableFault fault, std::ostream* out) {
    switch (fault) {
    case TableFault::None:
        *out << "None";
        break;
    case TableFault::Empty:
        *out << "Empty";
        break;
    case TableFault::TooLarge:
        *out << "TooLarge";
        break;
    case TableFault::NotATable:
        *out << "NotATable";
        break;
    case TableFault::MissingLibrary:
        *out << "MissingLibrary";
        break;
    }
}

namespace test {

QByteArray zipOf(const std::vector<std::pair<QString, QByteArray>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer); // it outlives the archive, which writes into it on close
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    if (!archive) {
        zip_source_free(buffer);
        return {};
    }
    for (const auto& [name, bytes] : entries) {
        // The last argument 0 leaves the bytes owned by the caller, and libzip reads them as late
        // as zip_close, so the entries must live until then.
        zip_source_t* entry = zip_source_buffer(archive, bytes.constData(), bytes.size(), 0);
        EXPECT_GE(zip_file_add(archive, name.toUtf8().constData(), entry, ZIP_FL_OVERWRITE), 0);
    }
    EXPECT_EQ(zip_close(archive), 0);
    QByteArray zipped;
    if (zip_source_open(buffer) == 0) {
        // The size is the position at the end; without the seek back to the start the read would
        // find nothing left.
        zip_source_seek(buffer, 0, SEEK_END);
        zipped.resize(qsizetype(zip_source_tell(buffer)));
        zip_source_seek(buffer, 0, SEEK_SET);
        EXPECT_EQ(zip_source_read(buffer, zipped.data(), zip_uint64_t(zipped.size())),
                  zip_int64_t(zipped.size()));
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return zipped;
}

QByteArray xlsxOf(const std::function<void(lxw_workbook*)>& fill, bool inlineStrings) {
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("estratto.xlsx")).toLocal8Bit();
    lxw_workbook_options options = {};
    // In constant memory mode libxlsxwriter writes strings inline and flushes each row when a
    // later one starts, so `fill` must then write its rows from top to bottom.
    options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* workbook = workbook_new_opt(path.constData(), &options);
    EXPECT_NE(workbook, nullptr);
    if (!workbook)
        return {};
    fill(workbook);
    EXPECT_EQ(workbook_close(workbook), LXW_NO_ERROR);
    return fileBytes(QString::fromLocal8Bit(path));
}

Table tableOf(const std::vector<std::pair<int, QStringList>>& rows) {
    Table table;
    for (const auto& [line, cells] : rows)
        table.rows.append({line, cells});
    return table;
}

} // namespace test
} // namespace zorb

#include "import/zip_library.h"

#include "import/library_names.h"
#include "import/loaded_library.h"

namespace zorb {

namespace {

void fill(LibraryLoad& load, ZipLibrary& zip) {
    load.find(zip.error_init, "zip_error_init");
    load.find(zip.error_fini, "zip_error_fini");
    load.find(zip.source_buffer_create, "zip_source_buffer_create");
    load.find(zip.source_free, "zip_source_free");
    load.find(zip.open_from_source, "zip_open_from_source");
    load.find(zip.discard, "zip_discard");
    load.find(zip.name_locate, "zip_name_locate");
    load.find(zip.stat_init, "zip_stat_init");
    load.find(zip.stat_index, "zip_stat_index");
    load.find(zip.fopen_index, "zip_fopen_index");
    load.find(zip.fread, "zip_fread");
    load.find(zip.fclose, "zip_fclose");
}

LazyLibrary<ZipLibrary>& library() {
    static LazyLibrary<ZipLibrary> zip(zipSoname, fill);
    return zip;
}

} // namespace

const ZipLibrary* zipLibrary() {
    return library().table();
}

const char* zipLibrarySoname() {
    return library().soname();
}

void setZipSonameForTesting(const char* soname) {
    library().setSonameForTesting(soname);
}

} // namespace zorb

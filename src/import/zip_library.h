#pragma once

#include <zip.h>

namespace zorb {

// The functions of libzip that reading a spreadsheet needs. The library is loaded the first
// time a spreadsheet is read, so that a window that reads none neither maps nor relocates it.
struct ZipLibrary {
    decltype(&zip_error_init) error_init;
    decltype(&zip_error_fini) error_fini;
    decltype(&zip_source_buffer_create) source_buffer_create;
    decltype(&zip_source_free) source_free;
    decltype(&zip_open_from_source) open_from_source;
    decltype(&zip_discard) discard;
    decltype(&zip_name_locate) name_locate;
    decltype(&zip_stat_init) stat_init;
    decltype(&zip_stat_index) stat_index;
    decltype(&zip_fopen_index) fopen_index;
    decltype(&zip_fread) fread;
    decltype(&zip_fclose) fclose;
};

// libzip, loaded at the first call and kept; null when it cannot be loaded.
const ZipLibrary* zipLibrary();

} // namespace zorb

#pragma once

namespace zorb {

// The libraries only some statements need, loaded at run time by these sonames (the table of
// each in import/zip_library.h and import/ofx_library.h).
inline constexpr char zipSoname[] = "libzip.so.4"; // spreadsheets
inline constexpr char ofxSoname[] = "libofx.so.7"; // OFX statements

// The sonames the loads ask for: the ones above, unless a test named others.
const char* zipLibrarySoname();
const char* ofxLibrarySoname();

// Test seams, for tests only: the library is loaded by this soname from now on, as though none
// had been loaded yet; null names its own again.
void setZipSonameForTesting(const char* soname);
void setOfxSonameForTesting(const char* soname);

} // namespace zorb

#include "import/ofx_library.h"

#include "import/library_names.h"
#include "import/loaded_library.h"

#include <iterator>

namespace zorb {

namespace {

constexpr const char* messageNames[] = {
    "ofx_PARSER_msg", "ofx_DEBUG_msg",   "ofx_DEBUG1_msg", "ofx_DEBUG2_msg",
    "ofx_DEBUG3_msg", "ofx_DEBUG4_msg",  "ofx_DEBUG5_msg", "ofx_STATUS_msg",
    "ofx_INFO_msg",   "ofx_WARNING_msg", "ofx_ERROR_msg",
};
static_assert(std::size(messageNames) == std::size(OfxLibrary{}.messages));

void fill(LibraryLoad& load, OfxLibrary& ofx) {
    load.find(ofx.get_new_context, "libofx_get_new_context");
    load.find(ofx.free_context, "libofx_free_context");
    load.find(ofx.set_transaction_cb, "ofx_set_transaction_cb");
    load.find(ofx.set_statement_cb, "ofx_set_statement_cb");
    load.find(ofx.proc_file, "libofx_proc_file");
    for (size_t i = 0; i < std::size(messageNames); ++i)
        load.find(ofx.messages[i], messageNames[i]);
}

LazyLibrary<OfxLibrary>& library() {
    static LazyLibrary<OfxLibrary> ofx(ofxSoname, fill);
    return ofx;
}

} // namespace

const OfxLibrary* ofxLibrary() {
    return library().table();
}

const char* ofxLibrarySoname() {
    return library().soname();
}

void setOfxSonameForTesting(const char* soname) {
    library().setSonameForTesting(soname);
}

} // namespace zorb

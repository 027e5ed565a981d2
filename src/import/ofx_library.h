#pragma once

#include <libofx/libofx.h>

namespace zorb {

// The functions of LibOFX that reading an OFX statement needs, and its message switches. The
// library is loaded the first time an OFX file is read, so that a window that reads none
// neither maps nor relocates it (nor OpenSP, which it brings).
struct OfxLibrary {
    decltype(&libofx_get_new_context) get_new_context;
    decltype(&libofx_free_context) free_context;
    decltype(&ofx_set_transaction_cb) set_transaction_cb;
    decltype(&ofx_set_statement_cb) set_statement_cb;
    decltype(&libofx_proc_file) proc_file;
    // The switches of the parser's kinds of messages (ofx_PARSER_msg ... ofx_ERROR_msg).
    int* messages[11];
};

// LibOFX, loaded at the first call and kept; null when it cannot be loaded. A process that forks
// to parse loads it before the fork: loading after the fork of a process with threads is not
// safe.
const OfxLibrary* ofxLibrary();

} // namespace zorb

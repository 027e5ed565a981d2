/*
 * Runs a table of Qt key values through keyCodeOf and compares each result with the expected
 * integer code. Keys outside the supported set are in the same table with 0, so the mapping and
 * its fallback are checked by one loop.
 */
#include "platform/key_codes.h"

#include <Qt>
#include <gtest/gtest.h>

namespace zorb {
namespace {

TEST(KeyCodes, QtKeysToVirtualKeyCodes) {
    struct Case {
        int qtKey;
        int code;
    };
    // Return and Enter are distinct Qt keys that share code 13. Qt::Key_Period is 46, the code
    // expected for Delete, so passing unmapped values straight through would turn a full stop into
    // Delete.
    const Case cases[] = {
        {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},
        {Qt::Key_Escape, 27},
        {Qt::Key_Backspace, 8},
        {Qt::Key_Tab, 9},
        {Qt::Key_Space, 32},
        {Qt::Key_Delete, 46},
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
        {Qt::Key_Home, 36},
        {Qt::Key_End, 35},
        {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},
        {Qt::Key_Insert, 45},
        {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18},
        {Qt::Key_F1, 112},
        {Qt::Key_F5, 116},
        {Qt::Key_F12, 123},
        {Qt::Key_A, 65},
        {Qt::Key_M, 77},
        {Qt::Key_Z, 90},
        {Qt::Key_0, 48},
        {Qt::Key_5, 53},
        {Qt::Key_9, 57},
        // Keys whose Qt value happens to equal a code above must still give 0.
        {Qt::Key_Exclam, 0},
        {Qt::Key_Period, 0},
        {Qt::Key_ParenLeft, 0},
        {Qt::Key_At, 0},
        {Qt::Key_BracketLeft, 0},
        {Qt::Key_F13, 0},
        {Qt::Key_Meta, 0},
        {Qt::Key_Backtab, 0},
        {Qt::Key_unknown, 0},
        {'a', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyCodeOf(c.qtKey), c.code) << "Qt key 0x" << std::hex << c.qtKey;
}

} // namespace
} // namespace zorb

#pragma once

namespace zorb {

// The one mapping from a Qt::Key value to the Windows virtual-key code the key handlers
// test (13 Enter, 27 Escape, 37-40 arrows, 112-123 F1-F12, 65-90 letters, 48-57 digits...);
// 0 for a key they never look at. It takes an int so that rules stay free of Gui types.
int keyCodeOf(int qtKey);

inline constexpr int enterKeyCode = 13;
inline constexpr int escapeKeyCode = 27;
inline constexpr int shiftKeyCode = 16;

} // namespace zorb

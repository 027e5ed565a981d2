#pragma once

namespace zorb {

class ClickLabel;

// What assistive tools hear of a ClickLabel: a switch is a toggle with its state (a check
// box, as Qt presents a checkable button), a command a button; any other is text whose accessible
// name, when it has one, comes before its caption, since the caption is what it shows (a converted
// amount, a weekday, a prefix). Called by every ClickLabel as it is made.
void installClickLabelAccessibility(ClickLabel* label);

} // namespace zorb

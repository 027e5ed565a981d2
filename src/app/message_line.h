#pragma once

class QString;

namespace zorb {

class MainWindow;

// The message line: the caller sets state.messageText first.
void showMessage(MainWindow& w); // one second in the line's colour, then hidden and emptied
void showNotice(MainWindow& w);  // the same in green
void showStatus(MainWindow& w);  // green, stays until hidden
void hideMessage(MainWindow& w);
// The same with the text to show.
void showMessage(MainWindow& w, const QString& text);
void showNotice(MainWindow& w, const QString& text);
// A failure in red, even when it comes inside a notice or under a status: in their green it
// would look like success.
void showFailure(MainWindow& w, const QString& text);

// The help line.
void initHelpTexts(MainWindow& w);
// Each control's help text of the current mode as its accessible description.
void describeControls(MainWindow& w);
void showHelp(MainWindow& w);
void toggleHelp(MainWindow& w);
void hideHelpLine(MainWindow& w);

// Wires the help button, the help line's drag and key release, and the mouse-move choice
// of help text over every control.
void connectHelpLine(MainWindow& w);

} // namespace zorb

#pragma once

namespace zorb {

class MainWindow;

// The key of the zoom in the user's settings.
inline constexpr char zoomSetting[] = "window/zoom";

// Lays the whole window out at a zoom (a percent of zoomSteps): every control, its font, the
// grid's rows and columns and the scroll bars, in proportion; the window keeps its place
// when it stays whole on its screen. Nothing is saved.
void applyZoom(MainWindow& w, int percent);

// The user's choice: applied and kept in the settings for the next start.
void chooseZoom(MainWindow& w, int percent);

// Restores the zoom of the settings, or picks one from the screen when there is none, and
// adds the zoom commands to the grid's menu.
void connectZoom(MainWindow& w);

} // namespace zorb

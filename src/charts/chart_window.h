#pragma once

#include "charts/money_series.h"

#include <QChartView>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QPushButton;
class QTabWidget;

namespace zorb {

class MainWindow;

// A chart view that zooms on its time axis: the wheel around the mouse, or a rubber band.
class ZoomingChartView : public QChartView {
public:
    explicit ZoomingChartView(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// The chart window: the balance, the months and where the money goes of what the last read of
// the register listed, following every later read while it is open.
class ChartWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChartWindow(MainWindow& w);

    // Draws what the last read listed again, and brings the window up.
    void showListed();
    // Draws what the last read listed again, if the window is open.
    void followRead();

    // "Salva immagine…": the tab shown, to the file the user picks, PNG or else PDF by its
    // ending.
    void saveImage();

    // The tooltip of the balance line at a point of the time axis: the nearest day.
    QString balanceTipAt(qreal time) const;

    QTabWidget* tabs;
    std::array<ZoomingChartView*, 3> views;
    QPushButton* wholeView;
    QPushButton* saveButton;

protected:
    // Escape closes it, wherever the focus is inside.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void draw(int tab);
    void drawCurrentIfStale();

    MainWindow& w_;
    ListedSeries series_;
    std::optional<QList<SpendingGroup>> groups_; // made when their tab is first drawn

    std::vector<qreal> dayTimes_;
    bool euro_ = false;
    std::array<bool, 3> stale_{};
};

// Gives the window its chart window, made when Ctrl+G or the grid's menu first opens it.
void connectChartWindow(MainWindow& w);

} // namespace zorb

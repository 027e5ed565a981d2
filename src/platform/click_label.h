#pragma once

#include <QLabel>
#include <functional>

namespace zorb {

// A label that is a command: it reports a click (press and release over it).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& caption, QWidget* parent = nullptr);

    // A label that is a command the keyboard reaches: Tab gives it the focus (a mouse click
    // leaves the focus where it was, as on any label), Enter or Space presses it, and
    // assistive tools hear a button.
    void makeCommand();
    bool isCommand() const { return focusPolicy() != Qt::NoFocus; }
    // A command that switches something on and off: assistive tools hear a toggle button,
    // checked while isOn answers true. Set before the label is first shown.
    void makeSwitch(std::function<bool()> isOn);
    bool isSwitch() const { return bool(isOn_); }
    bool isOn() const { return isOn_ && isOn_(); }

    // The click an assistive tool asks for, as a mouse click would give it.
    void click();

signals:
    void pressed(); // before the click, as a button's
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    std::function<bool()> isOn_;
};

} // namespace zorb

#pragma once

#include <QLabel>

namespace zorb {

// A label that is a command: it reports a click (press and release over it).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& caption, QWidget* parent = nullptr);

signals:
    void pressed(); // before the click, as a button's
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace zorb

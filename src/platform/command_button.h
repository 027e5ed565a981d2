#pragma once

#include <QPushButton>

namespace zorb {

// A push button that Enter presses too, as Space does: on the key's press, once however long
// the key is held.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace zorb

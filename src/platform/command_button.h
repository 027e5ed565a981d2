#pragma once

#include "platform/caption_button.h"

namespace zorb {

// A button that Enter presses too, as Space does: on the key's press, once however long the
// key is held.
class CommandButton : public CaptionButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace zorb

#pragma once

#include <QPushButton>

namespace zorb {

// A push button whose caption, when wider than the button's room, shows from its start
// with "…" at the end instead of being cut at both sides; text() stays whole, and so does
// the name a screen reader hears.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    CaptionButton(const QString& caption, QWidget* parent = nullptr);

    // Where the style puts the caption.
    QRect captionRoom() const;
    // What the button shows of its caption.
    QString shownCaption() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zorb

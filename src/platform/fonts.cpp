#include "platform/fonts.h"

#include "platform/twips.h"

#include <QStringList>

namespace zorb {

void mapOriginalFonts() {
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
    const QStringList mono = {QStringLiteral("Liberation Mono"),
                              QStringLiteral("DejaVu Sans Mono")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Terminal"), mono);
    QFont::insertSubstitutions(QStringLiteral("courier new"), mono);
}

QFont controlFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25 * zoomPercent() / 100);
    // The original bitmap font sets a little tighter than Liberation Sans; without this,
    // "Libero" overflows its 33-pixel button.
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.3 * zoomPercent() / 100);
    return font;
}

QFont windowFont() {
    QFont font(QStringLiteral("Terminal"));
    font.setPointSizeF(9.0 * zoomPercent() / 100);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace zorb

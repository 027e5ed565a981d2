#include "platform/fonts.h"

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
    font.setPointSizeF(8.25);
    return font;
}

QFont windowFont() {
    QFont font(QStringLiteral("Terminal"));
    font.setPointSizeF(9);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace zorb

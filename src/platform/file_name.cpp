/*
 * Finds control characters in file names and makes names fit to show.
 */
#include "platform/file_name.h"

#include <algorithm>

namespace zorb {

namespace {

constexpr qsizetype longestShown = 60;

bool isControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() < 0xa0);
}

} // namespace

bool hasControlCharacter(const QString& name) {
    return std::any_of(name.begin(), name.end(), isControl);
}

QString printableName(const QString& name) {
    // A name of 61 characters keeps its first 57 and gains "...", 60 in all; one of exactly 60
    // stays whole.
    QString shown =
        name.size() > longestShown ? name.left(longestShown - 3) + QStringLiteral("...") : name;
    for (QChar& c : shown)
        if (isControl(c))
            c = QLatin1Char('?');
    return shown;
}

} // namespace zorb

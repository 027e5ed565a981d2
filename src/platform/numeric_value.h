#pragma once

#include <QLatin1StringView>
#include <QStringView>

namespace zorb {

// The number a text begins with, after leading blanks: an optional sign, digits and a "."
// decimal point whatever the locale. A text that does not begin with a number is 0.
double numericValue(QStringView text);
double numericValue(QLatin1StringView text);

} // namespace zorb

#include "text/line_match.h"

namespace zorb {

bool LineMatch::matches(QStringView line) const {
    if (upper_.isEmpty())
        return !line.isEmpty();
    return line.toString().toUpper().contains(upper_);
}

} // namespace zorb

#include "app/quick_file_caption.h"

namespace zorb {

QString quickFileCaption(const QString& name) {
    // Names written here or on Windows: both separators end a folder.
    const qsizetype folder =
        qMax(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    QString caption = name.sliced(folder + 1);
    const qsizetype dot = caption.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        caption.truncate(dot);
    return caption;
}

} // namespace zorb

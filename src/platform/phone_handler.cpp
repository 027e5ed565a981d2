#include "platform/phone_handler.h"

#include <QDesktopServices>

namespace zorb {

bool DesktopPhoneHandler::dial(const QUrl& telUrl) {
    // Only a telephone number ever leaves here: no other scheme is handed to the desktop.
    if (!telUrl.isValid() || telUrl.scheme() != QLatin1String("tel"))
        return false;
    return QDesktopServices::openUrl(telUrl);
}

} // namespace zorb

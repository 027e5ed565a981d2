#pragma once

#include <QUrl>

namespace zorb {

// The desktop's telephone: a phone-link or softphone program that answers tel: URLs.
class PhoneHandler {
public:
    virtual ~PhoneHandler() = default;
    // False when no program took the call.
    virtual bool dial(const QUrl& telUrl) = 0;
};

// The program the desktop opens tel: URLs with.
class DesktopPhoneHandler : public PhoneHandler {
public:
    bool dial(const QUrl& telUrl) override;
};

} // namespace zorb

#pragma once

#include "platform/phone_handler.h"

#include <QStringList>

namespace zorb::test {

// Keeps every URL it is asked to open, encoded as it would reach the desktop; opens none.
class RecordedPhoneHandler : public PhoneHandler {
public:
    bool answers = true; // false: no program takes tel: URLs
    QStringList dialled;
    bool dial(const QUrl& telUrl) override {
        dialled.append(telUrl.toString(QUrl::FullyEncoded));
        return answers;
    }
};

} // namespace zorb::test

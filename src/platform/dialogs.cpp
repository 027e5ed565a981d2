#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace zorb {

namespace {

QMessageBox::Icon boxIcon(DialogIcon icon) {
    switch (icon) {
    case DialogIcon::Question:
        return QMessageBox::Question;
    case DialogIcon::Information:
        return QMessageBox::Information;
    case DialogIcon::Exclamation:
        return QMessageBox::Warning;
    case DialogIcon::Critical:
        return QMessageBox::Critical;
    case DialogIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

int runBox(const QString& title, const QString& text, DialogIcon icon,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton byDefault) {
    const QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(boxIcon(icon), title, text, buttons, owner);
    box.setDefaultButton(byDefault);
    const int answer = box.exec();
    // The keyboard goes back to the window the box came over; where no window manager hands
    // it back (a kiosk session), it would go nowhere.
    if (owner)
        owner->activateWindow();
    return answer;
}

} // namespace

bool MessageBoxDialogs::askYesNo(const QString& title, const QString& text, DialogIcon icon) {
    return runBox(title, text, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

void MessageBoxDialogs::showOk(const QString& title, const QString& text, DialogIcon icon) {
    runBox(title, text, icon, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBoxDialogs::beep() {
    QApplication::beep();
}

QString MessageBoxDialogs::chooseFile(const QString& title, const QString& folder,
                                      const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}

} // namespace zorb

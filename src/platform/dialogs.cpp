#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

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
    // No default case, so that a compiler can warn when DialogIcon gains a value not handled here.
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
    // Escape or closing the box counts as No, so only a chosen Yes gives true.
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

QString MessageBoxDialogs::chooseFileToSave(const QString& title, const QString& suggested,
                                            const QString& filters) {
    QFileDialog dialog(QApplication::activeWindow(), title, suggested, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString name = dialog.selectedFiles().first();
    static const QRegularExpression extension(QStringLiteral(R"(\*(\.\w+))"));
    const QRegularExpressionMatch match = extension.match(dialog.selectedNameFilter());
    if (QFileInfo(name).suffix().isEmpty() && match.hasMatch())
        name += match.captured(1);
    return name;
}

} // namespace zorb

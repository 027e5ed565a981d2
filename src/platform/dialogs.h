#pragma once

#include <QString>

namespace zorb {

enum class DialogIcon { None, Question, Information, Exclamation, Critical };

// The one door for every message box, so that tests can answer in advance.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A Yes/No box, Yes the default button; true when the answer is Yes.
    virtual bool askYesNo(const QString& title, const QString& text, DialogIcon icon) = 0;
    // A box with an OK button.
    virtual void showOk(const QString& title, const QString& text, DialogIcon icon) = 0;
    virtual void beep() = 0;
    // A file to open, looked for from the folder; empty when the user gives up. The filter
    // is the dialog's: "Estratti conto (*.csv *.xlsx)".
    virtual QString chooseFile(const QString& title, const QString& folder,
                               const QString& filter) = 0;
    // A file to write, offered under the suggested name; a name typed without an extension
    // gets the one of the filter chosen ("Journal (*.journal);;CSV (*.csv)"). Empty when the
    // user gives up.
    virtual QString chooseFileToSave(const QString& title, const QString& suggested,
                                     const QString& filters) = 0;
};

class MessageBoxDialogs : public Dialogs {
public:
    bool askYesNo(const QString& title, const QString& text, DialogIcon icon) override;
    void showOk(const QString& title, const QString& text, DialogIcon icon) override;
    void beep() override;
    QString chooseFile(const QString& title, const QString& folder, const QString& filter) override;
    QString chooseFileToSave(const QString& title, const QString& suggested,
                             const QString& filters) override;
};

} // namespace zorb

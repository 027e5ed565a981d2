#pragma once

#include "app/shared_state.h"

#include <QWidget>
#include <functional>

class QFrame;
class QListWidget;
class QPushButton;
class QSettings;

namespace zorb {

class Clock;
class ClickLabel;
class Dialogs;
class DirectoryList;
class DragPanel;
class DriveList;
class FileList;
class Grid;
class MemoBox;
class PhoneHandler;
class Printer;
class SerialLine;
class TextBox;

struct Services {
    Dialogs& dialogs;
    Clock& clock;
    SerialLine& serial;
    Printer& printer;
    PhoneHandler& phone; // the desktop's telephone, for the port "tel"
    QSettings& settings; // the user's own taste, such as the zoom; never zorb.cfg
};

// The one window: every control under its own name, the shared state and the services.
// Features live in their folders as free functions over this hub.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Services services);

    Dialogs& dialogs;
    Clock& clock;
    SerialLine& serial;
    Printer& printer;
    PhoneHandler& phone;
    QSettings& settings;
    SharedState state;

    // Asked before the window closes; the close goes ahead only when it answers true.
    std::function<bool(MainWindow&)> closeGuard;

    // Entry strip.
    QFrame* Picture3;
    ClickLabel* Label8;
    QPushButton* Command25;
    QPushButton* Command29;
    QPushButton* Command30;
    QPushButton* Command11;
    ClickLabel* Label10;
    QPushButton* Command12;
    QPushButton* Command22;
    QPushButton* Command23;
    ClickLabel* Label7;
    QPushButton* Command8;
    ClickLabel* Label4;
    ClickLabel* Label12;
    TextBox* Text3;
    TextBox* Text4;
    ClickLabel* Label11;
    TextBox* Text5;

    // Command row.
    ClickLabel* Label2;
    QPushButton* Command2;
    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Command13;
    ClickLabel* Label3;
    QPushButton* Command14;
    QPushButton* Command9;
    QPushButton* Command10;
    QPushButton* Command15;
    QPushButton* Command16;
    QPushButton* Command7;
    QPushButton* Command6;
    ClickLabel* Label1;

    // Work area.
    Grid* Grid1;
    MemoBox* Text6; // message line
    MemoBox* Text2; // help line

    // File chooser.
    QFrame* Picture5;
    QPushButton* Command34;
    QPushButton* Command36;
    QPushButton* Command35;
    QPushButton* Command37;
    ClickLabel* Label5;
    QListWidget* List2;
    QListWidget* List3;
    DirectoryList* Dir1;
    FileList* File1;
    DriveList* Drive1;
    MemoBox* Text7;

    // Call window.
    DragPanel* Picture1;
    ClickLabel* Label14;
    TextBox* Text8;
    ClickLabel* Label6;
    ClickLabel* Label9;
    ClickLabel* Label13;
    ClickLabel* Label15;
    QPushButton* Command21;
    QPushButton* Command18;
    QPushButton* Command19;
    QPushButton* Command20;
    QPushButton* Command24;
    QPushButton* Command31;

signals:
    void firstShown();
    // A read of the register ended; state.listedQuery says what it listed, if anything.
    void registerRead();
    // Files of the disk dropped onto the window, in the order the drag gave them.
    void filesDropped(const QStringList& files);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool shown_ = false;
};

void updateTitle(MainWindow& w);
void fitGrid(MainWindow& w);
// Moves the window, when needed, so that it is whole on its screen.
void keepWholeOnScreen(MainWindow& w);
void hideMainControls(MainWindow& w);
void showMainControls(MainWindow& w);
void focusGrid(MainWindow& w);

} // namespace zorb

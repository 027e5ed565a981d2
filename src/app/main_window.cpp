#include "app/main_window.h"

#include "app/accessible_names.h"
#include "app/title_text.h"
#include "platform/click_label.h"
#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/command_button.h"
#include "platform/drag_panel.h"
#include "platform/file_lists.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/memo_box.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "platform/whole_file.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace zorb {

namespace {

const QColor lightGrey(192, 192, 192);
const QColor green(0, 128, 0);
const QColor red(255, 0, 0);
const QColor yellow(255, 255, 0);

// Returns the same pointer with its own type, so creation, placing and assignment fit in one
// expression. setGeometry takes pixels: despite the parameter's name the rectangle must already
// have come through twipsRect.
template <typename Control> Control* place(Control* control, const char* name, QRect twips) {
    control->setObjectName(QLatin1String(name));
    control->setFont(controlFont());
    control->setGeometry(twips);
    return control;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect twips) {
    auto* b = place(new CommandButton(caption, parent), name, twips);
    b->setAutoDefault(false);
    return b;
}

ClickLabel* label(QWidget* parent, const char* name, const QString& caption, QRect twips,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    auto* l = place(new ClickLabel(caption, parent), name, twips);
    l->setAlignment(alignment);
    return l;
}

ClickLabel* borderedLabel(QWidget* parent, const char* name, const QString& caption, QRect twips,
                          Qt::Alignment alignment = Qt::AlignCenter) {
    auto* l = label(parent, name, caption, twips, alignment);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setLineWidth(1);
    return l;
}

// The three switches of the command row: white captions on green.
ClickLabel* switchLabel(QWidget* parent, const char* name, const QString& caption, QRect twips) {
    auto* l = borderedLabel(parent, name, caption, twips);
    setBackColour(l, green);
    setForeColour(l, Qt::white);
    return l;
}

TextBox* textBox(QWidget* parent, const char* name, const QString& text, QRect twips) {
    return place(new TextBox(text, parent), name, twips);
}

// Grey behind the labels and panels; the boxes inside keep the white of edit boxes.
void greyBackground(QWidget* widget) {
    setBackColour(widget, lightGrey);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, Qt::white);
    widget->setPalette(palette);
}

QFrame* panel(QFrame* frame, const char* name, QRect twips) {
    place(frame, name, twips);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    greyBackground(frame);
    return frame;
}

QListWidget* listBox(QWidget* parent, const char* name, QRect twips) {
    return place(new QListWidget(parent), name, twips);
}

// Drawn from the installed icon's SVG at build time and embedded.
QIcon zorbIcon() {
    // One icon holds six sizes, from which Qt picks the fitting one for the title bar, the task
    // bar or a switcher.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zorb-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

MainWindow::MainWindow(Services services)
    : dialogs(services.dialogs), clock(services.clock), serial(services.serial),
      printer(services.printer), phone(services.phone), settings(services.settings) {
    setZoomPercent(100); // built at 100%; the zoom of the settings comes after
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zorb by Q. Vasen"));
    setWindowIcon(zorbIcon());
    setFont(windowFont());
    greyBackground(this);
    // The whole width of 8175 twips, so that the rightmost controls are whole, and the
    // height of 5820 twips less a frame of 4 and a caption of 19 pixels.
    resize(twipsToPixels(8175), twipsToPixels(5820 - (8 + 19) * twipsPerPixel));
    move(twipsToPixels(3135), twipsToPixels(2820));

    Picture3 = panel(new QFrame(this), "Picture3", twipsRect(0, 0, 8175, 735));
    Label8 = label(Picture3, "Label8", QStringLiteral("gg/mm/aa"), twipsRect(0, 120, 855, 255),
                   Qt::AlignHCenter | Qt::AlignTop);
    Command25 = button(Picture3, "Command25", QStringLiteral("g"), twipsRect(960, 120, 255, 255));
    Command29 = button(Picture3, "Command29", QStringLiteral("+"), twipsRect(1200, 120, 255, 255));
    Command30 = button(Picture3, "Command30", QStringLiteral("-"), twipsRect(1440, 120, 255, 255));
    Command11 = button(Picture3, "Command11", QStringLiteral("x"), twipsRect(1680, 120, 255, 255));
    Label10 = label(Picture3, "Label10", QStringLiteral("Causale max 28 caratteri"),
                    twipsRect(2040, 120, 2415, 255));
    Command12 = button(Picture3, "Command12", QStringLiteral("x"), twipsRect(4680, 120, 255, 255));
    Command22 =
        button(Picture3, "Command22", QStringLiteral("Salva"), twipsRect(4920, 120, 495, 255));
    Command23 =
        button(Picture3, "Command23", QStringLiteral("Canc"), twipsRect(5400, 120, 495, 255));
    Label7 = label(Picture3, "Label7", QStringLiteral("Eu"), twipsRect(6000, 120, 255, 255));
    Command8 = button(Picture3, "Command8", QStringLiteral("x"), twipsRect(6240, 120, 255, 255));
    Label4 = borderedLabel(Picture3, "Label4", QString(), twipsRect(6480, 120, 1575, 255),
                           Qt::AlignLeft | Qt::AlignVCenter);
    Label12 = label(Picture3, "Label12", QStringLiteral("Day"), twipsRect(0, 360, 975, 255),
                    Qt::AlignHCenter | Qt::AlignTop);
    Text3 = textBox(Picture3, "Text3", QStringLiteral("Text3"), twipsRect(960, 360, 975, 285));
    Text3->setAlignment(Qt::AlignCenter);
    Text4 = textBox(Picture3, "Text4", QStringLiteral("Text4"), twipsRect(2040, 360, 3855, 285));
    // A notebook line has no length limit, and picking one up must not cut it.
    Text4->setMaxLength(std::numeric_limits<int>::max());
    Label11 = label(Picture3, "Label11", QStringLiteral("Lit"), twipsRect(6000, 360, 255, 255));
    Text5 = textBox(Picture3, "Text5", QStringLiteral("1"), twipsRect(6240, 360, 1815, 285));

    Label2 = switchLabel(this, "Label2", QStringLiteral("Stampa"), twipsRect(0, 720, 735, 255));
    Command2 = button(this, "Command2", QStringLiteral("File"), twipsRect(720, 720, 615, 255));
    Command1 = button(this, "Command1", QStringLiteral("Leggi"), twipsRect(1320, 720, 615, 255));
    Command3 = button(this, "Command3", QStringLiteral("Cerca"), twipsRect(1920, 720, 615, 255));
    Command4 = button(this, "Command4", QStringLiteral("Clear"), twipsRect(2520, 720, 615, 255));
    Command5 = button(this, "Command5", QStringLiteral("U"), twipsRect(3120, 720, 255, 255));
    Command13 = button(this, "Command13", QStringLiteral("M"), twipsRect(3360, 720, 255, 255));
    Label3 = switchLabel(this, "Label3", QStringLiteral("Banca"), twipsRect(3600, 720, 735, 255));
    Command14 = button(this, "Command14", QStringLiteral("b"), twipsRect(4320, 720, 255, 255));
    Command9 = button(this, "Command9", QStringLiteral("D"), twipsRect(4560, 720, 255, 255));
    Command10 = button(this, "Command10", QStringLiteral("file1"), twipsRect(4800, 720, 615, 255));
    Command15 = button(this, "Command15", QStringLiteral("file2"), twipsRect(5400, 720, 615, 255));
    Command16 = button(this, "Command16", QStringLiteral("file3"), twipsRect(6000, 720, 615, 255));
    Command7 = button(this, "Command7", QStringLiteral("Text"), twipsRect(6600, 720, 495, 255));
    Command6 = button(this, "Command6", QStringLiteral("help"), twipsRect(7080, 720, 495, 255));
    Label1 = switchLabel(this, "Label1", QStringLiteral("Lire"), twipsRect(7560, 720, 615, 255));

    Grid1 = place(new Grid(this), "Grid1", twipsRect(10, 980, 8150, 4820));

    Text6 = place(new MemoBox(this), "Text6", twipsRect(2280, 1200, 3255, 285));
    Text6->setCentred(true);
    Text6->setReadOnly(true);
    Text6->setFocusPolicy(Qt::NoFocus);
    Text6->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackColour(Text6, red);
    setForeColour(Text6, Qt::white);
    Text6->hide();

    Text2 = place(new MemoBox(this), "Text2", twipsRect(2400, 2280, 3015, 285));
    Text2->setCentred(true);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackColour(Text2, yellow);
    setForeColour(Text2, red);
    Text2->hide();

    Picture5 = panel(new QFrame(this), "Picture5", twipsRect(2160, 1560, 3495, 3615));
    Command34 =
        button(Picture5, "Command34", QStringLiteral("chiudi"), twipsRect(120, 120, 735, 255));
    Command36 =
        button(Picture5, "Command36", QStringLiteral("delete"), twipsRect(960, 120, 735, 255));
    Command35 =
        button(Picture5, "Command35", QStringLiteral("Config"), twipsRect(1920, 120, 615, 255));
    Command37 =
        button(Picture5, "Command37", QStringLiteral("esci"), twipsRect(2760, 120, 495, 255));
    Label5 = borderedLabel(Picture5, "Label5", QString(), twipsRect(120, 480, 3255, 255),
                           Qt::AlignLeft | Qt::AlignVCenter);
    Dir1 = place(new DirectoryList(Picture5), "Dir1", twipsRect(120, 840, 1455, 1605));
    File1 = place(new FileList(Picture5), "File1", twipsRect(1800, 840, 1575, 2565));
    Drive1 = place(new DriveList(Picture5), "Drive1", twipsRect(120, 2520, 1455, 315));
    List2 = listBox(Picture5, "List2", twipsRect(120, 840, 3255, 2655));
    List3 = listBox(Picture5, "List3", twipsRect(120, 840, 3255, 2655));
    List3->hide();
    Text7 = place(new MemoBox(Picture5), "Text7", twipsRect(120, 480, 3255, 3015));
    Text7->setLineWrapMode(QTextEdit::NoWrap);
    Text7->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text7->hide();
    Picture5->hide();

    Picture1 = new DragPanel(this);
    panel(Picture1, "Picture1", twipsRect(2280, 3600, 3255, 1335));
    Label14 = label(Picture1, "Label14", QStringLiteral("Numero da chiamare :"),
                    twipsRect(120, 0, 1695, 255));
    Text8 = textBox(Picture1, "Text8", QString(), twipsRect(120, 240, 2535, 285));
    Label6 = borderedLabel(Picture1, "Label6", QString(), twipsRect(120, 600, 735, 255));
    Label9 = borderedLabel(Picture1, "Label9", QString(), twipsRect(960, 600, 735, 255));
    Label13 = borderedLabel(Picture1, "Label13", QString(), twipsRect(1800, 600, 855, 255));
    Label15 =
        borderedLabel(Picture1, "Label15", QStringLiteral("*67#"), twipsRect(120, 960, 735, 255));
    Command21 = button(Picture1, "Command21", QStringLiteral("x"), twipsRect(2760, 120, 375, 255));
    Command18 = button(Picture1, "Command18", QStringLiteral("on"), twipsRect(2760, 360, 375, 255));
    Command19 =
        button(Picture1, "Command19", QStringLiteral("off"), twipsRect(2760, 600, 375, 255));
    Command20 =
        button(Picture1, "Command20", QStringLiteral("cls"), twipsRect(2760, 840, 375, 255));
    Command24 =
        button(Picture1, "Command24", QStringLiteral("salva"), twipsRect(960, 960, 735, 255));
    Command31 =
        button(Picture1, "Command31", QStringLiteral("annulla"), twipsRect(1800, 960, 855, 255));
    // Enter clicks the focused button here: a dial hands the focus to "off", a logged call
    // picked up to "on".
    for (QPushButton* b : {Command21, Command18, Command19, Command20, Command24, Command31})
        b->setAutoDefault(true);
    Command24->hide();
    Command31->hide();
    Picture1->hide();

    setAcceptDrops(true);

    // Front to back: the help line, the file chooser, the message line, then the rest.
    Text6->raise();
    Picture5->raise();
    Text2->raise();

    setUpAccessibility(*this);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        keepWholeOnScreen(*this);
        emit firstShown();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitGrid(*this);
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Minimising leaves the grid alone, and restoring or maximising fits it again even if the
    // state change arrives apart from a resize.
    if (event->type() == QEvent::WindowStateChange)
        fitGrid(*this);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // An empty closeGuard lets the window close. Ignoring the event is what keeps it open.
    if (closeGuard && !closeGuard(*this))
        event->ignore();
    else
        event->accept();
}

namespace {

// Keeps the drag's order and skips addresses that are not local: two files and one web address
// give two paths. Folders count as local too, so receivers must expect them.
QStringList localFilesOf(const QMimeData* data) {
    QStringList files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    return files;
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Unless the enter event is accepted, Qt sends no drop, so a drag of plain text or web
    // addresses alone is refused here.
    if (!localFilesOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QStringList files = localFilesOf(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    emit filesDropped(files);
}

void updateTitle(MainWindow& w) {
    const SharedState& s = w.state;
    // Mode 0 is the register, whose title needs the file's size; any other mode takes the notebook
    // title, which needs none.
    if (s.fileMode != 0) {
        w.setWindowTitle(textTitle(s.appTitle, s.textFileName, w.clock.now()));
        return;
    }
    const qint64 size = regularFileSize(s.bankFileName);
    if (size < 0)
        return; // no length to count: the title stays as it was
    w.setWindowTitle(bankTitle(s.appTitle, s.bankFileName, size, w.clock.now()));
}

void fitGrid(MainWindow& w) {
    // Nothing while the window is minimised, like the original's.
    const int top = twipsToPixels(980);
    const int right = twipsToPixels(20);
    if (w.isMinimized() || w.width() < right || w.height() < top)
        return;
    w.Grid1->setGeometry(0, top, w.width() - right, w.height() - top);
}

void keepWholeOnScreen(MainWindow& w) {
    if (w.isMaximized() || w.isFullScreen())
        return;
    const QScreen* screen = w.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = w.frameGeometry();
    // Moved back as little as it takes; a window larger than the screen keeps its top left
    // corner, and with it the title bar, in view.
    const int x = std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
    const int y = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top())
        w.move(x, y);
}

namespace {

// One list serves hiding and showing, so the two cannot drift apart. Picture3 stands for the whole
// entry strip, as its children vanish and return with it.
QList<QWidget*> mainControls(MainWindow& w) {
    return {w.Picture3,  w.Label2,    w.Label3,    w.Label1,    w.Command1,
            w.Command2,  w.Command3,  w.Command4,  w.Command5,  w.Command6,
            w.Command7,  w.Command9,  w.Command10, w.Command13, w.Command14,
            w.Command15, w.Command16, w.Command34, w.Command37};
}

} // namespace

void hideMainControls(MainWindow& w) {
    for (QWidget* control : mainControls(w))
        control->hide();
}

void showMainControls(MainWindow& w) {
    // Command34 and Command37 lie inside Picture5, so while that panel is hidden, show only marks
    // them to appear with it.
    for (QWidget* control : mainControls(w))
        control->show();
    // Not in the shared list: hideMainControls leaves this button as it is, yet showing brings it
    // back if it was hidden elsewhere.
    w.Command36->show();
}

void focusGrid(MainWindow& w) {
    w.Grid1->setFocus();
}

} // namespace zorb

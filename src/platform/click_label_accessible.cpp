#include "platform/click_label_accessible.h"

#include "platform/click_label.h"

#include <QAccessibleWidget>

namespace zorb {

namespace {

class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    // Asked each time: the interface may be made before the label becomes a switch.
    // A switch is what Qt makes of a checkable push button: the bridge to the desktop's
    // readers has no toggle-button role, and its push button would drop the state.
    QAccessible::Role role() const override {
        if (label()->isSwitch())
            return QAccessible::CheckBox;
        return label()->isCommand() ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString name = label()->accessibleName();
        const QString caption = label()->text();
        if (name.isEmpty())
            return caption;
        // A plain label named "Prefix" with the caption "055" is read as "Prefix: 055"; a switch
        // gives its name alone, its state being told apart by state().
        if (label()->isSwitch() || caption.isEmpty())
            return name;
        return name + QStringLiteral(": ") + caption;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (label()->isSwitch()) {
            s.checkable = true;
            s.checked = label()->isOn();
        }
        return s;
    }

    QStringList actionNames() const override {
        if (label()->isSwitch())
            return {pressAction(), toggleAction()};
        if (label()->isCommand())
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if ((label()->isCommand() && action == pressAction()) ||
            (label()->isSwitch() && action == toggleAction()))
            // Queued, as a button's animated click: the tool's call returns at once instead of
            // waiting through the messages the command shows.
            QMetaObject::invokeMethod(label(), &ClickLabel::click, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the constructor accepts nothing but a ClickLabel.
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
};

QAccessibleInterface* clickLabelFactory(const QString& className, QObject* object) {
    // Qt may ask about objects of other classes too; null declines them and lets it look further.
    if (className != QLatin1String(ClickLabel::staticMetaObject.className()))
        return nullptr;
    auto* label = qobject_cast<ClickLabel*>(object);
    return label ? new ClickLabelAccessible(label) : nullptr;
}

} // namespace

void installClickLabelAccessibility(ClickLabel* label) {
    // A static local is initialised once, so the factory is registered by the first label and not
    // again by later ones.
    static const bool installed = [] {
        QAccessible::installFactory(clickLabelFactory);
        return true;
    }();
    (void)installed;
    // QLabel's constructor may already have made a plain label's interface; drop it so the
    // next question makes ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
    if (made && !dynamic_cast<ClickLabelAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace zorb

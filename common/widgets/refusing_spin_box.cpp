#include "common/widgets/refusing_spin_box.h"

#include <QEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QVector>

namespace {

/// The refusing spin boxes that `root` holds.
QList<QAbstractSpinBox*> RefusingSpins(const QWidget* root) {
    QList<QAbstractSpinBox*> spins;
    for (QAbstractSpinBox* spin : root->findChildren<QAbstractSpinBox*>()) {
        if (dynamic_cast<const SpinRefusal*>(spin) != nullptr) {
            spins.append(spin);
        }
    }
    return spins;
}

/// Whether `spin` is shown when the tabs that hold it are in front.
bool IsShownWithin(const QWidget* spin, const QWidget* root) {
    for (const QWidget* widget = spin; widget != nullptr && widget != root; widget = widget->parentWidget()) {
        const bool isPage = qobject_cast<const QStackedWidget*>(widget->parentWidget()) != nullptr;
        if (widget->isHidden() && !isPage) {
            return false;
        }
    }
    return true;
}

/// Tells of a box being enabled, disabled, shown or hidden, also through the widgets that hold it.
class ShownWatcher : public QObject {
public:
    ShownWatcher(QWidget* watched, QObject* receiver, std::function<void()> changed)
        : QObject(watched), m_receiver(receiver), m_changed(std::move(changed)) {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool shownOrEnabled =
            type == QEvent::EnabledChange || type == QEvent::ShowToParent || type == QEvent::HideToParent;
        if (shownOrEnabled && m_receiver) {
            m_changed();
        }
        return false;
    }

private:
    QPointer<QObject> m_receiver;
    std::function<void()> m_changed;
};

}  // namespace

bool HoldsRefusal(const QWidget* root) {
    const QList<QAbstractSpinBox*> spins = RefusingSpins(root);
    return std::ranges::any_of(spins, [root](const QAbstractSpinBox* spin) {
        return spin->isEnabled() && IsShownWithin(spin, root) &&
               !dynamic_cast<const SpinRefusal*>(spin)->Refusal().isEmpty();
    });
}

void OnRefusalChange(QWidget* root, QObject* receiver, std::function<void()> changed) {
    for (QAbstractSpinBox* spin : RefusingSpins(root)) {
        OnSpinText(spin, receiver, changed);
        new ShownWatcher(spin, receiver, changed);
    }
}

void HoldWhileRefused(QWidget* root, std::initializer_list<QAbstractButton*> buttons) {
    const auto hold = [root, held = QVector<QPointer<QAbstractButton>>(buttons.begin(), buttons.end())] {
        const bool refused = HoldsRefusal(root);
        for (QAbstractButton* button : held) {
            if (button != nullptr) {
                button->setEnabled(!refused);
            }
        }
    };
    OnRefusalChange(root, root, hold);
    hold();
}

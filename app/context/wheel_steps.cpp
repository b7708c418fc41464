#include "app/context/wheel_steps.h"

#include <QWheelEvent>
#include <QWidget>

namespace {

class WheelFilter : public QObject {
public:
    WheelFilter(QObject* parent, std::function<void(int)> step) : QObject(parent), m_step(std::move(step)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || !static_cast<QWidget*>(watched)->isEnabled()) {
            return false;
        }
        // A touch pad reports fractions of a notch.
        m_angle += static_cast<QWheelEvent*>(event)->angleDelta().y();
        while (std::abs(m_angle) >= QWheelEvent::DefaultDeltasPerStep) {
            const int direction = m_angle > 0 ? 1 : -1;
            m_angle -= direction * QWheelEvent::DefaultDeltasPerStep;
            m_step(direction);
        }
        event->accept();
        return true;
    }

private:
    std::function<void(int)> m_step;
    int m_angle = 0;
};

}  // namespace

void OnWheelStep(QWidget* widget, QObject* receiver, std::function<void(int)> step) {
    widget->installEventFilter(new WheelFilter(receiver, std::move(step)));
}

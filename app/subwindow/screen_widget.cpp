#include "app/subwindow/screen_widget.h"

#include <QWheelEvent>

ScreenWidget::ScreenWidget(const ViewContext& context, QSize ScreenState::*size, QWidget* parent)
    : QWidget(parent), m_context(context), m_size(size) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenWidget::Edit(const WfmDocument::Edit& edit) {
    if (const ChangeMask mask = m_context.document.EditCtrlParam(edit)) {
        update();
        emit settingsChanged(mask);
    }
}

int ScreenWidget::WheelSteps(const QWheelEvent& event) {
    m_wheelAngle += event.angleDelta().y();
    const int steps = m_wheelAngle / QWheelEvent::DefaultDeltasPerStep;
    m_wheelAngle %= QWheelEvent::DefaultDeltasPerStep;
    return steps;
}

void ScreenWidget::resizeEvent(QResizeEvent*) {
    m_context.screen.state.Update([this](ScreenState& screen) { screen.*m_size = size(); });
    emit redrawNeeded();
}

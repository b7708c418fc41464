#pragma once

#include <QWidget>

#include "app/subwindow/screen_model.h"
#include "app/subwindow/wfm_document.h"

class OsqDisplay;

/// What the views of one tab work on.
struct ViewContext {
    OsqDisplay& display;
    WfmDocument& document;
    RefChInfoHelper& references;
    ScreenModel& screen;
};

/// A widget that the display paints. It keeps the screen model informed of its size and reports the user's edits.
class ScreenWidget : public QWidget {
    Q_OBJECT

signals:
    /// The settings have been changed, as the ChangeMask says.
    void settingsChanged(int mask);
    /// The display's pictures no longer fit.
    void redrawNeeded();

protected:
    /// `size` is the member of the screen state that holds this widget's size.
    ScreenWidget(const ViewContext& context, QSize ScreenState::*size, QWidget* parent);

    void Edit(const WfmDocument::Edit& edit);
    /// The notches that the wheel has turned, away from the user being positive; fine turns add up.
    int WheelSteps(const QWheelEvent& event);
    void resizeEvent(QResizeEvent* event) override;

    const ViewContext m_context;

private:
    QSize ScreenState::*m_size;
    int m_wheelAngle = 0;
};

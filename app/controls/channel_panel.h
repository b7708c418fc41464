#pragma once

#include "app/context/scope_context.h"
#include "app/controls/button_pictures.h"
#include "app/controls/form/ribbon_form.h"
#include "app/controls/form/standard_panel_form.h"

/// The channel and reference buttons, and the menu of the demo signals.
class ChannelPanel : public QObject {
    Q_OBJECT

public:
    ChannelPanel(ScopeContext& context, ChannelForm& form, RibbonForm& ribbon);

    void UpdateChButtons(const CtrlPanelParam& panel, int scope);
    void UpdateRefButtons();
    void UpdateDemoSignalMenu(const CtrlPanelParam& panel, int scope);

signals:
    /// The user wants the settings of this channel, which is the current one by now; other pop-ups have been told to
    /// close. `anchor` is the button or the box on the screen that was clicked, in global coordinates.
    void channelSettingRequested(int channel, const QRect& anchor);
    /// The math trace's box on the screen was clicked.
    void mathSettingRequested();
    /// A channel's new, empty sub-menu of the demo signals waits for its editor.
    void demoMenuCreated(QMenu* menu, int channel);

private:
    void on_ChBtnClicked(int channel, const QRect& anchor);
    static QString DemoSignalTitle(const DemoGenEntry& signal);

    ScopeContext& m_context;
    ChannelForm& m_form;
    QMenu* m_demoMenu;
    /// What the buttons show, so that dragging a trace repaints none of them.
    std::array<ChannelFace, ChannelForm::kButtonCount> m_faces;
};

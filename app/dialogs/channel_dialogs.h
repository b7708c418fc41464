#pragma once

#include "app/dialogs/logic/additional_ch_setting.h"

class ChannelPanel;
class QMenu;
class ScopeContext;
struct REF_CH_INFO;
struct Ui_MainWindow;

/// Opens the panels and dialogs of the analog, demo, reference and logic channels, and stores what they change.
class ChannelDialogs : public QObject {
    Q_OBJECT

public:
    ChannelDialogs(ScopeContext& context, Ui_MainWindow& form, ChannelPanel& channels);

private:
    void OpenChannelSetting(int channel, const QRect& anchor);
    void AddDemoEditor(QMenu* menu, int channel);
    void on_bnOpenREF_clicked();
    void on_bnRefChClicked(int refIndex, const QWidget* button);
    void OpenDigitalChannelDialog(AdditionalChSetting::Page page);

    ScopeContext& m_context;
};

#pragma once

#include <QDialog>
#include <QFutureWatcher>
#include <QTimer>

#include "app/dialogs/instrument/dvm_statistics.h"
#include "hwctrl/hw_types.h"

class OsqHwCtrl;
class QComboBox;
class QLabel;

/// The instrument's own voltmeter and frequency counter, for one channel at a time. It deletes itself when closed.
class DvmDlg : public QDialog {
    Q_OBJECT

public:
    /// `hardware` has at least one open unit. `statistics` outlives the dialog, so that the next one goes on with it.
    DvmDlg(OsqHwCtrl* hardware, DvmStatistics* statistics, QWidget* parent = nullptr);
    ~DvmDlg() override;

private:
    void BuildForm();
    /// Off the GUI thread, as the query waits for its turn behind a fetch.
    void ReadBlock();
    void TakeBlock();
    void on_cbChannel_currentIndexChanged();
    /// Also counts the block into the statistics.
    void RefreshDisplay();
    void ShowColor(const QColor& color);

    OsqHwCtrl* m_hardware;
    DvmStatistics* m_statistics;
    VoltmeterResult m_block;
    QFutureWatcher<VoltmeterResult> m_read;
    int m_channelBeingRead = 0;
    QTimer m_updateTimer;
    QComboBox* m_channel;
    QComboBox* m_type;
    QLabel* m_digits;
    QLabel* m_frequency;
    QLabel* m_info;
};

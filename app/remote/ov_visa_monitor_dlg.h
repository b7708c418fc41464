#pragma once

#include <QDialog>

#include "app/remote/server/ov_visa.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;

/// Starts and stops the network hosts, sends commands by hand and shows every reply. It deletes itself when closed.
class OvVISAMonitorDlg : public QDialog {
    Q_OBJECT

public:
    OvVISAMonitorDlg(OvVISA& server, QWidget* parent);

    /// What the user chose last time. A host that is running keeps its check mark; an address that the machine does
    /// not have selects the first one, which is this machine's own.
    void setHostConfig(int hostType, const QString& address, quint16 port);
    void addCommands(const QStringList& commands);

signals:
    /// A host was started; `uiHostType` is a HostType.
    void saveConfig(uint uiHostType, QString strIP, ushort uiPort);
    /// The newest first.
    void saveCommand(QStringList strCommandList);

private:
    QGroupBox* BuildHostGroup();
    QGroupBox* BuildCommandGroup();
    QWidget* BuildResultTabs();
    void fillTemplates();
    void updateHostControls();
    /// Says plainly what listening beyond this machine means.
    void updateExposure();
    void on_btnStartStop_clicked();
    void on_btnQuery_clicked();

    OvVISA& m_server;
    QRadioButton* m_tcp = nullptr;
    QRadioButton* m_grpc = nullptr;
    QPushButton* m_startStop = nullptr;
    QWidget* m_addressRow = nullptr;
    QComboBox* m_address = nullptr;
    QLabel* m_exposure = nullptr;
    QSpinBox* m_port = nullptr;
    QComboBox* m_template = nullptr;
    QComboBox* m_command = nullptr;
};

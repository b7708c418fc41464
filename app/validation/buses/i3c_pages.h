#pragma once

#include <QDialog>

#include "app/validation/pages/general_page.h"

class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class SpeedBox;

class EVI3C_General : public VirtualGeneralSettings_EV {
    Q_OBJECT

public:
    EVI3C_General(VirtualEVStruct* model, int channelCount, QWidget* parent = nullptr);

private:
    void AddBusConfiguration();
    void AddHeaderOptimization();
    void refresh() override;
    GeneralCapture Capture() const override { return {.triggerPosition = -30}; }
    void on_bnOptHeaderHelp_clicked();

    SpeedBox* m_speed = nullptr;
    QButtonGroup* m_bus = nullptr;
    QWidget* m_busBox = nullptr;
    QWidget* m_legacyMode = nullptr;
};

/// The legacy I2C devices of a mixed bus, by their static addresses.
class EVI3C_Decode : public VirtualDecodeSettings_EV {
    Q_OBJECT

public:
    explicit EVI3C_Decode(VirtualEVStruct* model, QWidget* parent = nullptr);

private:
    void ShowDevices(const QList<int>& addresses);
    /// Those of every row but `leftOut`.
    QList<int> CollectAddresses(int leftOut = -1) const;
    void SetDeviceRow(int row, int address);
    void UpdateDeviceButtons();
    void on_btnAddDevice_clicked();
    void on_btnEditDevice_clicked();
    void on_btnDeleteDevice_clicked();
    int SelectedRow() const;

    QStandardItemModel* const m_devices;
    QTableView* const m_list;
    QPushButton* const m_add;
    QPushButton* const m_edit;
    QPushButton* const m_delete;
};

/// What the device dialog edits. On entry `hasAddress` says that an existing device is edited.
struct DeviceDialogValue {
    bool hasAddress = false;
    int staticAddress = 0;
};

/// Why a text cannot be the static address of another legacy device; empty when it can, with `address` set.
QString DeviceAddressProblem(const QString& text, const QList<int>& inUse, unsigned& address);

/// Asks for one legacy device's 7-bit static address.
class EVI3C_Device : public QDialog {
    Q_OBJECT

public:
    EVI3C_Device(DeviceDialogValue* value, QList<int> inUse, QWidget* parent = nullptr);

private:
    void on_btnOK_clicked();

    DeviceDialogValue* const m_value;
    const QList<int> m_inUse;
    QLineEdit* const m_address;
};

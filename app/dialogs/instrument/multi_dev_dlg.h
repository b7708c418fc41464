#pragma once

#include <memory>

#include <QDialog>

#include "app/acq/multi_dev_hw_ctrl_thread.h"
#include "app/acq/stack_order.h"

class OsqHwCtrl;
class QLabel;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTableView;
class QTimer;

/// "Select the device for stack": when several units are found, the user takes one, or chains identical units into
/// one instrument. In stack mode every unit runs the cable check, whose picture shows which cable is missing or
/// wrong; "Auto Detect" orders the units by their cables. OK is offered once the cables are right.
class cMultiDevDlg : public QDialog {
    Q_OBJECT

public:
    /// The user setting that keeps the last stack order, serial numbers joined by ",".
    static constexpr char kOrderSetting[] = "LYR7K_Device_Stack_Order";
    static constexpr int kMaxStackUnits = 64;

    /// `units` is the scan list; a unit's index in it is its USB index. Without `withThread` no cable is checked.
    cMultiDevDlg(OsqHwCtrl* hardware, const QList<_DEV_INFO>& units, bool withThread, QWidget* parent = nullptr,
                 std::chrono::milliseconds pollPeriod = MultiDevHwCtrlThread::kPollPeriod);
    ~cMultiDevDlg() override;

    /// Starts the cable check, then runs the dialog.
    int exec() override;
    void StartCheck();
    /// Indices into the scan list in stack order: one in single mode.
    QList<int> SelectedDeviceOrder();

    /// For tests: the text of the last cable check, and whether it found the cables right.
    QString WarningText() const;
    bool IsConnectionOk() const { return m_connectionOk; }

    void on_okButton_clicked();
    void on_CancelButton_clicked();
    void on_bnAuto_clicked();
    void on_ChkTimer();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildForm();
    void RetranslateUi();
    void RestoreSavedOrder();
    void SaveOrder();
    void StopCheck();
    void on_ListViewClicked(const QModelIndex& index);
    void on_ConnectionModeRaClicked();
    void UpdateStackRows();
    void EnableOk();
    bool IsStackMode() const;
    /// The stack value of a unit of the scan list, or -1.
    int StackValueOf(int unit) const { return m_stackValues.value(unit, -1); }
    QPixmap DrawCablePicture(const CableCheck& check, const QList<int>& order, const StackCheckStatus& last);

    OsqHwCtrl* const m_hardware;
    const QList<_DEV_INFO> m_units;
    std::unique_ptr<MultiDevHwCtrlThread> m_thread;
    QTimer* m_checkTimer = nullptr;
    QStringList m_stackOrder;
    QStringList m_serials;
    /// Scan index to stack value, for the stack-capable units.
    QMap<int, int> m_stackValues;
    QMap<int, StackCheckStatus> m_lastStatus;
    int m_selectedCount = 0;
    bool m_blink = false;
    bool m_connectionOk = false;
    QString m_warning;

    QRadioButton* raSingle = nullptr;
    QRadioButton* raStack = nullptr;
    QLabel* lbImageSingle = nullptr;
    QLabel* lbImageStack = nullptr;
    QLabel* lbStackConnection = nullptr;
    QLabel* lbStackWarning = nullptr;
    QTableView* m_DevListview = nullptr;
    QTableView* m_DevListview_Stack = nullptr;
    QStandardItemModel* m_singleModel = nullptr;
    QStandardItemModel* m_stackModel = nullptr;
    QPushButton* bnAuto = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

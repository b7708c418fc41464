#pragma once

#include <QDialog>

/// Lists what to do before the signal path or the ADC fine gain is compensated. It starts nothing itself.
class SPCSetupDlg : public QDialog {
    Q_OBJECT

public:
    explicit SPCSetupDlg(QWidget* parent = nullptr);
};

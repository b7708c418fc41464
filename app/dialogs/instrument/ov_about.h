#pragma once

#include <QDialog>

class OsqHwCtrl;

/// The program's name and version, and the units that it drives. It deletes itself when closed.
class OvAbout : public QDialog {
    Q_OBJECT

public:
    explicit OvAbout(const QString& deviceText, QWidget* parent = nullptr);

    /// A few lines about each open unit.
    static QString DescribeUnits(OsqHwCtrl& hardware);
};

#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

/// Asks for one value. While the text is no number or out of range it is red, "OK" is disabled and a line under it,
/// also its tool tip, says why; the value in force then stays as it was.
///
/// The static functions run the dialog. Their limits are inclusive and in the unit of the value.
/// On "OK" they set `*ok` and return the value; otherwise they return 0 and leave `*ok` alone.
class OvInputDialog : public QDialog {
    Q_OBJECT

public:
    explicit OvInputDialog(QWidget* parent = nullptr);

    /// Keeps the dialog on the desktop when its parent hangs over the edge.
    int exec() override;

    /// Samples.
    static qint64 GetRecordLength(QWidget* parent, const QString& title, const QString& label, const QPixmap& picture,
                                  qint64 current, qint64 minimum, qint64 maximum, bool* ok);
    /// Samples per second.
    static qint64 GetSampleRate(QWidget* parent, const QString& title, const QString& label, const QPixmap& picture,
                                qint64 current, qint64 minimum, qint64 maximum, bool* ok);
    /// Picoseconds; a text without a prefix is in seconds.
    static qint64 GetTime(QWidget* parent, const QString& title, const QString& label, const QPixmap& picture,
                          qint64 current, qint64 minimum, qint64 maximum, bool* ok);
    /// A plain number, shown with `decimals` digits after the point.
    static double GetVoltage(QWidget* parent, const QString& title, const QString& label, const QPixmap& picture,
                             double current, double minimum, double maximum, int decimals, bool* ok);

private:
    struct Question;
    template <typename Value>
    static Value Ask(const Question& question, Value (*parse)(const QString&), Value minimum, Value maximum, bool* ok);

    QLabel* m_lbText;
    QLineEdit* m_edInput;
    QLabel* m_lbReason;
    QLabel* m_lbImage;
    QPushButton* m_bnOK;
};

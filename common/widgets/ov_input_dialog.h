#pragma once

#include <functional>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

/// Asks for one value. The text is read whole (`ReadTypedValue`): while it is no value or out of range it is red, "OK"
/// is disabled and a line under it, also its tool tip, says why; the value in force then stays as it was.
///
/// The static functions run the dialog. Their limits are inclusive and in the unit of the value. Given a `snap`, which
/// turns a typed value into the one that will be set, the line under the text says what a value becomes.
/// On "OK" they set `*ok` and return the value as typed; otherwise they return 0 and leave `*ok` alone.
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
                                qint64 current, qint64 minimum, qint64 maximum, bool* ok,
                                const std::function<qint64(qint64)>& snap = {});
    /// Picoseconds; a text without a prefix is in seconds.
    static qint64 GetTime(QWidget* parent, const QString& title, const QString& label, const QPixmap& picture,
                          qint64 current, qint64 minimum, qint64 maximum, bool* ok,
                          const std::function<qint64(qint64)>& snap = {});
    /// A number in `unit`, shown with `decimals` digits after the point. With a unit it may be typed with a prefix and
    /// the unit, as "500 mV" for 0.5 in volts; without one, it is a plain number.
    static double GetVoltage(QWidget* parent, const QString& title, const QString& label, const QPixmap& picture,
                             double current, double minimum, double maximum, int decimals, bool* ok,
                             const QString& unit = {});
    /// Divisions of a trace drawn at `perDivision` µV (µA with `amperes`) a division. They may be typed as a level
    /// too: at 500 mV a division, "1 V" is 2.
    static double GetDivisions(QWidget* parent, const QString& title, const QString& label, const QPixmap& picture,
                               double current, double minimum, double maximum, int decimals, bool* ok,
                               double perDivision, bool amperes);

private:
    struct Question;
    template <typename Value>
    static Value Ask(const Question& question, Value minimum, Value maximum, bool* ok,
                     const std::function<Value(Value)>& snap = {});
    /// Shows the reason under the edit with its text.
    void ShowReason(const QString& text, bool refused);

    QLabel* m_lbText;
    QLineEdit* m_edInput;
    QLabel* m_lbReason;
    QLabel* m_lbImage;
    QPushButton* m_bnOK;
};

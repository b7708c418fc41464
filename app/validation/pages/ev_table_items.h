#pragma once

#include <QObject>

#include "common/validation/limits/ev_spec_row.h"

class QCheckBox;
class QLabel;
class QLineEdit;

/// Builds and watches the widgets of one row of an `EVTable`. The texts that a row starts with count as valid.
class EVTableItems : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Once, before anything else.
    void SetItem(int rowNumber, const EVSpecRow& row);
    /// Name, description, minimum and maximum, for the table to take over.
    QList<QWidget*> Cells() const;

    bool IsChecked() const;
    void SetChecked(bool checked);
    int64_t GetMin(bool* noLimit) const;
    int64_t GetMax(bool* noLimit) const;
    void SetMinText(const QString& text);
    void SetMaxText(const QString& text);
    bool IsMinValid() const { return m_min.valid; }
    bool IsMaxValid() const { return m_max.valid; }

signals:
    // Each carries the change in the number of invalid texts that count, which are those of a checked row.
    void sig_LineEdit_Valid(int iErrorCnt);
    void sig_CheckBox_Clicked(int iErrorCnt);

private:
    struct Limit {
        QLineEdit* edit = nullptr;
        bool editable = false;
        bool valid = true;
    };

    void MakeEdit(Limit& limit, const QString& objectName, const QString& text, bool editable);
    void Validate(Limit& limit);
    void ApplyCheckState();

    EVValueKind m_kind = EVValueKind::Time;
    QWidget* m_name = nullptr;
    QCheckBox* m_check = nullptr;
    QLabel* m_description = nullptr;
    Limit m_min;
    Limit m_max;
};

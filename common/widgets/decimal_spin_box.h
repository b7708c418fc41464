#pragma once

#include <QDoubleSpinBox>

/// Shows numbers with a point whatever the locale, and takes a comma as the decimal sign, as a German keyboard types
/// it, never as a thousands separator: "0,25" is a quarter.
class DecimalSpinBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit DecimalSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& position) const override;
    double valueFromText(const QString& text) const override;
};

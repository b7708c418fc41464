#pragma once

#include <optional>

#include <QColor>
#include <QSpinBox>

/// Selects a channel. `value()` counts from 0; unless the box is zero-based it shows the channel
/// counted from 1, on that channel's colour. A channel typed beyond the box's range stays as typed, and `Refusal` says
/// why, where a plain box would quietly take its last channel.
class OvSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit OvSpinBox(QWidget* parent = nullptr);

    /// These two apply to the boxes created afterwards.
    static void SetColorList(const QList<QColor>& colors);
    static void SetZeroBased(bool zeroBased);

    QValidator::State validate(QString& text, int& position) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    /// Why the box does not take what it shows; empty when it does.
    QString Refusal() const;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void on_valueChange(int value);
    std::optional<int> ParseChannel(QString text) const;

    QList<QColor> m_colors;
    int m_firstNumber;  ///< The number shown for channel 0.
};

#pragma once

#include <QLineEdit>

#include "common/pattern/bit_pattern.h"

/// The line edit for one field of a bus frame, whose value may have don't-care bits.
class cInputEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit cInputEdit(QWidget* parent = nullptr);

    /// See bit_pattern_text.h, which code without widgets uses directly.
    static QString BitsToText(const BitPattern& pattern, int radix);
    static bool TextToBits(BitPattern& pattern, const QString& text);

    /// Where the field lies in its owner's byte image: the index of its last bit, and its width.
    void SetBitField(int lastBit, int bitCount);
    int GetLastBit() const { return m_lastBit; }
    int GetBitCount() const { return m_bitCount; }

    /// The owner's record of the field; the edit only keeps the pointer.
    void SetUserData(void* record) { m_userData = record; }
    void* GetUserData() const { return m_userData; }

public slots:
    /// For owners that want a check while the user types: completes the radix suffix, colours a
    /// text that does not fit the field red, and emits sig_MaxText or sig_TextChanged.
    void on_TextChanged();

signals:
    /// The user entered the edit, by mouse, Tab or Backtab.
    void sig_SetFocus();
    /// The edit lost the focus that sig_SetFocus reported.
    void sig_KillFocus();
    void sig_TextChanged();
    /// The text is valid and fills the field.
    void sig_MaxText();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void* m_userData = nullptr;
    int m_lastBit = 0;
    int m_bitCount = 0;
    bool m_enteredByUser = false;
};

#include "common/widgets/input_edit.h"

#include <QFocusEvent>
#include <QRegularExpression>
#include <QSignalBlocker>

#include "common/pattern/bit_pattern_text.h"

namespace {

/// How a partly typed text is understood.
struct Reading {
    QString text;  ///< With its radix suffix.
    int radix;
    bool complete;  ///< No further digit fits.
};

bool Matches(const QString& text, const char* pattern) {
    return QRegularExpression(pattern).match(text).hasMatch();
}

/// `text` is in lower case.
Reading GuessRadix(const QString& text, int bitCount) {
    BitPattern largest(bitCount);
    largest.SetValueMask64(~quint64{0}, ~quint64{0});
    const int decimalDigits = BitsToText(largest, 10).size();

    if (text.endsWith(u'b') && text.size() == bitCount + 1)
        return {text, 2, true};
    if (text.endsWith(u'h'))
        return {text, 16, true};
    if (Matches(text, "^[01x]+$") && text.size() > decimalDigits)
        return {text + u'b', 2, text.size() == bitCount};
    if (text.size() == bitCount / 4 && Matches(text, "^[0-9a-fx]*[a-f][0-9a-fx]*$"))
        return {text + u'h', 16, true};
    return {text, 10, bitCount == 1 || (bitCount < 4 && Matches(text, "[2-9]"))};
}

QString WithoutLeadingZeros(QString text) {
    return text.remove(QRegularExpression("^0+"));
}

/// A text fits its field when it reads back as it was typed.
bool FitsField(const Reading& reading, int bitCount) {
    if (bitCount == 1)
        return Matches(reading.text, "^[01x]");
    BitPattern pattern(bitCount);
    return TextToBits(pattern, reading.text) &&
           WithoutLeadingZeros(BitsToText(pattern, reading.radix).toLower()) == WithoutLeadingZeros(reading.text);
}

}  // namespace

cInputEdit::cInputEdit(QWidget* parent) : QLineEdit(parent) {}

QString cInputEdit::BitsToText(const BitPattern& pattern, int radix) {
    return ::BitsToText(pattern, radix);
}

bool cInputEdit::TextToBits(BitPattern& pattern, const QString& text) {
    return ::TextToBits(pattern, text);
}

void cInputEdit::SetBitField(int lastBit, int bitCount) {
    m_lastBit = lastBit;
    m_bitCount = bitCount;
}

void cInputEdit::on_TextChanged() {
    if (!hasFocus())
        return;

    const Reading reading = GuessRadix(text().toLower(), m_bitCount);
    if (reading.complete && reading.text.size() != text().size()) {
        const QSignalBlocker blocker(this);
        setText(reading.text);
    }

    const bool valid = FitsField(reading, m_bitCount);
    QPalette colors = palette();
    colors.setColor(QPalette::Text, valid ? Qt::black : Qt::red);
    setPalette(colors);

    if (valid && reading.complete)
        emit sig_MaxText();
    else
        emit sig_TextChanged();
}

void cInputEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
        m_enteredByUser = true;
        emit sig_SetFocus();
    }
}

void cInputEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (std::exchange(m_enteredByUser, false))
        emit sig_KillFocus();
}

#include "app/validation/pages/pattern_field.h"

#include <QEvent>

#include "common/pattern/bit_pattern_text.h"

namespace {

constexpr int kWidth = 130;

}  // namespace

PatternField::PatternField() {
    setAlignment(Qt::AlignCenter);
    setFixedWidth(kWidth);
}

void PatternField::SetPattern(const BitPattern& pattern) {
    m_bitCount = pattern.length;
    // A watched edit would keep its old width.
    m_checker.RemoveEdit(this);
    setText(BitsToText(pattern, 16));
    m_checker.AddEdit(this, m_bitCount);
}

void PatternField::SetBitCount(int bitCount) {
    m_bitCount = bitCount;
    m_checker.RemoveEdit(this);
    m_checker.AddEdit(this, m_bitCount);
}

BitPattern PatternField::Pattern() const {
    return ParseExactPattern(text(), m_bitCount).value_or(BitPattern(m_bitCount));
}

bool PatternField::IsInvalid() const {
    return isEnabled() && !isHidden() && !EditValueRule{m_bitCount}.IsValid(text());
}

void PatternField::Bind(FieldSet& fields, ModelValue<BitPattern> value, FieldOptions options) {
    fields.Add<BitPattern>({[this](const BitPattern& pattern) { SetPattern(pattern); }, [this] { return Pattern(); },
                            [this] { return IsInvalid(); }},
                           std::move(value), options);
    connect(this, &QLineEdit::textChanged, &fields, &FieldSet::sig_Edited);
}

void PatternField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        m_checker.CheckAll();
    }
}

#pragma once

#include <QLineEdit>

#include "app/validation/pages/field_set.h"
#include "common/pattern/bit_pattern.h"
#include "common/widgets/edit_value_checker.h"

/// Edits a pattern of two or more bits, as wide as the one last shown. A text that does not fit is red.
class PatternField : public QLineEdit {
public:
    PatternField();

    void SetPattern(const BitPattern& pattern);
    /// Judges and reads the text as a pattern of that width from now on, without changing it.
    void SetBitCount(int bitCount);
    /// All don't care for an empty or invalid text.
    BitPattern Pattern() const;
    /// Never while it is disabled or hidden.
    bool IsInvalid() const;

    void Bind(FieldSet& fields, ModelValue<BitPattern> value, FieldOptions options = {});

protected:
    void changeEvent(QEvent* event) override;

private:
    cEditValueChecker m_checker;
    int m_bitCount = 0;
};

#pragma once

#include <vector>

#include <QList>

#include "common/validation/limits/limit_text.h"

/// The tables that a bus's test items fall into. The numbers are stored; a bus may have more.
namespace EvGroup {
enum : int { Frequency, Timing, Voltage };
}

/// The stored limits of one test item, in the unit of its kind.
struct EvLimit {
    bool operator==(const EvLimit&) const = default;

    bool enabled = false;
    bool hasMin = false;
    bool hasMax = false;
    int64_t min = 0;
    int64_t max = 0;
};

/// One test item as a bus's standard gives it for one speed mode.
struct EVSpecRow {
    EvLimit ToLimit() const;
    void SetTexts(const QString& minimum, const QString& maximum);

    bool enabled = true;  ///< tested by default
    QString symbol;       ///< with <sub> tags
    QString description;
    QString minText = kNoLimitText;
    QString maxText = kNoLimitText;
    EVValueKind valueKind = EVValueKind::Time;
    bool minEditable = true;
    bool maxEditable = true;
    bool listed = true;  ///< the limit page shows it
};

/// The rows of one speed mode, by `EvGroup`.
using EvSpecRows = std::vector<QList<EVSpecRow>>;

/// Where the descriptions of the test items are translated. They stay English in the rows, which the analysers and
/// the files share; only what is shown to the user is translated.
inline constexpr char kEvItemContext[] = "EvTestItem";

/// A description, or a note about an item, in the user's language. The tables mark their texts for translation; the
/// edits that a bus makes to them (the line names of I2C's High Speed Mode, the label of its targets) are undone for
/// the look-up and made again in the translation.
QString ShownDescription(const QString& description);

/// A row from its compact form, in which the two limits are one text: "4.7 us..X".
EVSpecRow MakeSpecRow(EVValueKind kind, const QString& symbol, const QString& description, const QString& range);

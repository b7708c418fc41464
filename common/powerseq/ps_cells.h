#pragma once

#include <QVariant>

// What the cells of a `PS_SECTION` hold.

/// Channel codes: below 4096 a logic channel, from here on an analog one.
constexpr int kPsFirstAnalogChannel = 8192;
constexpr int kPsNoChannel = -1;

enum class PsCondition { Low, High, Any, Rising, Falling, Changing, AnalogRising, AnalogFalling };

enum class PsRuleCode : qint32 {
    None = -1,
    Default = 0,   ///< fixed fractions of the signal's span
    Fraction = 1,  ///< of the span, from the low level
    Millivolts = 2,
};

/// Where the edge of a channel is taken.
struct PsRule {
    /// Twelve little-endian bytes: the code, then the value.
    QVariant ToCell() const;
    /// No rule for a cell that is too short.
    static PsRule FromCell(const QVariant& cell);

    PsRuleCode code = PsRuleCode::None;
    double value = 0;
};

// The columns of the sections that have more than one.

namespace PsChannelColumn {
enum { Channel, Label, Mode, FirstVoltage, SecondVoltage };
}

namespace PsAnalogColumn {
enum { Channel, Label, MillivoltsPerDiv, OffsetDivs, ProbeRatio, Bandwidth, Coupling };
}

namespace PsTriggerColumn {
enum { SourceLabel, Condition, Mode, LevelUv };
}

namespace PsTimingColumn {
enum { Name, Description, LabelA, LabelB, Type, Minimum, Maximum, RuleA, RuleB, PassCountA, PassCountB };
}

/// A definition's texts are the file's bytes as Latin-1 characters. This is such a text as it is shown:
/// read as UTF-8 where it is that, so that files of either encoding show what their author typed.
QString PsDecodeText(const QString& text);

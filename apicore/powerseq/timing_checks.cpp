#include "apicore/powerseq/timing_checks.h"

#include <cmath>

#include "apicore/base/value_texts.h"
#include "apicore/powerseq/la_meas_thread.h"
#include "apicore/powerseq/level_trace.h"
#include "common/powerseq/ps_measurement_types.h"
#include "common/wave/wave_factory.h"

namespace {

constexpr int64_t kStableTimePs = 10'000;

PS_SECTION LastSection(const PsSectionList& sections, PsSectionId id) {
    const auto found =
        std::find_if(sections.rbegin(), sections.rend(), [id](const PS_SECTION& s) { return s.sectionId == id; });
    return found != sections.rend() ? *found : PS_SECTION();
}

qint32 CursorLetter(const PsSectionList& sections, PsSectionId id) {
    const qint32 code = LastSection(sections, id).Cell(0, 0).toChar().unicode();
    return code <= UINT8_MAX ? code : 0;
}

/// Only channels that are on count: one that is off may still carry the label from an earlier definition.
qint32 ChannelCodeOf(const QString& label, const CtrlPanelParam& panel) {
    for (int channel = 0; channel < panel.channelCount && !label.isEmpty(); ++channel) {
        if (panel.IsChannelOn(channel) && panel.ChannelLabel(channel) == label) {
            return kPsFirstAnalogChannel + channel;
        }
    }
    return kPsNoChannel;
}

PsLimit ReadLimit(const QVariant& cell, PsUnit unit) {
    const double value = cell.toDouble();
    if (!cell.isValid()) {
        return {0, false, kNoValueText};
    }
    switch (unit) {
    case PsUnit::Picoseconds: return {value, true, FormatMeasTime(value)};
    case PsUnit::Microvolts: return {value, true, FormatLevelVoltage(value)};
    case PsUnit::MillivoltsPerMicrosecond: return {value, true, FormatSlewRate(value)};
    case PsUnit::Count: break;
    }
    return {value, true, QString::number(std::trunc(value), 'f', 0)};
}

PsItemSide ReadSide(const QString& label, const QVariant& ruleCell, const QVariant& passCount,
                    const CtrlPanelParam& panel) {
    const PsRule rule = PsRule::FromCell(ruleCell);
    return {.label = label,
            .ruleCode = rule.code,
            .ruleValue = rule.value,
            .passCount = passCount.toInt(),
            .channelCode = ChannelCodeOf(label, panel)};
}

QList<PS_TIMING_ITEM> ReadChecks(const PsSectionList& sections, const CtrlPanelParam& panel) {
    using namespace PsTimingColumn;
    const PS_SECTION checks = LastSection(sections, PsSectionId::TimingCheck);
    QList<PS_TIMING_ITEM> items;
    for (int row = 0; row < checks.RowCount(); ++row) {
        const auto cell = [&](int column) { return checks.Cell(row, column); };
        const auto text = [&](int column) { return PsDecodeText(cell(column).toString()); };
        const uint typeNumber = cell(Type).toUInt();
        if (typeNumber >= PsMeasurementTypes().size()) {
            break;
        }
        const PsMeasurementType& type = PsMeasurementTypes()[typeNumber];
        items.append({.specName = text(Name),
                      .description = text(Description),
                      .measurementId = kFirstPsMeasurementId + static_cast<int>(typeNumber),
                      .a = ReadSide(text(LabelA), cell(RuleA), cell(PassCountA), panel),
                      .b = ReadSide(type.usesChannelB ? text(LabelB) : QString(), cell(RuleB), cell(PassCountB), panel),
                      .minimum = ReadLimit(cell(Minimum), type.unit),
                      .maximum = ReadLimit(cell(Maximum), type.unit),
                      .rangeStart = CursorLetter(sections, PsSectionId::RangeStart),
                      .rangeEnd = CursorLetter(sections, PsSectionId::RangeEnd)});
    }
    return items;
}

MeasSide Request(const PsItemSide& side) {
    return {.channel = side.channelCode,
            .ruleCode = side.ruleCode == PsRuleCode::None ? PsRuleCode::Default : side.ruleCode,
            .ruleLevel1 = side.ruleValue,
            .ruleLevel2 = side.ruleValue,
            .passCount = side.passCount};
}

void TakeResult(PsItemSide& side, const MeasSide& result) {
    side.ruleText = result.levelText;
    side.marker = result.time;
    side.markerLevelUv = result.levelUv;
    side.channelCode = result.channel;
}

void Judge(PS_TIMING_ITEM& item, const LA_RUNTIME_MEAS_VAR& record, const WAVE_DATA& frame) {
    item.valid = record.found;
    item.value = record.value;
    item.valueText = record.resultText;
    // A value on a limit fails.
    item.failed = (item.minimum.present && !(item.value > item.minimum.value)) ||
                  (item.maximum.present && !(item.value < item.maximum.value));
    TakeResult(item.a, record.a);
    TakeResult(item.b, record.b);
    if (!item.valid && record.a.IsAnalog()) {
        // Reports then show the middle half of the record.
        const int count = CreateWave(frame, record.a.channel - kPsFirstAnalogChannel)->GetCount();
        item.a.marker = count / 4;
        item.b.marker = count / 4 + count / 2;
    }
}

}  // namespace

QList<PS_TIMING_ITEM> RunTimingChecks(const PsSectionList& sections, const WAVE_DATA& frame,
                                      const CtrlPanelParam& panel) {
    QList<PS_TIMING_ITEM> items = ReadChecks(sections, panel);
    std::vector<LA_RUNTIME_MEAS_VAR> records;
    for (const PS_TIMING_ITEM& item : qAsConst(items)) {
        records.push_back({.a = Request(item.a),
                           .b = Request(item.b),
                           .measurementId = item.measurementId,
                           .itemIndex = static_cast<int>(records.size())});
    }

    LaMeasThread engine;
    engine.SetFrame(frame);
    engine.SetItems(records);
    engine.SetStableTime(kStableTimePs);
    engine.run();

    for (const LA_RUNTIME_MEAS_VAR& record : records) {
        Judge(items[record.itemIndex], record, frame);
    }
    return items;
}

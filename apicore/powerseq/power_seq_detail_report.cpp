#include "apicore/powerseq/power_seq_detail_report.h"

#include <QColor>
#include <QCoreApplication>
#include <QFontMetrics>

#include "apicore/base/value_texts.h"
#include "apicore/powerseq/level_trace.h"
#include "apicore/powerseq/runtime_meas_var.h"
#include "common/powerseq/ps_measurement_types.h"

namespace {

using Report = PowerSeqDetailReport;
constexpr const char* kHeaders[Report::kColumnCount] = {
    QT_TRANSLATE_NOOP("QAbstractTableModel", "Timing Spec."),
    QT_TRANSLATE_NOOP("QAbstractTableModel", "Description"),
    QT_TRANSLATE_NOOP("QAbstractTableModel", "Label Name A"),
    QT_TRANSLATE_NOOP("QAbstractTableModel", "Label Name B"),
    QT_TRANSLATE_NOOP("QAbstractTableModel", "Type"),
    QT_TRANSLATE_NOOP("QAbstractTableModel", "Min. Limit"),
    QT_TRANSLATE_NOOP("QAbstractTableModel", "Max. Limit"),
    QT_TRANSLATE_NOOP("QAbstractTableModel", "Value"),
    QT_TRANSLATE_NOOP("QAbstractTableModel", "Pass/Fail"),
    QT_TRANSLATE_NOOP("QAbstractTableModel", "Label A Rule"),
    QT_TRANSLATE_NOOP("QAbstractTableModel", "Label B Rule"),
    QT_TRANSLATE_NOOP("QAbstractTableModel", "Label A Pass Count"),
    QT_TRANSLATE_NOOP("QAbstractTableModel", "Label B Pass Count"),
    QT_TRANSLATE_NOOP("QAbstractTableModel", "Waveform Index"),
};

QString RuleText(const PsItemSide& side, bool measured) {
    if (side.ruleCode == PsRuleCode::None) {
        return kNoValueText;
    }
    if (side.ruleCode >= PsRuleCode::Millivolts) {
        return FormatLevelVoltage(side.ruleValue * 1000);
    }
    return FormatPercent(side.ruleValue) + (measured ? " (" + side.ruleText + ')' : QString());
}

QString PassCountText(const PsItemSide& side) {
    return side.passCount == 0
               ? kNoValueText
               : QString::number(side.passCount) + ' ' + QCoreApplication::translate("PowerSeqDetailReport", "time(s)");
}

QVariant VerdictText(const PS_TIMING_ITEM& item) {
    if (!item.IsJudged()) {
        return item.valid ? kNoValueText : QVariant();
    }
    return item.failed ? QCoreApplication::translate("PowerSeqDetailReport", "Fail")
                       : QCoreApplication::translate("PowerSeqDetailReport", "Pass");
}

bool IsGreyed(const PS_TIMING_ITEM& item, int column) {
    if (!item.valid) {
        return column >= Report::kValue;
    }
    switch (column) {
    case Report::kRuleA: return item.a.ruleCode == PsRuleCode::None;
    case Report::kRuleB: return item.b.ruleCode == PsRuleCode::None;
    case Report::kPassCountA: return item.a.passCount == 0;
    case Report::kPassCountB: return item.b.passCount == 0;
    default: return false;
    }
}

QVariant ChannelIndex(const PS_TIMING_ITEM& item, int column) {
    if (column != Report::kLabelA && column != Report::kLabelB) {
        return {};
    }
    const PsItemSide& side = column == Report::kLabelA ? item.a : item.b;
    return side.label.isEmpty() || side.channelCode < kPsFirstAnalogChannel ? -1
                                                                            : side.channelCode - kPsFirstAnalogChannel;
}

}  // namespace

QVariant PowerSeqDetailReport::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_items.size() ||
        FindPsMeasurementType(m_items[index.row()].measurementId) == nullptr) {
        return {};
    }
    const PS_TIMING_ITEM& item = m_items[index.row()];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return Text(item, column);
    case Qt::BackgroundRole:
        return column == kVerdict && item.IsJudged() ? QColor(item.failed ? Qt::red : Qt::green) : QVariant();
    case Qt::ForegroundRole: return QColor(IsGreyed(item, column) ? Qt::gray : Qt::black);
    case Qt::SizeHintRole: return SizeHint(item, column);
    case Qt::UserRole: return ChannelIndex(item, column);
    default: return {};
    }
}

QVariant PowerSeqDetailReport::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool known =
        orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumnCount;
    return known ? tr(kHeaders[section]) : QVariant();
}

QVariant PowerSeqDetailReport::Text(const PS_TIMING_ITEM& item, int column) const {
    switch (column) {
    case kSpecName: return item.specName;
    case kDescription: return item.description;
    case kLabelA: return item.a.label;
    case kLabelB: return item.b.label;
    case kType: return tr(FindPsMeasurementType(item.measurementId)->text);
    case kMinimum: return item.minimum.text;
    case kMaximum: return item.maximum.text;
    case kValue: return item.valid ? item.valueText : kNoValueText;
    case kVerdict: return VerdictText(item);
    case kRuleA: return RuleText(item.a, item.valid);
    case kRuleB: return RuleText(item.b, item.valid);
    case kPassCountA: return PassCountText(item.a);
    case kPassCountB: return PassCountText(item.b);
    case kAcquisition: return QString::number(m_acquisition + 1);
    default: return {};
    }
}

QSize PowerSeqDetailReport::SizeHint(const PS_TIMING_ITEM& item, int column) const {
    constexpr int kMargin = 20;
    const QFontMetrics metrics(QFont(QStringLiteral("Courier"), 10));
    const auto width = [&](const QVariant& text) { return metrics.horizontalAdvance(text.toString()); };
    return {std::max(width(Text(item, column)), width(headerData(column, Qt::Horizontal))) + kMargin, 0};
}

#include "common/powerseq/ps_apply.h"

#include <cmath>

#include <QSet>

#include "common/powerseq/ps_cells.h"
#include "common/trigger/plain_triggers.h"

namespace {

constexpr qint64 kPointsPerLengthUnit = 1 << 20;
constexpr int kCentrePercent = 50;
constexpr qint64 kPlainChannelVoltDivUv = 1'000'000;
constexpr double kFirstPlainChannelOffsetDivs = -3.0;
constexpr double kPlainChannelSpacingDivs = 0.2;

/// Rounds a cell, keeping even an absurd one in a range that can be computed with.
qint64 Whole(const QVariant& cell, double factor = 1) {
    constexpr double kLargest = 1e12;
    return std::llround(std::fmax(std::fmin(cell.toDouble() * factor, kLargest), -kLargest));
}

struct EdgeTrigger {
    int channel;
    TrigSlope slope;
    qint64 levelUv;
};

/// Applies one definition to a copy of the settings.
class Applier {
public:
    explicit Applier(const CtrlPanelParam& panel) : m_panel(panel) {}

    /// The section at fault, if any.
    std::optional<PsSectionId> Apply(const PsSectionList& sections) {
        for (const PS_SECTION& section : sections) {
            if (section.RowCount() == 0 || !TakeSection(section)) {
                return section.sectionId;
            }
        }
        // The allowed rates and lengths depend on the channels that are on.
        SwitchChannels();
        if (!m_panel.sampleRateTable.contains(m_panel.sampleRate)) {
            return PsSectionId::SampleRate;
        }
        const QList<qint64> lengths = m_panel.RecordLengthTable();
        if (m_panel.recordLength <= 0 || lengths.isEmpty() || m_panel.recordLength > lengths.last()) {
            return PsSectionId::RecordLength;
        }
        if (m_triggerSection && !ResolveTrigger(*m_triggerSection)) {
            return PsSectionId::Trigger;
        }
        if (m_positionPercent < 0 || m_positionPercent > 100) {
            return PsSectionId::TriggerPosition;
        }
        SetTimeBase();
        m_panel.apiModeSelector = ApiMode::PowerSequence;
        return std::nullopt;
    }

    /// The trigger object is shared with the caller's record, so it is written only now.
    void CommitTo(CtrlPanelParam& panel) const {
        panel = m_panel;
        if (!m_trigger || panel.trigParamList.isEmpty()) {
            return;
        }
        panel.trigType = TrigType::Edge;
        if (auto* edge = TrigCast<TrigParam_Edge>(panel.CurrentTrigParam())) {
            edge->SetSource(0, m_trigger->channel);
            edge->SetLevel(0, m_trigger->levelUv);
            edge->slope = m_trigger->slope;
        }
    }

private:
    bool TakeSection(const PS_SECTION& section) {
        switch (section.sectionId) {
        case PsSectionId::SampleRate:
        case PsSectionId::AnalogSampleRate:
        case PsSectionId::DigitalSampleRate: m_panel.sampleRate = Whole(section.Cell(0, 0)); return true;
        case PsSectionId::RecordLength:
            m_panel.recordLength = Whole(section.Cell(0, 0)) * kPointsPerLengthUnit;
            return true;
        case PsSectionId::TriggerPosition: m_positionPercent = Whole(section.Cell(0, 0), 100); return true;
        case PsSectionId::Trigger: m_triggerSection = section; return true;
        case PsSectionId::Channel: return TakeRows(section, &Applier::TakeChannelRow);
        case PsSectionId::AnalogChannel: return TakeRows(section, &Applier::TakeAnalogRow);
        default: return true;
        }
    }

    bool TakeRows(const PS_SECTION& section, bool (Applier::*takeRow)(const PS_SECTION&, int)) {
        for (int row = 0; row < section.RowCount(); ++row) {
            if (!(this->*takeRow)(section, row)) {
                return false;
            }
        }
        return true;
    }

    /// Gives the row's channel its label and returns it; nothing when there is no such channel or the label is too
    /// long.
    std::optional<int> UseChannel(const PS_SECTION& section, int row) {
        const qint64 channel = Whole(section.Cell(row, PsChannelColumn::Channel)) - kPsFirstAnalogChannel;
        const QString text = section.Cell(row, PsChannelColumn::Label).toString();
        const QString label = PsDecodeText(text);
        if (channel < 0 || channel >= m_panel.channelCount || label.toUtf8().size() >= kChannelLabelBytes) {
            return std::nullopt;
        }
        const int index = static_cast<int>(channel);
        m_panel.SetChannelLabel(index, label);
        m_channelOfLabel.insert(text, m_channelOfLabel.value(text, index));
        m_usedChannels.insert(index);
        return index;
    }

    bool TakeChannelRow(const PS_SECTION& section, int row) {
        if (section.Cell(row, PsChannelColumn::Channel).toInt() < kPsFirstAnalogChannel) {
            return true;
        }
        const auto channel = UseChannel(section, row);
        if (channel) {
            m_panel.vertOffset[*channel] = kFirstPlainChannelOffsetDivs + kPlainChannelSpacingDivs * *channel;
            m_panel.voltDiv[*channel] = kPlainChannelVoltDivUv;
        }
        return channel.has_value();
    }

    bool TakeAnalogRow(const PS_SECTION& section, int row) {
        const auto cell = [&](int column) { return section.Cell(row, column); };
        const auto channel = UseChannel(section, row);
        if (!channel || !cell(PsAnalogColumn::Coupling).isValid()) {
            return false;
        }
        if (const QVariant scale = cell(PsAnalogColumn::MillivoltsPerDiv); scale.isValid()) {
            m_panel.voltDiv[*channel] = Whole(scale, 1000);
        }
        if (const QVariant ratio = cell(PsAnalogColumn::ProbeRatio); ratio.isValid()) {
            m_panel.probeRatio[*channel] = ratio.toDouble();
        }
        m_panel.vertOffset[*channel] = cell(PsAnalogColumn::OffsetDivs).toDouble();
        m_panel.channelWord[*channel] = (cell(PsAnalogColumn::Bandwidth).toInt() & ChannelBit::kBandwidthMask) |
                                        (cell(PsAnalogColumn::Coupling).toBool() << ChannelBit::kCouplingShift);
        // The instrument has no range for a scale between its steps and would keep another one unnoticed.
        return IsProbeRatio(m_panel.probeRatio[*channel]) && m_panel.VoltDivIndex(*channel) >= 0;
    }

    void SwitchChannels() {
        for (int channel = 0; channel < m_panel.channelCount; ++channel) {
            const bool used = m_usedChannels.contains(channel);
            m_panel.channelWord[channel] &= ~(ChannelBit::kOff | ChannelBit::kSinX);
            m_panel.channelWord[channel] |= used ? 0 : ChannelBit::kOff;
            m_panel.channelVisible[channel] = used ? 1 : 0;
        }
        m_panel.UpdateRateTables();
    }

    bool ResolveTrigger(const PS_SECTION& section) {
        const int channel = m_channelOfLabel.value(section.Cell(0, PsTriggerColumn::SourceLabel).toString(), -1);
        const auto condition = static_cast<PsCondition>(section.Cell(0, PsTriggerColumn::Condition).toInt());
        if (channel < 0 || (condition != PsCondition::AnalogRising && condition != PsCondition::AnalogFalling)) {
            return false;
        }
        m_trigger = {channel, condition == PsCondition::AnalogRising ? TrigSlope::Rising : TrigSlope::Falling,
                     Whole(section.Cell(0, PsTriggerColumn::LevelUv))};
        return true;
    }

    void SetTimeBase() {
        constexpr long double kLongestPs = 1e18L;
        const qint64 rate = m_panel.sampleRate;
        const long double recordPs = std::min(std::floor(1e12L / rate) * m_panel.recordLength, kLongestPs);
        m_panel.horzPosition = static_cast<qint64>(recordPs * (m_positionPercent - kCentrePercent) / 100);
        m_panel.SetTimeDivAtLeast(static_cast<qint64>(recordPs / kHorzDivisions));
        m_panel.sampleRate = rate;
    }

    CtrlPanelParam m_panel;
    QSet<int> m_usedChannels;
    QHash<QString, int> m_channelOfLabel;
    std::optional<PS_SECTION> m_triggerSection;
    std::optional<EdgeTrigger> m_trigger;
    qint64 m_positionPercent = kCentrePercent;
};

}  // namespace

bool ApplyPowerSeqSettings(PS_PARSE_RESULT& result, const PsSectionList& sections, CtrlPanelParam& panel) {
    Applier applier(panel);
    const auto fault = applier.Apply(sections);
    result.errorCode = fault.value_or(PsSectionId{});
    if (!fault) {
        applier.CommitTo(panel);
    }
    return !fault;
}

#include "app/files/settings_report.h"

#include <algorithm>

#include <QDateTime>
#include <QLocale>

#include "app/files/report_words.h"
#include "app/files/trigger_report.h"

namespace {

constexpr int kSettingsColumns = 4;

QString ChannelText(int channel) {
    return QString("CH %1").arg(qint64{channel} + 1);
}

/// `unit` follows the SI prefix.
QString CountText(qint64 count, const char* unit) {
    return FormatSiValue(static_cast<double>(count), kNoPrefix, kReportDecimals, true) + unit;
}

QString OffsetText(double divisions, qint64 voltDivUv) {
    return LevelText(std::trunc(divisions * static_cast<double>(voltDivUv)));
}

ReportBlock HorizontalBlock(const CtrlPanelParam& panel) {
    return {"Horizontal Settings",
            {"Sample Rate", "Time Division", "Horizontal Position", "Record Length"},
            {CountText(panel.sampleRate, "S/s"), FormatTime(panel.timeDiv, kReportDecimals, true),
             FormatTime(panel.horzPosition, kReportDecimals, false), CountText(panel.recordLength, "S")},
            kSettingsColumns};
}

ReportBlock AcquireBlock(const CtrlPanelParam& panel) {
    constexpr int kModeShift = 8;
    static constexpr const char* kModes[] = {"",
                                             QT_TRANSLATE_NOOP("WfmSubWnd", "Sample"),
                                             QT_TRANSLATE_NOOP("WfmSubWnd", "Average"),
                                             QT_TRANSLATE_NOOP("WfmSubWnd", "Envelope"),
                                             QT_TRANSLATE_NOOP("WfmSubWnd", "Peak Detect"),
                                             QT_TRANSLATE_NOOP("WfmSubWnd", "High Resolution")};
    ReportBlock block{.title = "Acquire Settings", .columns = kSettingsColumns};
    AddField(block, "Mode", NameOf(kModes, static_cast<int>(panel.acqMode) >> kModeShift));
    if (panel.acqMode == AcqMode::Average)
        AddField(block, ReportWords::tr("Samples"), QString::number(panel.averageCount));
    if (panel.acqMode == AcqMode::HighResolution)
        AddField(block, ReportWords::tr("Enhanced Bits"),
                 QString(panel.hiResBits >= 2 ? "%1 Bits" : "%1 Bit").arg(panel.hiResBits));
    AddField(block, "ADC Resolution", QString::number(panel.adcBits));
    return block;
}

ReportBlock TableBlock(const QString& title, const QStringList& names, const QStringList& values = {}) {
    return {title, names, values, names.size()};
}

ReportBlock ChannelBlock(const CtrlPanelParam& panel) {
    static constexpr const char* kCouplings[] = {QT_TRANSLATE_NOOP("WfmSubWnd", "DC"),
                                                 QT_TRANSLATE_NOOP("WfmSubWnd", "AC")};
    static constexpr const char* kBandwidths[] = {QT_TRANSLATE_NOOP("WfmSubWnd", "Full BW"),
                                                  QT_TRANSLATE_NOOP("WfmSubWnd", "100 MHz"),
                                                  QT_TRANSLATE_NOOP("WfmSubWnd", "20 MHz")};
    ReportBlock block =
        TableBlock("Channel Settings", {"Channel", "Volt/Div", "Probe", "Coupling", "BW Limit", "Offset"});
    for (int channel = 0; channel < panel.channelCount; ++channel) {
        if (!panel.IsChannelOn(channel))
            continue;
        const QString label = panel.ChannelLabel(channel);
        block.values
            << (label.isEmpty() ? ChannelText(channel) : label) << LevelText(panel.voltDiv[channel])
            << QString(panel.IsCurrentProbe(channel) ? "Current (x%1)" : "Voltage (x%1)").arg(panel.probeRatio[channel])
            << NameOf(kCouplings, panel.Coupling(channel)) << NameOf(kBandwidths, panel.Bandwidth(channel))
            << OffsetText(panel.vertOffset[channel], panel.voltDiv[channel]);
    }
    return block;
}

ReportBlock MathBlock(const _MATH_SETTINGS& settings) {
    ReportBlock block = TableBlock("Math Settings", {"Source 1", "Source 2", "Type", "Volt/Div", "Offset"});
    for (const _OneMathSettings& math : settings.items) {
        const MathOperator* operation = FindMathOperator(math.mathType);
        if (math.enabled)
            block.values << ChannelText(math.source1) << (math.source2 < 0 ? kNoValueText : ChannelText(math.source2))
                         << (operation ? operation->name : "") << LevelText(math.voltDiv)
                         << OffsetText(math.offset, math.voltDiv);
    }
    return block;
}

ReportBlock FftBlock(const _FFT_SETTINGS& settings) {
    const auto frequency = [](qint64 millihertz) { return FormatFrequency(millihertz / 1e3, kReportDecimals, 0); };
    ReportBlock block = TableBlock("FFT Settings", {"Source", "Start Frequency", "End Frequency"});
    for (const _OneFFTSettings& fft : settings.items) {
        if (fft.enabled)
            block.values << ChannelText(fft.source) << frequency(fft.startFreq) << frequency(fft.endFreq);
    }
    return block;
}

ReportBlock DecodeBlock(const DecodeTable& decode) {
    ReportBlock block =
        TableBlock(QString("Decode (%1)").arg(decode.reportName), decode.table.header, decode.table.cells);
    while (block.values.size() < block.columns)
        block.values.append(QString());
    for (QString& value : block.values) {
        if (value.trimmed().isEmpty())
            value = kNoValueText;
    }
    return block;
}

}  // namespace

void SetReportHeader(REPORT_SECTION& section, qint64 frameTimeMs, const QString& language) {
    const QLocale locale = language == "zh_tw"   ? QLocale(QLocale::Chinese, QLocale::Taiwan)
                           : language == "zh_cn" ? QLocale(QLocale::Chinese, QLocale::China)
                                                 : QLocale(QLocale::English);
    const QDateTime taken =
        frameTimeMs != 0 ? QDateTime::fromMSecsSinceEpoch(frameTimeMs) : QDateTime::currentDateTime();
    section.title = "OSQ Report";
    section.version = OSQ_VERSION;
    section.date = locale.toString(taken.date(), "MMM dd, yyyy");
}

void AddSettingsBlocks(REPORT_SECTION& section, const CtrlPanelParam& scope, const CtrlPanelParam& active,
                       const std::optional<TextTable>& measurements, const QList<DecodeTable>& decodes) {
    for (const ReportBlock& block :
         {HorizontalBlock(scope), AcquireBlock(scope), TriggerBlock(scope), ChannelBlock(scope)})
        section.Add(block);
    for (const ReportBlock& block : {MathBlock(active.mathSettings), FftBlock(active.fftSettings)})
        section.Add(block, !block.values.isEmpty());
    section.Add(measurements ? TableBlock("Measurement", measurements->header, measurements->cells) : ReportBlock(),
                measurements.has_value());
    for (const DecodeTable& decode : decodes) {
        if (std::ranges::count(active.decodeList, decode.reportName, &_BUS_DECODE_CFG::ReportName) > 0)
            section.Add(DecodeBlock(decode));
    }
}

#include "app/files/data_export.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include <QCoreApplication>
#include <QRegularExpression>

#include "common/io/safe_file.h"
#include "common/text/unit_scale.h"
#include "common/wave/wave_factory.h"

namespace {

/// Microvolts, by ExportVoltUnit; the factor is what a value is multiplied by.
constexpr UnitScale kVoltUnits[] = {{"uV", 1}, {"mV", 1e-3}, {"V", 1e-6}, {"kV", 1e-9}};
constexpr int kTimeDigits = 12;
constexpr int kValueDigits = 9;
/// Room for a number with its unit and separator.
constexpr int kCellBytes = 32;
/// Rows that are formatted between two writes, and between two looks at the cancel flag.
constexpr qint64 kBlockRows = 8192;

/// As "%.*g" in the C locale, followed by `suffix`. Returns the end.
char* PutNumber(char* out, double value, int digits, std::string_view suffix) {
    out = std::to_chars(out, out + kCellBytes, value, std::chars_format::general, digits).ptr;
    return std::ranges::copy(suffix, out).out;
}

/// The first channel that the frame has samples of: its time axis is the export's.
int ReferenceChannel(const WAVE_DATA& frame) {
    const auto found = std::ranges::find_if(frame.chDataType, [](int type) { return type > 0; });
    return found == frame.chDataType.end() ? 0 : static_cast<int>(found - frame.chDataType.begin());
}

class TimeColumn {
public:
    TimeColumn(const WAVE_DATA& frame, int channel, const SAVEAS_SETTING& setting, bool withUnit)
        : m_axis(CreateWave(frame, channel)->Axis()),
          m_crossingPs(static_cast<double>(frame.trigFine[kTrigFineCrossingPs])),
          m_psPerUnit(kTimeUnits[setting.nTimeUnit].factor),
          m_suffix(withUnit ? kTimeUnits[setting.nTimeUnit].unit : "") {}

    char* Put(char* out, qint64 index) const {
        return PutNumber(out, (m_axis.IndexToTime(index) - m_crossingPs) / m_psPerUnit, kTimeDigits, m_suffix);
    }

private:
    TimeAxis m_axis;
    double m_crossingPs;
    double m_psPerUnit;
    std::string_view m_suffix;
};

/// A channel has at most 65536 different codes, so each is formatted once and then only copied.
class ValueColumn {
public:
    ValueColumn(const WAVE_DATA& frame, int channel, const SAVEAS_SETTING& setting, bool withUnit)
        : m_wave(CreateWave(frame, channel)), m_suffix(withUnit ? kVoltUnits[setting.nVoltUnit].unit : "") {
        const CH_SCALE scale = frame.chScale.value(channel);
        const double perMicrovolt = kVoltUnits[setting.nVoltUnit].factor;
        m_gain = scale.probeRatio * scale.gain * 1e6 * perMicrovolt;
        m_offset = (scale.gain * scale.zero - scale.offset) * scale.probeRatio * 1e6 * perMicrovolt;
    }

    void Load(SampleRun block) { m_wave->Read(block.first, std::span(m_codes).first(block.count)); }

    /// `row` counts from the start of the loaded block. It may write to all of the next kCellBytes.
    char* Put(char* out, qint64 row) {
        const int32_t code = m_codes[row];
        Text& text = m_texts[static_cast<uint16_t>(code)];
        if (text.length == 0)
            text.length = PutNumber(text.bytes, code * m_gain - m_offset, kValueDigits, m_suffix) - text.bytes;
        std::memcpy(out, text.bytes, sizeof text.bytes);
        return out + text.length;
    }

private:
    struct Text {
        char bytes[kCellBytes];
        uint8_t length;
    };

    std::unique_ptr<WaveBase> m_wave;
    std::string_view m_suffix;
    double m_gain;
    double m_offset;
    std::vector<int32_t> m_codes = std::vector<int32_t>(kBlockRows);
    std::vector<Text> m_texts = std::vector<Text>(UINT16_MAX + 1);
};

/// Quoted when it would otherwise be read as more than one cell.
QString HeaderCell(QString text, char separator) {
    const bool plain =
        std::ranges::none_of(text, [=](QChar c) { return c == separator || c == '"' || c == '\r' || c == '\n'; });
    return plain ? text : '"' + text.replace('"', "\"\"") + '"';
}

class DataWriter {
public:
    DataWriter(const SAVEAS_SETTING& setting, const WAVE_DATA& frame, const CtrlPanelParam& panel, TaskControl& control)
        : m_setting(setting), m_frame(frame), m_panel(panel), m_control(control), m_file(setting.strFilePath) {
        constexpr int kSelectable = 32;
        for (int channel = 0; channel < std::min(frame.chDataType.size(), kSelectable); ++channel) {
            if ((setting.nChSel >> channel & 1) && frame.chDataType[channel] != 0 && panel.IsChannelOn(channel))
                m_channels.append(channel);
        }
    }

    bool WriteTable(char separator) {
        if (m_setting.bIncHeader)
            m_file.Write(HeaderLine(separator).toUtf8());
        const TimeColumn time(m_frame, ReferenceChannel(m_frame), m_setting, m_setting.bUnitText);
        std::vector<ValueColumn> columns;
        for (const int channel : m_channels)
            columns.emplace_back(m_frame, channel, m_setting, m_setting.bUnitText);
        const bool separatorFirst = !m_channels.isEmpty() && FollowsSeparator(m_channels.first());

        m_rowsInAll = m_range.count;
        return WriteBlocks(m_channels.size() + 1, [&](char* out, SampleRun block) {
            for (ValueColumn& column : columns)
                column.Load(block);
            for (qint64 row = 0; row < block.count; ++row) {
                if (m_setting.bIncTimeCol)
                    out = time.Put(out, block.first + row);
                for (ValueColumn& column : columns) {
                    if (separatorFirst || &column != columns.data())
                        *out++ = separator;
                    out = column.Put(out, row);
                }
                *out++ = '\r';
                *out++ = '\n';
            }
            return out;
        });
    }

    bool WriteMatlab() {
        const bool withTime = m_setting.bIncTimeCol && !m_channels.isEmpty();
        m_rowsInAll = m_range.count * (m_channels.size() + withTime);
        QStringList names;
        if (withTime) {
            const TimeColumn time(m_frame, m_channels.first(), m_setting, false);
            names.append("Timestamp");
            if (!WriteVector(names.last(),
                             [&](char* out, SampleRun block, qint64 row) { return time.Put(out, block.first + row); }))
                return false;
        }
        return std::ranges::all_of(m_channels, [&](int channel) {
            ValueColumn column(m_frame, channel, m_setting, false);
            names.append(MatlabName(m_panel.ChannelLabel(channel), channel, names));
            return WriteVector(names.last(), [&](char* out, SampleRun block, qint64 row) {
                if (row == 0)
                    column.Load(block);
                return column.Put(out, row);
            });
        });
    }

    bool Commit() { return !m_control.cancel && m_file.Commit(); }

private:
    /// Without a time column the first channel's place stays, empty, in front of the others.
    bool FollowsSeparator(int channel) const { return m_setting.bIncTimeCol || channel != 0; }

    QString HeaderLine(char separator) const {
        QString line;
        if (m_setting.bIncTimeCol)
            line = QCoreApplication::translate("WfmSubWnd", "Timestamp (%1)").arg(kTimeUnits[m_setting.nTimeUnit].unit);
        for (const int channel : m_channels) {
            const QString label = m_panel.ChannelLabel(channel);
            const QString name = label.isEmpty() ? QString("Ch %1").arg(channel + 1) : label;
            if (FollowsSeparator(channel))
                line += separator;
            line += HeaderCell(name + " (" + kVoltUnits[m_setting.nVoltUnit].unit + ')', separator);
        }
        return line + "\r\n";
    }

    template <typename Put>
    bool WriteVector(const QString& name, Put put) {
        const auto format = [&](char* out, SampleRun block) {
            for (qint64 row = 0; row < block.count; ++row) {
                if (block.first + row != m_range.first)
                    *out++ = ',';
                out = put(out, block, row);
            }
            return out;
        };
        return m_file.Write(name.toUtf8() + "=[") && WriteBlocks(1, format) && m_file.Write("];\r\n");
    }

    /// Walks the range. `format(out, block)` writes a block's rows of up to `cells` numbers and returns their end.
    template <typename Format>
    bool WriteBlocks(int cells, Format format) {
        std::vector<char> buffer((kBlockRows + 1) * cells * kCellBytes);
        for (qint64 done = 0; done < m_range.count; done += kBlockRows) {
            const SampleRun block{m_range.first + done, std::min(kBlockRows, m_range.count - done)};
            if (m_control.cancel || !m_file.Write(buffer.data(), format(buffer.data(), block) - buffer.data()))
                return false;
            m_rowsDone += block.count;
            m_control.progress.percent = static_cast<double>(100 * m_rowsDone / m_rowsInAll);
        }
        return true;
    }

    const SAVEAS_SETTING& m_setting;
    const WAVE_DATA& m_frame;
    const CtrlPanelParam& m_panel;
    TaskControl& m_control;
    SafeFileWriter m_file;
    const SampleRun m_range = GetExportRange(m_frame, m_panel, m_setting.nRange);
    QList<int> m_channels;
    qint64 m_rowsInAll = 0;
    qint64 m_rowsDone = 0;
};

}  // namespace

SampleRun GetExportRange(const WAVE_DATA& frame, const CtrlPanelParam& panel, ExportRange range) {
    const std::unique_ptr<WaveBase> wave = CreateWave(frame, ReferenceChannel(frame));
    const qint64 count = wave->GetCount();
    if (count == 0 || range == ExportRange::Entire)
        return {0, count};
    if (range == ExportRange::Screen) {
        const auto edge = [&](int x) { return static_cast<qint64>(wave->PixelToIndex(panel, x, 0, 1)); };
        const qint64 first = std::max<qint64>(edge(0) - 1, 0);
        return {first, std::max<qint64>(std::min(edge(1) + 1, count - 1) - first, 0)};
    }
    const int group = panel.CurrentCursorGroup();
    if (!panel.HasTimeCursors(group))
        return {};
    const auto one = static_cast<qint64>(wave->Axis().CursorToIndex(panel.timeCursor1[group]));
    const auto other = static_cast<qint64>(wave->Axis().CursorToIndex(panel.timeCursor2[group]));
    return {std::min(one, other), std::abs(other - one)};
}

qint64 EstimateExportSize(const SAVEAS_SETTING& setting, qint64 samples, int channels) {
    constexpr int kTimeBytes = 9;
    constexpr int kNameBytes = 9;
    constexpr double kValueBytes = 9.5;
    if (InfoOf(setting.nFileSel).page != OptionsPage::Data || channels == 0)
        return 0;
    const int columns = channels + setting.bIncTimeCol;
    const qint64 numbers = samples * kTimeBytes * setting.bIncTimeCol +
                           static_cast<qint64>(kValueBytes * static_cast<double>(samples) * channels);
    if (setting.nFileSel == FileType::Matlab)
        return numbers + (samples + kNameBytes) * columns;
    return numbers + samples * (columns - 1 + 2 * channels);
}

bool ExportDataFile(const SAVEAS_SETTING& setting, const WAVE_DATA& frame, const CtrlPanelParam& panel,
                    TaskControl& control) {
    if (frame.chDataType.isEmpty())
        return false;
    DataWriter writer(setting, frame, panel, control);
    const bool written = setting.nFileSel == FileType::Matlab
                             ? writer.WriteMatlab()
                             : writer.WriteTable(setting.nFileSel == FileType::Text ? '\t' : ',');
    return written && writer.Commit();
}

bool WriteReportTabCsv(const QString& path, const TextTable& table, TaskControl& control) {
    SafeFileWriter file(path);
    QString line;
    for (const QString& text : table.header)
        line += HeaderCell(text, ',') + ',';
    file.Write(line.toUtf8() + '\n');
    for (int row = 0; row < table.Rows() && file.Ok() && !control.cancel; ++row) {
        line.clear();
        for (int column = 0; column < table.Columns(); ++column) {
            QString text = table.Cell(row, column).replace('"', "\"\"").replace(u'\u03BC', 'u');
            // Behind an equals sign the quotes no longer protect a separator.
            const bool separates = text.contains(',') || text.contains('\n') || text.contains('\r');
            line += (separates ? "\"" : "=\"") + text + "\",";
        }
        file.Write(line.toUtf8() + "\r\n");
        control.progress.percent = static_cast<double>(qint64{100} * row / table.Rows());
    }
    return !control.cancel && file.Commit();
}

QString MatlabName(const QString& label, int channel, const QStringList& taken) {
    static const QStringList kKeywords = {
        "break",  "case", "catch",     "classdef", "continue",   "else",   "elseif", "end",    "for", "function",
        "global", "if",   "otherwise", "parfor",   "persistent", "return", "spmd",   "switch", "try", "while"};
    static const QRegularExpression kForeign("[^A-Za-z0-9_]");
    const QString number = QString::number(channel + 1);
    QString name = label.isEmpty() ? number : QString(label).replace(kForeign, "_");
    if (!name.front().isLetter() || kKeywords.contains(name))
        name.prepend("Ch_");
    while (taken.contains(name))
        name += '_' + number;
    return name;
}

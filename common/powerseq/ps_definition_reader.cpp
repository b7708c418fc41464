#include "common/powerseq/ps_definition_reader.h"

#include <algorithm>
#include <vector>

#include <QFileInfo>

#include "common/io/safe_file.h"
#include "common/powerseq/ps_cells.h"
#include "common/powerseq/ps_fields.h"

namespace {

using namespace ps_field;

constexpr qint64 kMaxFileBytes = 9'999'999;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

struct SectionFormat {
    const char* name;
    PsSectionId id;
    std::vector<Cell (*)(const QString&)> columns;
};

const SectionFormat* FindSectionFormat(const QString& firstField) {
    using Id = PsSectionId;
    static const SectionFormat kFormats[] = {
        {"[SampleRate]", Id::SampleRate, {Hertz}},
        {"[AnalogSampleRate]", Id::AnalogSampleRate, {Hertz}},
        {"[DigitalSampleRate]", Id::DigitalSampleRate, {Hertz}},
        {"[ChannelNumber]", Id::ChannelNumber, {Integer}},
        {"[RecordLength]", Id::RecordLength, {RecordLength}},
        {"[Threshold]", Id::Threshold, {Microvolts}},
        {"[Channel]", Id::Channel, {Channel, Text}},
        {"[AnalogChannel]", Id::AnalogChannel, {AnalogChannel, Text, Millivolts, Number, Integer, Bandwidth, Coupling}},
        {"[Trigger]", Id::Trigger, {Text, Condition, Mode, Microvolts}},
        {"[TimingCheck]",
         Id::TimingCheck,
         {Text, Text, Text, Text, MeasurementType, Limit, Limit, Rule, Rule, Integer, Integer}},
        {"[TransitionalMode]", Id::TransitionalMode, {Integer}},
        {"[HWStrap]", Id::HwStrap, {Channel, Text, Text, Condition, Integer, Rule, Rule, Integer, Integer}},
        {"[UseSchmittCircuit]", Id::UseSchmittCircuit, {Integer}},
        {"[TriggerPosition]", Id::TriggerPosition, {Fraction}},
        {"[RangeStart]", Id::RangeStart, {Cursor}},
        {"[RangeEnd]", Id::RangeEnd, {Cursor}},
        {"[HYSTERESIS]", Id::Hysteresis, {Integer}},
    };
    const auto found = std::ranges::find_if(kFormats, [&](const SectionFormat& format) {
        return firstField.startsWith(QLatin1String(format.name), Qt::CaseInsensitive);
    });
    return found != std::end(kFormats) ? found : nullptr;
}

/// After its label a "[Channel]" row has a mode and two voltages, in any order and each optional.
constexpr int kChannelOptionCount = 3;

QVariantList ReadChannelOptions(const QStringList& fields) {
    QVariant mode = kDefaultMode;
    QVariantList voltages;
    for (const QString& field : fields) {
        if (const Cell keyword = Mode(field)) {
            mode = *keyword;
        } else if (const Cell voltage = Microvolts(field)) {
            voltages.append(*voltage);
        }
    }
    return {mode, voltages.value(0), voltages.value(1)};
}

std::optional<QVariantList> ReadRow(const SectionFormat& format, const QStringList& fields) {
    QVariantList row;
    for (const auto read : format.columns) {
        const QString field = fields.value(row.size());
        const Cell cell = !field.isEmpty() ? read(field) : read == Mode ? QVariant(kDefaultMode) : QVariant();
        if (!cell) {
            return std::nullopt;
        }
        row.append(*cell);
    }
    if (format.id == PsSectionId::Channel) {
        row += ReadChannelOptions(fields.mid(row.size()));
    }
    return row;
}

/// Gathers sections line by line.
class SectionCollector {
public:
    enum class Outcome { Taken, Unreadable, DuplicateLabel };

    explicit SectionCollector(QStringList& labels) : m_labels(labels) {}

    Outcome Add(const QStringList& fields) {
        if (fields.value(0).isEmpty()) {
            return Outcome::Taken;
        }
        return m_open != nullptr ? AddRow(fields) : OpenSection(fields.first());
    }

    bool IsSectionOpen() const { return m_open != nullptr; }
    void CloseSection() { m_open = nullptr; }
    const PsSectionList& Sections() const { return m_sections; }

private:
    Outcome OpenSection(const QString& name) {
        m_open = FindSectionFormat(name);
        if (m_open == nullptr) {
            return Outcome::Unreadable;
        }
        const int options = m_open->id == PsSectionId::Channel ? kChannelOptionCount : 0;
        m_sections.append({m_open->id, static_cast<int>(m_open->columns.size()) + options, {}});
        return Outcome::Taken;
    }

    Outcome AddRow(const QStringList& fields) {
        // The label is the second column: it is refused before any later column is read.
        const QString label = fields.value(PsChannelColumn::Label);
        const bool labelled =
            (m_open->id == PsSectionId::Channel || m_open->id == PsSectionId::AnalogChannel) && !label.isEmpty();
        if (labelled && m_labels.contains(label) && m_open->columns.front()(fields.first())) {
            return Outcome::DuplicateLabel;
        }
        const auto row = ReadRow(*m_open, fields);
        if (!row) {
            return Outcome::Unreadable;
        }
        if (labelled) {
            m_labels.append(label);
        }
        m_sections.last().values += *row;
        return Outcome::Taken;
    }

    QStringList& m_labels;
    const SectionFormat* m_open = nullptr;
    PsSectionList m_sections;
};

bool Refuse(PS_PARSE_RESULT& result, const QString& message) {
    result.message = message;
    return false;
}

QString FormatErrorText() {
    return QObject::tr("Format Error!");
}

}  // namespace

bool PowerSeqSettingsLoader(PS_PARSE_RESULT& result, const QString& path, PsSectionList& sections) {
    if (!path.endsWith(".csv", Qt::CaseInsensitive) && !path.endsWith(".txt", Qt::CaseInsensitive)) {
        return Refuse(result, FormatErrorText());
    }
    return ReadPowerSeqCsv(result, path, sections);
}

bool ReadPowerSeqCsv(PS_PARSE_RESULT& result, const QString& path, PsSectionList& sections) {
    if (QFileInfo(path).size() > kMaxFileBytes) {
        return Refuse(result, FormatErrorText());
    }
    const auto data = ReadWholeFile(path);
    if (!data) {
        return Refuse(result, QObject::tr("Can't open file!"));
    }

    result.labels.clear();
    SectionCollector collector(result.labels);
    int position = data->startsWith(kByteOrderMark) ? qstrlen(kByteOrderMark) : 0;
    for (int lineNumber = 1; position < data->size(); ++lineNumber) {
        const QString rawLine = ReadPowerSeqLine(*data, position);
        if (rawLine.startsWith(';') && collector.IsSectionOpen()) {
            collector.CloseSection();
            continue;
        }
        const QString line = rawLine.left(rawLine.indexOf("//")).simplified();
        const auto outcome = collector.Add(SplitPowerSeqFields(line));
        if (outcome != SectionCollector::Outcome::Taken) {
            QString message =
                QObject::tr("Unable to process settings at line ") + QString::number(lineNumber) + "!\n\"" + line + '"';
            if (outcome == SectionCollector::Outcome::DuplicateLabel) {
                message += "\r\n" + QObject::tr("Channel name is duplicated!");
            }
            return Refuse(result, message);
        }
    }
    if (collector.Sections().isEmpty()) {
        return Refuse(result, FormatErrorText());
    }
    sections += collector.Sections();
    return true;
}

QString ReadPowerSeqLine(const QByteArray& data, int& position) {
    const int start = position;
    int end = start;
    for (bool quoted = false; end < data.size() && (quoted || data[end] != '\n'); ++end) {
        if (data[end] == '"' && end > 0 && data[end - 1] != '\\') {
            quoted = !quoted;
        }
    }
    position = std::min(end + 1, data.size());
    return QString::fromLatin1(data.constData() + start, end - start);
}

QStringList SplitPowerSeqFields(const QString& line) {
    QStringList fields{QString()};
    bool quoted = false;
    for (const QChar character : line) {
        quoted = quoted != (character == '"');
        if (character == ',' && !quoted) {
            fields.append(QString());
        } else {
            fields.last() += character;
        }
    }
    if (fields.last().isEmpty()) {
        fields.removeLast();
    }
    for (QString& field : fields) {
        if (field.size() >= 2 && field.startsWith('"') && field.endsWith('"')) {
            field = field.mid(1, field.size() - 2);
        }
    }
    return fields;
}

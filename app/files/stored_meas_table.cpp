#include "app/files/stored_meas_table.h"

#include <algorithm>

#include "app/files/wave_file_version.h"
#include "common/analysis/meas_result_block.h"
#include "common/text/si_prefix.h"
#include "common/text/value_parse.h"

namespace {

/// A text is at least its length field.
constexpr int kMinTextBytes = 4;

enum OldColumn { kType, kCurrent, kAverage, kMinimum, kMaximum, kDeviation, kRefCount, kAcqCount, kOldColumnCount };
constexpr const char* kOldHeader[kOldColumnCount] = {"Type",    "Current", "Average",    "Minimum",
                                                     "Maximum", "STD",     "Ref. Count", "Acq. Count"};

QStringList ReadTexts(BoundedReader& reader, int count) {
    QStringList texts;
    for (int i = 0; i < count && reader.Ok(); ++i)
        texts.append(reader.ReadString());
    return texts;
}

QStringList OldHeader(int columns) {
    QStringList header;
    for (int column = 0; column < columns; ++column)
        header.append(column < kOldColumnCount ? kOldHeader[column] : "");
    return header;
}

/// The last two types had other meanings when these files were written.
MeasUnit OldUnitOf(MeasType type) {
    constexpr MeasType kOldLevelType{28};
    constexpr MeasType kOldTimeType{29};
    return type == kOldLevelType ? MeasUnit::Level : type == kOldTimeType ? MeasUnit::Time : MeasUnitOf(type);
}

/// In the unit that the measurement engine counts in.
double ParseStatistic(const QString& text, MeasUnit unit) {
    switch (unit) {
    case MeasUnit::Frequency: return static_cast<double>(ParseUnitValue(text));
    case MeasUnit::Time: return static_cast<double>(ParsePicoValue(text)) / 1e3;
    case MeasUnit::Level: return ParseMicroValue(text) / 1e6;
    default: return ParseSiValue(text, kNoPrefix);
    }
}

}  // namespace

void WriteMeasTable(const TextTable& table, bool settingsOnly, CompressedDataStream& stream) {
    stream.WriteBool(table.Rows() > 0);
    if (table.Rows() == 0)
        return;
    stream.WriteInt32(table.Rows() + 1).WriteInt32(table.Columns());
    for (const QString& text : table.header)
        stream.WriteString(text);
    for (int i = 0; i < table.cells.size(); ++i)
        stream.WriteString(settingsOnly && i % table.Columns() != 0 ? kNoValueText : table.cells[i]);
    for (int row = 0; row < table.Rows(); ++row)
        stream.WriteByteArray({});
}

TextTable ReadMeasTable(int fileVersion, bool settingsOnly, BoundedReader& reader) {
    if (!reader.Read<bool>())
        return {};
    const int rows = reader.ReadCount(kMinTextBytes) - 1;
    const int storedColumns = reader.ReadCount(kMinTextBytes);
    if (rows < 0 || storedColumns == 0)
        reader.Fail();

    // Old tables had one count, which now stands for both.
    const bool old = fileVersion < WaveFileVersion::kResultBlock;
    const int columns = storedColumns + (old && storedColumns < kOldColumnCount ? 1 : 0);
    const bool headless = old && settingsOnly;
    TextTable table{.header = ReadTexts(reader, headless ? 0 : storedColumns)};
    if (old)
        table.header = OldHeader(columns);

    for (int row = 0; row < rows && reader.Ok(); ++row) {
        const QStringList texts = ReadTexts(reader, headless ? columns : storedColumns);
        for (int column = 0; column < columns && reader.Ok(); ++column)
            table.cells.append(settingsOnly && column > 0 ? kNoValueText : texts.value(column, texts.last()));
    }
    for (int row = 0; row < rows && reader.Ok() && fileVersion >= WaveFileVersion::kRowRecords; ++row)
        reader.ReadByteArray();
    return table;
}

QByteArray RebuildMeasResultBlock(const TextTable& table, const MEAS_SETTINGS& settings) {
    std::vector<MeasureStaticData> items(table.Rows());
    for (int row = 0; row < table.Rows(); ++row) {
        MeasureStaticData& item = items[row];
        item.unit = OldUnitOf(settings.items.value(row).type);
        const auto statistic = [&](OldColumn column) { return ParseStatistic(table.Cell(row, column), item.unit); };
        const auto count = [&](OldColumn column) {
            return std::max<int64_t>(0, RoundToInt64(ParseSiValue(table.Cell(row, column), kNoPrefix)));
        };
        item.valid = item.counted = true;
        item.flags = MeasureStaticData::kAccumulate;
        item.current = statistic(kCurrent);
        item.average = statistic(kAverage);
        item.minimum = statistic(kMinimum);
        item.maximum = statistic(kMaximum);
        item.deviation = statistic(kDeviation);
        item.valueCount = count(kRefCount);
        item.frameCount = static_cast<int32_t>(std::min<int64_t>(count(kAcqCount), INT32_MAX));
        item.sumOfSquares = item.frameCount * item.average;
    }
    return EncodeMeasResultBlock(items);
}

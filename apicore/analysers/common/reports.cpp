#include "apicore/analysers/common/reports.h"

#include <algorithm>
#include <cmath>
#include <concepts>

#include <QCoreApplication>

#include "apicore/analysers/common/report_model.h"
#include "apicore/analysers/common/work_pool.h"
#include "apicore/base/value_texts.h"
#include "common/validation/ev_results.h"
#include "common/validation/limits/limit_text.h"

namespace ev {
namespace {

/// Of the overview's "Limit Min".
constexpr int kOverviewLimitColumn = 2;
/// A detail's rows are written on several threads in runs of at least this many.
constexpr int kLeastRowsARun = 2'048;

class ReportTexts {
    Q_DECLARE_TR_FUNCTIONS(ReportTexts)

public:
    static QStringList OverviewTitles() {
        return {tr("Name"), tr("Description"), tr("Limit Min"),          tr("Limit Max"), tr("Min"),
                tr("Mean"), tr("Max"),         tr("Standard Deviation"), tr("Count"),     tr("Result")};
    }

    static QStringList DetailTitles(const QStringList& packetTitles) {
        return QStringList{tr("Waveform No.")} + packetTitles +
               QStringList{tr("Limit Min"), tr("Limit Max"), tr("Min"),   tr("Mean"),
                           tr("Max"),       tr("Count"),     tr("Result")};
    }

    static QString PacketTitle(PacketColumn column) {
        switch (column) {
        case PacketColumn::TimeStamp: return tr("TimeStamp");
        case PacketColumn::Status: return tr("Status");
        case PacketColumn::Address: return tr("Address");
        case PacketColumn::Command: return tr("Command");
        case PacketColumn::CommandCode: return tr("CMD");
        case PacketColumn::Data: return tr("Data");
        case PacketColumn::DataBytes: return tr("D0-D7");
        }
        return {};
    }

    static QString Verdict(bool pass) { return pass ? tr("Pass") : tr("Fail"); }
    static QString Unsupported() { return tr("Unsupported"); }
};

/// A text of its own with the same characters; null for a null one.
QString OwnCopy(const QString& text) {
    return text.isNull() ? QString() : QString(text.constData(), text.size());
}

/// Writes the cells of one row from its first column on. A null text leaves its cell unset.
class RowCells {
public:
    RowCells(ReportModel& model, int row) : m_model(model), m_row(row) {}

    RowCells& operator<<(const QVariant& cell) { return Put(cell); }
    // The same for the texts of most cells, without asking a variant whether it is null.
    template <std::same_as<QString> Text>
    RowCells& operator<<(const Text& cell) {
        return Put(cell);
    }
    // Exactly an int: wider numbers and flags keep their own types as variants.
    template <std::same_as<int> Int>
    RowCells& operator<<(Int cell) {
        m_model.SetDisplay(m_row, m_column++, cell);
        return *this;
    }

    RowCells& operator<<(const QStringList& cells) {
        for (const QString& cell : cells) {
            *this << cell;
        }
        return *this;
    }

    /// Cells without a value, which read `missing`.
    RowCells& Missing(int cells, const QString& missing = kMissingText) {
        for (int cell = 0; cell < cells; ++cell) {
            *this << missing;
        }
        return *this;
    }

private:
    // Inlined: a long frame's reports put millions of cells.
    template <typename Cell>
    [[gnu::always_inline]] RowCells& Put(const Cell& cell) {
        if (!cell.isNull()) {
            m_model.SetDisplay(m_row, m_column, cell);
        }
        ++m_column;
        return *this;
    }

    ReportModel& m_model;
    int m_row;
    int m_column = 0;
};

/// The cells that show one item.
class ItemCells {
public:
    ItemCells(const ResultStore& store, const EvSpecRows& names, ItemRef item, const ReportRules& rules)
        : m_row(item.group < std::ssize(names) ? names[item.group].value(item.index) : EVSpecRow()),
          m_limits(store.Slot(item).Limits()),
          m_bitRates(rules.bitRates),
          m_wholeUnits(store.Rules().JudgesInWholeUnits(item)),
          m_item(item),
          m_flag(rules.valueFlag),
          m_limitTexts{m_limits != nullptr && m_limits->hasMin ? Value(m_limits->minLimit) : kMissingText,
                       m_limits != nullptr && m_limits->hasMax ? Value(m_limits->maxLimit) : kMissingText} {}

    const QString& Symbol() const { return m_row.symbol; }
    QString Description() const { return ShownDescription(m_row.description); }

    /// Shown with the digits of `Digits`.
    void Limits(RowCells& row, int digits = 0) const {
        if (digits == 0) {
            row << m_limitTexts;
        } else {
            for (const QString& text : LimitTexts(digits)) {
                row << text;
            }
        }
    }
    std::array<QString, 2> LimitTexts(int digits) const {
        if (digits == 0) {
            return {m_limitTexts[0], m_limitTexts[1]};
        }
        return {m_limits != nullptr && m_limits->hasMin ? Value(m_limits->minLimit, digits - 1) : kMissingText,
                m_limits != nullptr && m_limits->hasMax ? Value(m_limits->maxLimit, digits - 1) : kMissingText};
    }

    /// The extremes with the digits of `Digits`.
    void Range(RowCells& row, const ItemStatistics& statistics, int digits = 0) const {
        if (digits > 0) {
            row << Value(Lowest(statistics), digits - 1) << Value(statistics.mean)
                << Value(Highest(statistics), digits - 1);
            return;
        }
        // A packet of one value shows it three times: formatted once, and shared.
        const QString min = Value(statistics.min);
        const QString mean = statistics.mean == statistics.min ? min : Value(statistics.mean);
        row << min << mean << (statistics.max == statistics.mean ? mean : Value(statistics.max));
    }

    QString Verdict(const ItemStatistics& statistics) const {
        const std::optional<bool> passes = Passes(statistics);
        return passes ? ReportTexts::Verdict(*passes) : kMissingText;
    }

    /// By the extremes as the engine judged each value: as it is, or in whole units. None without limits: a row
    /// that no limit judges has passed nothing.
    std::optional<bool> Passes(const ItemStatistics& statistics) const {
        if (m_limits == nullptr || !(m_limits->hasMin || m_limits->hasMax)) {
            return std::nullopt;
        }
        return m_limits->Admits(Lowest(statistics), Highest(statistics));
    }

    /// How many digits the extremes and the limits need, so that each extreme shows on the side of its limit on
    /// which it lies, or as equal to it: 0 for the whole values as they are shown in general, then the extremes as
    /// they are judged with one more decimal each.
    int Digits(const ItemStatistics& statistics) const {
        if (m_limits == nullptr || statistics.count == 0) {
            return 0;
        }
        int digits = 0;
        if (m_limits->hasMin) {
            digits = std::max(digits, DigitsAgainst(Lowest(statistics), statistics.min, m_limits->minLimit));
        }
        if (m_limits->hasMax) {
            digits = std::max(digits, DigitsAgainst(Highest(statistics), statistics.max, m_limits->maxLimit));
        }
        return digits;
    }

    /// Whether `Flag` marks any cell.
    bool Flags() const { return m_flag != nullptr; }

    /// The texts that every row of a detail repeats, copied: a thread that writes rows of its own then counts the
    /// uses of texts of its own, where sharing them would have the threads take turns at every cell.
    struct RowTexts {
        QString acquisition;
        std::array<QString, 2> limits;
        QString missing;
        QString pass;
        QString fail;

        const QString& Verdict(std::optional<bool> passes) const { return passes ? (*passes ? pass : fail) : missing; }
    };
    RowTexts OwnTexts(const QString& acquisitionText, int digits) const {
        const std::array<QString, 2> limits = LimitTexts(digits);
        return {.acquisition = OwnCopy(acquisitionText),
                .limits = {OwnCopy(limits[0]), OwnCopy(limits[1])},
                .missing = OwnCopy(kMissingText),
                .pass = OwnCopy(ReportTexts::Verdict(true)),
                .fail = OwnCopy(ReportTexts::Verdict(false))};
    }

    /// Marks the two limit cells from `firstColumn` on, when they are shown, and the lowest, mean and highest behind
    /// them.
    void Flag(ReportModel& model, int row, int firstColumn, bool limitsShown, const ItemStatistics& statistics) const {
        if (m_flag == nullptr) {
            return;
        }
        const auto set = [&](int column, bool has, int64_t value) {
            model.SetUser(row, column, has ? m_flag(m_item, value) : 0);
        };
        const bool limits = limitsShown && m_limits != nullptr;
        set(firstColumn, limits && m_limits->hasMin, limits ? m_limits->minLimit : 0);
        set(firstColumn + 1, limits && m_limits->hasMax, limits ? m_limits->maxLimit : 0);
        const bool values = statistics.count > 0;
        set(firstColumn + 2, values, statistics.min);
        set(firstColumn + 3, values, statistics.mean);
        set(firstColumn + 4, values, statistics.max);
    }

    QString Value(double value, int extraDecimals = 0) const {
        const QString text = FormatValueByKind(Kind(), value, extraDecimals);
        return m_bitRates && Kind() == ValueKind::Hertz ? InBitRateUnits(text) : text;
    }

private:
    /// Past this many decimals more a double tells no more.
    static constexpr int kMostExtraDecimals = 9;

    double Lowest(const ItemStatistics& statistics) const {
        return m_wholeUnits ? std::trunc(statistics.lowest) : statistics.lowest;
    }
    double Highest(const ItemStatistics& statistics) const {
        return m_wholeUnits ? std::trunc(statistics.highest) : statistics.highest;
    }

    /// Of an extreme, judged as `judged` and shown in general as `whole`, against a limit.
    int DigitsAgainst(double judged, int64_t whole, int64_t limit) const {
        const auto side = [](double value, double of) { return (value > of) - (value < of); };
        const auto limitValue = static_cast<double>(limit);
        const int wanted = side(judged, limitValue);
        // Most values lie further from their limit than the last shown digit of either: their texts are not needed.
        const double step = std::max(Resolution(judged), Resolution(limitValue));
        if (std::abs(judged - limitValue) > 2 * step + 1 &&
            std::abs(static_cast<double>(whole) - limitValue) > 2 * step) {
            return 0;
        }
        const ValueKind kind = Kind();
        if (side(ShownValueByKind(kind, static_cast<double>(whole)), ShownValueByKind(kind, limitValue)) == wanted) {
            return 0;
        }
        for (int extra = 0; extra < kMostExtraDecimals; ++extra) {
            if (side(ShownValueByKind(kind, judged, extra), ShownValueByKind(kind, limitValue, extra)) == wanted) {
                return extra + 1;
            }
        }
        return kMostExtraDecimals;
    }

    /// At least what the last of the three decimals of a value stands for, or the one of a percentage, in its unit.
    static double Resolution(double value) { return std::abs(value) * 1e-3 + 1; }

    ValueKind Kind() const {
        switch (m_row.valueKind) {
        case EVValueKind::Frequency: return ValueKind::Hertz;
        case EVValueKind::Voltage: return ValueKind::Microvolts;
        case EVValueKind::Percent: return ValueKind::TenthsOfPercent;
        default: return ValueKind::Picoseconds;
        }
    }

    EVSpecRow m_row;
    const EVTestItem* m_limits;
    bool m_bitRates;
    bool m_wholeUnits;
    ItemRef m_item;
    int (*m_flag)(ItemRef item, int64_t value);
    /// Formatted once: the same in every row of a detail report, whose cells then share them.
    QStringList m_limitTexts;
};

QString UnsupportedNote(const ReportRules& rules, ItemRef item) {
    return rules.unsupportedNote != nullptr ? rules.unsupportedNote(item) : QString();
}

/// Of equal values the first one in a packet counts. Whether `here` takes the place of `known`.
bool Note(ValueLocation& known, const ValueLocation& here) {
    if (known.acquisition != here.acquisition || known.packet != here.packet || known.occurrence > here.occurrence) {
        known = here;
        return true;
    }
    return false;
}

/// The sums of the packets from `firstPacket` that a run of records gives, going on from those of the records before
/// it, and where in the run the extremes of the last overview lie as `Note` keeps them, starting from none.
// Each on lines of its own: the runs are made side by side on the pool.
struct alignas(64) PacketRun {
    int firstPacket = 0;
    std::vector<ValueSums> sums;
    /// Of each packet, its records before and in the run.
    std::vector<int> occurrences;
    std::array<ValueLocation, 2> extremes;
    /// Whether the extreme was met in one packet, then in another: what was known before the run then no longer counts,
    /// as it would not in one pass, even where it lies in the packet met last.
    std::array<bool, 2> moved = {};
};

/// Notes in the run that it meets an extreme there. Many records may: it writes only when what it knows changes.
void Meet(PacketRun& run, Extreme extreme, const ValueLocation& here) {
    const auto at = static_cast<size_t>(extreme);
    const bool met = run.extremes[at] != ValueLocation();
    if (Note(run.extremes[at], here) && met) {
        run.moved[at] = true;
    }
}

/// Adds the records to `run`, whose sums cover every packet that they name within [0, `packetCount`). False, with the
/// run half made, for a record of another packet.
bool SumRecords(const ResultStore& store, ItemRef item, std::span<const EVAcqRecord> records, int packetCount,
                PacketRun& run) {
    const ItemStatistics& overview = store.Slot(item).statistics;
    const bool rounded = store.Rules().JudgesExactly(item);
    const auto whole = [rounded](double value) {
        return rounded ? static_cast<int64_t>(std::llround(value)) : Truncated(value);
    };
    // A packet's records mostly follow one another: its sums are kept here while they do, where adding to them waits
    // on no store of the one before. They are added in the same order either way.
    ValueSums running;
    int runningPacket = -1;
    bool inRun = true;
    for (const EVAcqRecord& record : records) {
        const int packet = record.packetIndex;
        if (packet < 0 || packet >= packetCount) {
            continue;
        }
        const auto place = static_cast<size_t>(packet - run.firstPacket);
        if (packet < run.firstPacket || place >= run.sums.size()) {
            inRun = false;
            break;
        }
        const int occurrence = run.occurrences[place]++;
        if (whole(record.value) == overview.min) {
            Meet(run, Extreme::Minimum, {store.acqCount, packet, occurrence});
        }
        if (whole(record.value) == overview.max) {
            Meet(run, Extreme::Maximum, {store.acqCount, packet, occurrence});
        }
        if (packet != runningPacket) {
            if (runningPacket >= 0) {
                run.sums[static_cast<size_t>(runningPacket - run.firstPacket)] = running;
            }
            running = run.sums[place];
            runningPacket = packet;
        }
        running.Add(record);
    }
    if (runningPacket >= 0) {
        run.sums[static_cast<size_t>(runningPacket - run.firstPacket)] = running;
    }
    return inRun;
}

/// Runs of whole packets, one after another, that together hold every record; none when the records do not lie in
/// packet order, which the walks of the engines give them.
std::vector<std::pair<size_t, size_t>> PacketRuns(std::span<const EVAcqRecord> records, int packetCount, size_t most) {
    constexpr size_t kLeastRecordsARun = 1 << 14;
    const size_t count = records.size();
    const size_t runs = std::min(most, count / kLeastRecordsARun);
    if (runs < 2) {
        return {};
    }
    const auto packetAt = [&](size_t index) { return records[index].packetIndex; };
    std::vector<std::pair<size_t, size_t>> bounds;
    size_t begin = 0;
    for (size_t run = 1; run <= runs && begin < count; ++run) {
        size_t end = run == runs ? count : std::max(begin + 1, count * run / runs);
        while (end < count && packetAt(end) == packetAt(end - 1)) {
            ++end;
        }
        // Each run's records must name packets from its first record's to its last's, and the next run's must follow.
        if (packetAt(begin) < 0 || packetAt(end - 1) >= packetCount || packetAt(begin) > packetAt(end - 1) ||
            (end < count && packetAt(end) <= packetAt(end - 1))) {
            return {};
        }
        bounds.emplace_back(begin, end);
        begin = end;
    }
    return bounds;
}

/// Sums an item's records packet by packet as they come, a piece at a time, with what one pass over them all would
/// give: each packet's records are added in their order, wherever the pieces end, and the places of the extremes go on
/// from piece to piece. A long piece's packets are summed in runs on the pool, each packet's records in one run.
class PacketSums {
public:
    PacketSums(const ResultStore& store, ItemRef item, int packetCount, WorkPool* pool)
        : m_store(store),
          m_item(item),
          m_packetCount(std::max(packetCount, 0)),
          m_pool(pool),
          m_extremes(store.Slot(item).extremes) {
        m_all.sums.resize(static_cast<size_t>(m_packetCount));
        m_all.occurrences.resize(static_cast<size_t>(m_packetCount));
    }

    void Add(std::span<const EVAcqRecord> records) {
        if (!AddOnPool(records)) {
            m_all.extremes = {};
            m_all.moved = {};
            SumRecords(m_store, m_item, records, m_packetCount, m_all);
            Take(m_all);
        }
    }

    /// The statistics of each packet; the places of the extremes become the item's.
    std::vector<ItemStatistics> Statistics(ItemSlot& slot) const {
        const bool rounded = m_store.Rules().JudgesExactly(m_item);
        std::vector<ItemStatistics> statistics(m_all.sums.size());
        for (size_t packet = 0; packet < statistics.size(); ++packet) {
            statistics[packet] = m_all.sums[packet].Statistics(rounded);
        }
        slot.extremes = m_extremes;
        return statistics;
    }

private:
    /// Whether the records lie in runs of whole packets, which are summed side by side.
    bool AddOnPool(std::span<const EVAcqRecord> records) {
        const std::vector<std::pair<size_t, size_t>> bounds =
            m_pool != nullptr ? PacketRuns(records, m_packetCount, m_pool->Width() + 1)
                              : std::vector<std::pair<size_t, size_t>>();
        if (bounds.empty()) {
            return false;
        }
        std::vector<PacketRun> runs(bounds.size());
        std::vector<uint8_t> whole(bounds.size(), 0);
        m_pool->ForEach(bounds.size(), [&](size_t each) {
            const auto [begin, end] = bounds[each];
            PacketRun& run = runs[each];
            run.firstPacket = records[begin].packetIndex;
            // Going on from the records before, of which a packet's may have come in an earlier piece.
            const auto first = static_cast<ptrdiff_t>(run.firstPacket);
            const auto last = static_cast<ptrdiff_t>(records[end - 1].packetIndex) + 1;
            run.sums.assign(m_all.sums.begin() + first, m_all.sums.begin() + last);
            run.occurrences.assign(m_all.occurrences.begin() + first, m_all.occurrences.begin() + last);
            whole[each] = SumRecords(m_store, m_item, records.subspan(begin, end - begin), m_packetCount, run) ? 1 : 0;
        });
        if (!std::ranges::all_of(whole, [](uint8_t each) { return each != 0; })) {
            return false;
        }
        for (const PacketRun& run : runs) {
            std::ranges::copy(run.sums, m_all.sums.begin() + run.firstPacket);
            std::ranges::copy(run.occurrences, m_all.occurrences.begin() + run.firstPacket);
            Take(run);
        }
        return true;
    }

    /// The extremes that a run met, after those of the runs before it.
    void Take(const PacketRun& run) {
        for (size_t extreme = 0; extreme < m_extremes.size(); ++extreme) {
            if (run.moved[extreme]) {
                m_extremes[extreme] = run.extremes[extreme];
            } else if (run.extremes[extreme] != ValueLocation()) {
                Note(m_extremes[extreme], run.extremes[extreme]);
            }
        }
    }

    const ResultStore& m_store;
    const ItemRef m_item;
    const int m_packetCount;
    WorkPool* const m_pool;
    std::array<ValueLocation, 2> m_extremes;
    /// Of every packet, as far as the records have come.
    PacketRun m_all;
};

/// The item's statistics in each packet of the shown acquisition. The records are summed piece by piece as the store
/// holds them, or a block at a time as its file is read: joined, a long frame's records would be copied once more for
/// each item's report, and read back whole, they would be held whole.
std::vector<ItemStatistics> SummarisePackets(ResultStore& store, ItemRef item, int packetCount, WorkPool* pool) {
    PacketSums sums(store, item, packetCount, pool);
    if (!store.ForEachPiece(item, store.acqCount, [&](std::span<const EVAcqRecord> piece) { sums.Add(piece); })) {
        // As of no records, when they cannot all be read.
        return PacketSums(store, item, packetCount, pool).Statistics(store.Slot(item));
    }
    return sums.Statistics(store.Slot(item));
}

}  // namespace

QStringList PacketTitles(std::initializer_list<PacketColumn> columns) {
    QStringList titles;
    for (const PacketColumn column : columns) {
        titles.append(ReportTexts::PacketTitle(column));
    }
    return titles;
}

QString VerdictText(bool pass) {
    return ReportTexts::Verdict(pass);
}

std::unique_ptr<QAbstractItemModel> BuildOverview(ResultStore& store, const EvSpecRows& names,
                                                  const ReportRules& rules) {
    store.RefreshStatistics();
    store.overviewRows.clear();
    const auto unlisted = [&rules](ItemRef item) { return rules.unlisted != nullptr && rules.unlisted(item); };
    const auto rowCount = std::ranges::count_if(store.items, [&](ItemRef item) { return !unlisted(item); });
    auto model = std::make_unique<ReportModel>(static_cast<int>(rowCount), ReportTexts::OverviewTitles());
    for (const ItemRef item : store.items) {
        if (!store.Slot(item).enabled || unlisted(item)) {
            continue;
        }
        const ItemStatistics& statistics = store.Slot(item).statistics;
        const ItemCells cells(store, names, item, rules);
        const int rowIndex = static_cast<int>(store.overviewRows.size());
        RowCells row(*model, rowIndex);
        store.overviewRows.push_back(item);
        if (const QString note = UnsupportedNote(rules, item); !note.isEmpty()) {
            row << cells.Symbol() << cells.Description() + kUnmeasuredNoteSeparator + ShownDescription(note);
            row.Missing(6) << qint64(0) << ReportTexts::Unsupported();
            continue;
        }
        const QVariant count = static_cast<qint64>(statistics.count);
        row << cells.Symbol() << cells.Description();
        if (statistics.count > 0) {
            const int digits = cells.Digits(statistics);
            cells.Limits(row, digits);
            cells.Range(row, statistics, digits);
            row << cells.Value(statistics.deviation) << count << cells.Verdict(statistics);
        } else {
            row.Missing(6) << count << kMissingText;
        }
        cells.Flag(*model, rowIndex, kOverviewLimitColumn, statistics.count > 0, statistics);
    }
    return model;
}

std::unique_ptr<QAbstractItemModel> BuildDetail(ResultStore& store, const EvSpecRows& names, int overviewRow,
                                                const QString& acquisitionText, const PacketTable& packets,
                                                const ReportRules& rules, WorkPool* pool) {
    const QStringList titles = ReportTexts::DetailTitles(packets.titles);
    if (overviewRow < 0 || overviewRow >= std::ssize(store.overviewRows)) {
        return std::make_unique<ReportModel>(0, static_cast<int>(titles.size()));
    }
    const ItemRef item = store.overviewRows[overviewRow];
    if (!UnsupportedNote(rules, item).isEmpty()) {
        return std::make_unique<ReportModel>(0, static_cast<int>(titles.size()));
    }
    store.detailCount += overviewRow == 0 && store.detailCount < INT32_MAX ? 1 : 0;
    const ItemCells cells(store, names, item, rules);
    const auto packetOf = [&](int row) { return packets.packetOfRow.isEmpty() ? row : packets.packetOfRow[row]; };
    const int packetCount = packets.rows.isEmpty() ? 0 : packetOf(packets.rows.size() - 1) + 1;
    const std::vector<ItemStatistics> perPacket = SummarisePackets(store, item, packetCount, pool);
    // One count of digits for every row, whose limits then read alike.
    int digits = 0;
    for (const ItemStatistics& statistics : perPacket) {
        digits = std::max(digits, cells.Digits(statistics));
    }

    const int rows = static_cast<int>(packets.rows.size());
    auto model = std::make_unique<ReportModel>(rows, titles);
    if (cells.Flags()) {
        model->HoldUserValues();
    }
    // Each row's cells are its own, so that runs of rows are written on several threads.
    const auto write = [&](int first, int end) {
        const ItemCells::RowTexts texts = cells.OwnTexts(acquisitionText, digits);
        for (int packet = first; packet < end; ++packet) {
            RowCells row(*model, packet);
            row << texts.acquisition << packets.rows[packet] << texts.limits[0] << texts.limits[1];
            const ItemStatistics& statistics = perPacket[packetOf(packet)];
            if (statistics.count > 0) {
                cells.Range(row, statistics, digits);
                row << static_cast<int>(statistics.count) << texts.Verdict(cells.Passes(statistics));
            } else {
                row.Missing(5, texts.missing);
            }
            cells.Flag(*model, packet, 1 + static_cast<int>(packets.titles.size()), true, statistics);
        }
    };
    const int runs = pool == nullptr ? 1 : std::clamp(rows / kLeastRowsARun, 1, 2 * pool->Width());
    if (runs == 1) {
        write(0, rows);
    } else {
        pool->ForEach(static_cast<size_t>(runs), [&](size_t run) {
            const auto at = [&](size_t each) {
                return static_cast<int>(int64_t{rows} * static_cast<int64_t>(each) / runs);
            };
            write(at(run), at(run + 1));
        });
    }
    for (int packet = 0; packet < rows; ++packet) {
        if (const ItemStatistics& statistics = perPacket[packetOf(packet)]; statistics.count > 0) {
            store.Slot(item).packetSummaries.push_back({statistics.min, statistics.mean, statistics.max});
        }
    }
    return model;
}

}  // namespace ev

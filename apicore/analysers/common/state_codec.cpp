#include "apicore/analysers/common/state_codec.h"

#include <algorithm>

#include <QtEndian>

#include "apicore/analysers/common/item_table.h"
#include "common/io/bounded_reader.h"

namespace ev {
namespace {

constexpr qint32 kTag = 0x493243;
/// A null array's length in a data stream.
constexpr quint32 kNullArrayLength = 0xFFFFFFFF;
/// It has five numbers in each section that nothing reads.
constexpr int64_t kOldestVersion = 20230201;
constexpr int64_t kFirstVersionWithExtremes = 20230320;

constexpr int32_t ValueLocation::*kLocationFields[] = {&ValueLocation::acquisition, &ValueLocation::packet,
                                                       &ValueLocation::occurrence};
constexpr int64_t ItemStatistics::*kStatisticsFields[] = {
    &ItemStatistics::min, &ItemStatistics::max, &ItemStatistics::sum, &ItemStatistics::mean, &ItemStatistics::count};

template <typename Element>
void WriteImages(QDataStream& out, const std::vector<Element>& list) {
    out.writeRawData(reinterpret_cast<const char*>(list.data()), static_cast<int>(list.size() * sizeof(Element)));
}

template <typename Element>
void WriteList(QDataStream& out, const std::vector<Element>& list) {
    out << static_cast<qint32>(list.size());
    WriteImages(out, list);
}

template <typename Element>
std::vector<Element> ReadList(BoundedReader& in) {
    std::vector<Element> list(in.ReadCount(sizeof(Element)));
    if (!list.empty()) {
        in.ReadRaw(list.data(), std::ssize(list) * sizeof(Element));
    }
    return list;
}

/// As `count` times `out << QByteArray()`: each is the length 0xFFFFFFFF.
void WriteNullArrays(QDataStream& out, int64_t count) {
    static const QByteArray kBlock(64 * 1024, '\xFF');
    for (int64_t bytes = count * sizeof(quint32); bytes > 0; bytes -= kBlock.size()) {
        out.writeRawData(kBlock.constData(), static_cast<int>(std::min<int64_t>(bytes, kBlock.size())));
    }
}

/// False when records of a filed acquisition cannot be read back.
bool WriteSlot(QDataStream& out, const ResultStore& store, ItemRef item) {
    const ItemSlot& slot = store.Slot(item);
    for (const auto field : kStatisticsFields) {
        out << static_cast<qint64>(slot.statistics.*field);
    }
    out << slot.enabled;
    for (const auto field : kLocationFields) {
        out << slot.extremes[0].*field << slot.extremes[1].*field;
    }
    WriteList(out, slot.definitions);
    out << static_cast<qint32>(slot.RecordCount());
    Records buffer;
    for (const auto& [number, values] : slot.acquisitions) {
        const auto pieces = store.PiecesOf(item, number, buffer);
        size_t count = 0;
        for (const std::span<const EVAcqRecord> piece : pieces.value_or(std::vector<std::span<const EVAcqRecord>>())) {
            count += piece.size();
        }
        if (!pieces || count != values.count) {
            return false;
        }
        for (const std::span<const EVAcqRecord> piece : *pieces) {
            out.writeRawData(reinterpret_cast<const char*>(piece.data()), static_cast<int>(piece.size_bytes()));
        }
    }
    WriteList(out, Records());  // a cache of the last spill file that was read
    WriteList(out, slot.packetSummaries);
    return true;
}

class StateReader {
public:
    StateReader(BoundedReader& in, int64_t version, StateQuirks quirks, ResultStore& store)
        : m_in(in), m_version(version), m_quirks(quirks), m_store(store) {}

    void ReadItems() {
        ReadList<int32_t>(m_in);  // the levels and, after the definitions, their items: both follow from those
        m_store.definitions = ReadDefinitions();
        ReadItemList();
        m_store.items = ReadItemList();
        m_store.overviewRows = ReadItemList();
    }

    void ReadSlot(ItemRef item) {
        ItemSlot& slot = m_store.Slot(item);
        for (const auto field : kStatisticsFields) {
            slot.statistics.*field = m_in.Read<int64_t>();
        }
        SkipOldestNumbers(1);
        slot.enabled = m_in.Read<bool>();
        SkipOldestNumbers(4);
        if (m_version >= kFirstVersionWithExtremes) {
            ReadExtremes(slot);
        }
        slot.definitions = ReadDefinitions();
        ReadRecords(item);
        ReadList<EVAcqRecord>(m_in);
        slot.packetSummaries = ReadList<PacketSummary>(m_in);
    }

private:
    void Require(bool condition) {
        if (!condition) {
            m_in.Fail();
        }
    }

    bool IsItem(ItemRef item) const {
        return item.group >= 0 && item.group < m_quirks.groupCount && item.index >= 0 && item.index < kGroupRows;
    }

    int32_t Renumbered(int32_t packet) const { return packet < 0 ? packet : packet - m_quirks.firstPacket; }

    void SkipOldestNumbers(int count) { m_in.Skip(m_version == kOldestVersion ? count * sizeof(int64_t) : 0); }

    std::vector<ItemRef> ReadItemList() {
        auto items = ReadList<ItemRef>(m_in);
        Require(std::ranges::all_of(items, [this](ItemRef item) { return IsItem(item); }));
        return items;
    }

    std::vector<EVTestItem> ReadDefinitions() {
        const auto isEdge = [](Edge edge) { return edge == Edge::Falling || edge == Edge::Rising; };
        auto definitions = ReadList<EVTestItem>(m_in);
        for (const EVTestItem& each : definitions) {
            Require(IsItem(each.ref) && each.stateCount >= 0 && each.stateCount <= EVTestItem::kMaxStates &&
                    isEdge(each.start.edge) && isEdge(each.end.edge));
        }
        return definitions;
    }

    void ReadExtremes(ItemSlot& slot) {
        for (const auto field : kLocationFields) {
            for (ValueLocation& extreme : slot.extremes) {
                extreme.*field = m_in.Read<int32_t>();
            }
        }
        for (ValueLocation& extreme : slot.extremes) {
            extreme.packet = Renumbered(extreme.packet);
        }
    }

    void ReadRecords(ItemRef item) {
        std::map<int, Records> byAcquisition;
        for (EVAcqRecord& record : ReadList<EVAcqRecord>(m_in)) {
            Require(record.acqNumber >= 0 && record.acqNumber < INT32_MAX);
            record.packetIndex = Renumbered(record.packetIndex);
            byAcquisition[static_cast<int>(record.acqNumber)].push_back(record);
        }
        for (auto& [number, records] : byAcquisition) {
            m_store.Append(item, number, std::move(records));
        }
    }

    BoundedReader& m_in;
    const int64_t m_version;
    const StateQuirks m_quirks;
    ResultStore& m_store;
};

/// Walks a state's counts and lengths without keeping what they count, as `StateReader` and `DecodeState` read them.
class StateWalk {
public:
    StateWalk(const QByteArray& head, int64_t total) : m_head(head), m_total(total) {}

    struct Short {};   ///< the head ends before the walk can go on
    struct Beyond {};  ///< the state would end beyond its claim

    template <typename T>
    T Read() {
        Need(sizeof(T));
        T value = qFromBigEndian<T>(m_head.constData() + m_at);
        m_at += sizeof(T);
        return value;
    }
    void Skip(int64_t bytes) {
        if (bytes < 0 || bytes > m_total - m_at) {
            throw Beyond();
        }
        m_at += bytes;
    }
    void SkipList(int64_t elementBytes) {
        const auto count = Read<qint32>();
        if (count < 0) {
            throw Beyond();
        }
        Skip(count * elementBytes);
    }
    int64_t At() const { return m_at; }
    bool AtHeadEnd() const { return m_at >= m_head.size(); }

private:
    void Need(int64_t bytes) {
        Skip(bytes);
        m_at -= bytes;
        if (m_at + bytes > m_head.size()) {
            throw Short();
        }
    }

    const QByteArray& m_head;
    const int64_t m_total;
    int64_t m_at = 0;
};

}  // namespace

std::optional<int64_t> StateEnd(const QByteArray& head, int64_t total, const StateFormat& format, int groupCount) {
    StateWalk walk(head, total);
    try {
        const auto tag = walk.Read<qint32>();
        const auto version = walk.Read<qint64>();
        if (tag != kTag || version < kOldestVersion || version > format.version) {
            return 0;
        }
        const StateQuirks quirks = format.quirksOf != nullptr ? format.quirksOf(version) : StateQuirks{groupCount};
        const bool oldest = version == kOldestVersion;
        walk.Skip(2 * sizeof(qint32) + (format.modeCount > 0 || format.reservesModeWord ? sizeof(qint32) : 0));
        const auto acqCount = walk.Read<qint32>();
        walk.Skip(sizeof(qint32));
        walk.SkipList(sizeof(int32_t));
        walk.SkipList(sizeof(EVTestItem));
        for (int list = 0; list < 3; ++list) {
            walk.SkipList(sizeof(ItemRef));
        }
        for (int slot = 0; slot < quirks.groupCount * kGroupRows; ++slot) {
            walk.Skip(std::size(kStatisticsFields) * sizeof(qint64) + (oldest ? 5 * sizeof(qint64) : 0) + 1 +
                      (version >= kFirstVersionWithExtremes ? 2 * std::size(kLocationFields) * sizeof(qint32) : 0));
            walk.SkipList(sizeof(EVTestItem));
            walk.SkipList(sizeof(EVAcqRecord));
            walk.SkipList(sizeof(EVAcqRecord));
            walk.SkipList(sizeof(PacketSummary));
        }
        // Older states that count by their details have lengths up to their end, which only the whole can tell.
        if (quirks.countsByDetails && acqCount == 0) {
            while (!walk.AtHeadEnd()) {
                if (const auto length = walk.Read<quint32>(); length != kNullArrayLength) {
                    walk.Skip(length);
                }
            }
            return walk.At() == total ? std::optional<int64_t>(total) : std::nullopt;
        }
        for (int file = 0; file < acqCount; ++file) {
            if (const auto length = walk.Read<quint32>(); length != kNullArrayLength) {
                walk.Skip(length);
            }
        }
        return walk.At();
    } catch (const StateWalk::Short&) {
        return std::nullopt;
    } catch (const StateWalk::Beyond&) {
        return -1;
    }
}

QByteArray EncodeState(const ResultStore& store, const StateFormat& format, const std::set<int>& filed,
                       const std::function<QByteArray(int)>& spillFile, int64_t roomBytes) {
    const int fileCount = std::max(store.acqCount, 0);
    int64_t neededBytes = int64_t{fileCount} * sizeof(qint32);
    for (const ItemSlot& slot : store.Slots()) {
        neededBytes += slot.RecordCount() * sizeof(EVAcqRecord) + slot.packetSummaries.size() * sizeof(PacketSummary);
    }
    if (neededBytes > roomBytes) {
        return {};
    }

    QByteArray state;
    state.reserve(static_cast<int>(neededBytes));
    QDataStream out(&state, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kTag << static_cast<qint64>(format.version) << store.workingMv << store.workingMv;
    if (format.modeCount > 0) {
        out << store.modeIndex;
    } else if (format.reservesModeWord) {
        out << qint32{0};
    }
    out << fileCount << store.detailCount;

    std::vector<ItemRef> itemOfDefinition;
    std::ranges::transform(store.definitions, std::back_inserter(itemOfDefinition), &EVTestItem::ref);
    WriteList(out, LevelsOf(store.definitions));
    WriteList(out, store.definitions);
    WriteList(out, itemOfDefinition);
    WriteList(out, store.items);
    WriteList(out, store.overviewRows);
    for (int slot = 0; slot < std::ssize(store.Slots()); ++slot) {
        // A state without the records of an acquisition would not be whole.
        if (!WriteSlot(out, store, ItemRef::OfSlot(slot))) {
            return {};
        }
    }
    int unwritten = 1;
    for (auto acquisition = filed.lower_bound(1); acquisition != filed.end() && *acquisition <= fileCount;
         ++acquisition) {
        WriteNullArrays(out, *acquisition - unwritten);
        QByteArray file = state.size() < roomBytes / 2 ? spillFile(*acquisition) : QByteArray();
        // A large file late in the state would leave no room for the lengths of those after it.
        const int64_t after = int64_t{fileCount - *acquisition} * sizeof(quint32);
        if (state.size() + int64_t{sizeof(quint32)} + file.size() + after > roomBytes) {
            file = QByteArray();
        }
        out << file;
        unwritten = *acquisition + 1;
    }
    WriteNullArrays(out, fileCount + 1 - unwritten);
    // A byte array that could not grow would have cut the state short.
    return out.status() == QDataStream::Ok ? state : QByteArray();
}

std::optional<DecodedState> DecodeState(const QByteArray& state, const StateFormat& format, const ResultStore& model) {
    BoundedReader in(state);
    const auto tag = in.Read<qint32>();
    const auto version = in.Read<int64_t>();
    if (tag != kTag || version < kOldestVersion || version > format.version) {
        return std::nullopt;
    }
    const StateQuirks quirks = format.quirksOf != nullptr ? format.quirksOf(version) : StateQuirks{model.GroupCount()};

    ResultStore store(model.GroupCount(), model.Rules());
    in.Skip(sizeof(qint32));  // the working voltage stands twice
    store.workingMv = in.Read<qint32>();
    store.modeIndex = format.modeCount > 0 ? in.Read<qint32>() : 0;
    in.Skip(format.modeCount == 0 && format.reservesModeWord ? sizeof(qint32) : 0);
    store.acqCount = in.Read<qint32>();
    store.detailCount = in.Read<qint32>();
    if (store.modeIndex < 0 || store.modeIndex >= std::max(format.modeCount, 1) || store.acqCount < 0 ||
        store.detailCount < 0) {
        return std::nullopt;
    }

    StateReader reader(in, version, quirks, store);
    reader.ReadItems();
    for (int slot = 0; slot < quirks.groupCount * kGroupRows; ++slot) {
        reader.ReadSlot(ItemRef::OfSlot(slot));
    }
    // The files repeat the records, from which they are written anew in the present form. There is one length for
    // each acquisition that the state counts, so the lengths end there and any bytes after them are damage. Older
    // states that count by their details leave the number of lengths open. A file holds at least a record count for
    // every slot, so a shorter one stands for none, and what is kept of the files is a number for each of those.
    const bool countedByDetails = quirks.countsByDetails && store.acqCount == 0;
    const qint64 leastFileBytes = qint64{quirks.groupCount} * kGroupRows * sizeof(qint32);
    std::set<int> filed;
    int fileCount = 0;
    while (in.Ok() && !in.AtEnd() && (countedByDetails || fileCount < store.acqCount)) {
        ++fileCount;
        if (const auto length = in.Read<quint32>(); length != kNullArrayLength) {
            in.Skip(length);
            if (length >= leastFileBytes) {
                filed.insert(fileCount);
            }
        }
    }
    if (!in.Ok() || !in.AtEnd() || (fileCount != store.acqCount && !countedByDetails)) {
        return std::nullopt;
    }
    store.acqCount = countedByDetails ? store.detailCount : store.acqCount;
    store.acqCount = store.TestCount();
    return DecodedState{std::move(store), std::move(filed)};
}

}  // namespace ev

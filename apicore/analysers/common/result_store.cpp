#include "apicore/analysers/common/result_store.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <QFile>

#include "apicore/analysers/common/record_files.h"
#include "apicore/analysers/common/spill_codec.h"
#include "apicore/analysers/common/work_pool.h"

namespace ev {
namespace {

/// The sums of an item's values in an acquisition while records are added to them, in locals that stay in registers.
class ValueGather {
public:
    explicit ValueGather(const AcquiredValues& from)
        : m_sums(from.sums),
          m_valueSum(from.valueSum),
          m_lowestValue(from.lowestValue),
          m_highestValue(from.highestValue),
          m_failedRecords(from.failedRecords),
          m_failsTest(from.failsTest) {}

    /// Of a record of that value that passes or not, and that the statistics count or not.
    void Add(double value, bool passes, bool counted) {
        m_valueSum += value;
        m_lowestValue = std::min(m_lowestValue, value);
        m_highestValue = std::max(m_highestValue, value);
        m_failedRecords += passes ? 0 : 1;
        m_failsTest = m_failsTest || (counted && !passes);
        if (counted) {
            m_sums.Add(value);
        }
    }
    /// All but the count.
    void Into(AcquiredValues& to) const {
        to.sums = m_sums;
        to.valueSum = m_valueSum;
        to.lowestValue = m_lowestValue;
        to.highestValue = m_highestValue;
        to.failedRecords = m_failedRecords;
        to.failsTest = m_failsTest;
    }

private:
    ValueSums m_sums;
    double m_valueSum;
    double m_lowestValue;
    double m_highestValue;
    size_t m_failedRecords;
    bool m_failsTest;
};

/// Files that may still be being written while the next frames are judged, whose records are held meanwhile: the
/// judging waits for the disk only when it falls further behind. Memory then follows the last few frames.
constexpr size_t kFilesBehind = 2;
/// Records from which a frame waits for the oldest file still being written rather than take new room for its own:
/// new pages are each faulted in and cleared as the engines fill them, which costs more than the rest of the write.
constexpr size_t kRecordsWorthWaitingFor = 65'536;

/// Below this, a frame's lists are added up on the caller's thread alone: handing them over would cost more than it
/// saves. Frames come back to back in a run, whose pool threads are then awake, and a few thousand records across
/// some lists are added up side by side in half the time.
constexpr size_t kRecordsWorthThreads = 4'096;

/// The acquisition's values, made where there are none. A frame's acquisition is mostly the newest, which is found or
/// made at the end of the run's acquisitions without a search through them: in a long run those are many, and most of
/// them long out of the caches.
AcquiredValues& AcquisitionIn(NumberedTable<AcquiredValues>& acquisitions, int acquisition) {
    if (!acquisitions.empty() && acquisitions.rbegin()->first == acquisition) {
        return acquisitions.rbegin()->second;
    }
    return acquisitions.FindOrAdd(acquisition)->second;
}

/// The acquisition's values, or the end. Each frame asks this of every slot, mostly for the newest acquisition or the
/// one before, which are found at the end without a search: in a long run the acquisitions are many, and most of them
/// long out of the caches.
template <typename Acquisitions>
auto FindAcquisition(Acquisitions& acquisitions, int acquisition) {
    if (acquisitions.empty()) {
        return acquisitions.end();
    }
    const auto last = std::prev(acquisitions.end());
    if (last->first <= acquisition) {
        return last->first == acquisition ? last : acquisitions.end();
    }
    if (last != acquisitions.begin() && std::prev(last)->first == acquisition) {
        return std::prev(last);
    }
    return acquisitions.find(acquisition);
}

}  // namespace

void ValueSums::Add(const ValueSums& other) {
    m_count += other.m_count;
    m_min = std::min(m_min, other.m_min);
    m_max = std::max(m_max, other.m_max);
    m_lowest = std::min(m_lowest, other.m_lowest);
    m_highest = std::max(m_highest, other.m_highest);
    m_sum += other.m_sum;
    m_truncatedSum += other.m_truncatedSum;
    m_truncatedSquares += other.m_truncatedSquares;
}

ItemStatistics ValueSums::Statistics(bool rounded) const {
    if (m_count == 0) {
        return {};
    }
    // A detail report asks this of every transfer of every item, and the wide conversion and division are calls into
    // the compiler's library: within 64 bits they are made there, with the same results.
    constexpr long double kNarrowSums = 0x1p63L;
    const Wide sum = std::abs(m_sum) < kNarrowSums ? Wide{static_cast<int64_t>(m_sum)} : static_cast<Wide>(m_sum);
    const auto divided = [count = m_count](Wide dividend) {
        return dividend >= INT64_MIN && dividend <= INT64_MAX ? Wide{static_cast<int64_t>(dividend) / count}
                                                              : dividend / count;
    };
    const Wide mean = rounded ? static_cast<Wide>(std::llround(m_sum / m_count)) : divided(sum);
    // The sum of (value - mean)², multiplied out; it is exact in integers. The deviation is around the values' own
    // mean, a remainder over the count away from the whole one: around that it would be too large, and made whole it
    // would read 0 for a rate that wavers by a hertz.
    const Wide squaredDeviations = m_truncatedSquares - 2 * mean * m_truncatedSum + mean * mean * m_count;
    const auto remainder = static_cast<long double>(m_truncatedSum - mean * m_count);
    const long double ownSquaredDeviations =
        static_cast<long double>(squaredDeviations) - remainder * remainder / static_cast<long double>(m_count);
    return {.min = rounded ? static_cast<int64_t>(std::llround(m_lowest)) : m_min,
            .max = rounded ? static_cast<int64_t>(std::llround(m_highest)) : m_max,
            .sum = static_cast<int64_t>(std::clamp<Wide>(sum, INT64_MIN, INT64_MAX)),
            .mean = static_cast<int64_t>(mean),
            .count = m_count,
            .deviation = static_cast<double>(
                std::sqrt(std::max(0.0L, ownSquaredDeviations) / static_cast<long double>(m_count))),
            .lowest = m_lowest,
            .highest = m_highest};
}

size_t ItemSlot::RecordCount() const {
    size_t count = 0;
    for (const auto& [number, values] : acquisitions) {
        count += values.count;
    }
    return count;
}

void ResultStore::Register(std::vector<EVTestItem> newDefinitions, std::span<const ItemRef> unmeasured) {
    for (ItemSlot& slot : m_slots) {
        slot.enabled = false;
        slot.definitions.clear();
    }
    items.clear();
    definitions = std::move(newDefinitions);
    for (const EVTestItem& definition : definitions) {
        ItemSlot& slot = Slot(definition.ref);
        if (!std::exchange(slot.enabled, true)) {
            items.push_back(definition.ref);
        }
        slot.definitions.push_back(definition);
    }
    for (const ItemRef item : unmeasured) {
        if (!std::exchange(Slot(item).enabled, true)) {
            items.push_back(item);
        }
    }
}

void ResultStore::Append(ItemRef item, int acquisition, Records records) {
    if (records.empty()) {
        return;
    }
    Hold(acquisition);
    HoldingOf(acquisition).filed = false;
    AddTo(item, acquisition, std::move(records));
}

void ResultStore::Append(int acquisition, FrameRecords& frame, std::span<FrameRecords> more) {
    // The items with records, in the order of their slots.
    std::vector<bool> withRecords;
    size_t records = 0;
    const auto count = [&](const FrameRecords& each) {
        for (auto&& [item, list] : each) {
            const auto slot = static_cast<size_t>(item.Slot());
            withRecords.resize(std::max(withRecords.size(), slot + 1));
            withRecords[slot] = true;
            records += list.size();
        }
    };
    count(frame);
    for (const FrameRecords& further : more) {
        count(further);
    }
    std::vector<ItemRef> items;
    for (size_t slot = 0; slot < withRecords.size(); ++slot) {
        if (withRecords[slot]) {
            items.push_back(ItemRef::OfSlot(static_cast<int>(slot)));
        }
    }
    // Each item's list of the frame and of the further legs, and the spare lists that go to those legs, once each has
    // one for every item: the items are added up side by side.
    if (!more.empty()) {
        m_spare.resize(std::max(m_spare.size(), more.size() + 1));
    }
    for (const ItemRef item : items) {
        frame[item];
        for (size_t leg = 0; leg < more.size(); ++leg) {
            more[leg][item];
            m_spare[leg + 1][item];
        }
    }
    std::vector<std::pair<ItemRef, Records*>> lists;
    for (const ItemRef item : items) {
        lists.emplace_back(item, &frame[item]);
    }
    if (lists.empty()) {
        return;
    }
    Hold(acquisition);
    HoldingOf(acquisition).filed = false;
    // Each list goes to a slot of its own, so that their sums are added up side by side. The values that a run keeps
    // of every acquisition are made here, from this thread's heap: made by the pool's threads, they would spread over
    // the heaps of all of them, and a long run's memory would grow the faster.
    for (const auto& [item, list] : lists) {
        AcquisitionIn(Slot(item).acquisitions, acquisition);
    }
    const auto add = [&](size_t list) { AddTo(lists[list].first, acquisition, std::move(*lists[list].second), more); };
    if (records >= kRecordsWorthThreads && lists.size() > 1) {
        WorkPool::Shared().ForEach(lists.size(), add);
    } else {
        for (size_t list = 0; list < lists.size(); ++list) {
            add(list);
        }
    }
}

bool ResultStore::BeginShares(int acquisition, bool inChunks) {
    if (IsHeld(acquisition) || HasRecords(acquisition)) {
        return false;
    }
    // As `Hold` makes it of an acquisition without records.
    Holding& holding = HoldingOf(acquisition);
    holding.filed = false;
    if (m_files != nullptr && inChunks) {
        holding.chunking = std::make_unique<Chunking>(m_slots.size());
    }
    return true;
}

void ResultStore::AppendShare(int acquisition, FrameRecords& share) {
    for (auto&& [item, list] : share) {
        AppendShare(acquisition, item, std::move(list));
    }
}

void ResultStore::AppendShare(int acquisition, ItemRef item, Records&& list) {
    const size_t added = list.size();
    Holding& holding = m_held.at(acquisition);
    if (holding.chunking == nullptr) {
        AddTo(item, acquisition, std::move(list));
        return;
    }
    Chunking::Slot& slot = holding.chunking->bySlot[static_cast<size_t>(item.Slot())];
    {
        const std::lock_guard lock(slot.mutex);
        AddTo(item, acquisition, std::move(list));
    }
    holding.chunking->uncoded.fetch_add(added, std::memory_order_relaxed);
    slot.waiting.store(true, std::memory_order_release);
    ChunkIfMany(acquisition, *holding.chunking, added);
}

bool ResultStore::CodeAhead(int acquisition, ItemRef item, Records& list, CodedShare& share) const {
    const auto holding = m_held.find(acquisition);
    if (list.empty() || holding == m_held.end() || holding->second.chunking == nullptr ||
        !holding->second.chunking->on.load(std::memory_order_acquire)) {
        return false;
    }
    share.item = item;
    share.coded.clear();
    share.values.resize(list.size());
    share.marks.resize(list.size());
    // Taken as the coder comes to them, while they are in the cache: the list has left it since it was made.
    double* const values = share.values.data();
    uint8_t* const marks = share.marks.data();
    EVAcqRecord* const records = list.data();
    const SpillBlockVisitor take = [values, marks, records, acquisition](size_t from, size_t count) {
        for (size_t at = from; at < from + count; ++at) {
            EVAcqRecord& record = records[at];
            // As `AddTo` gives it, before it is coded.
            if (record.acqNumber != acquisition) {
                record.acqNumber = acquisition;
            }
            values[at] = record.value;
            marks[at] = static_cast<uint8_t>((record.pass != 0 ? CodedShare::kPasses : 0) |
                                             (StatisticsRules::Counts(record) ? CodedShare::kCounted : 0));
        }
    };
    // Coded into room that the thread keeps, and then taken in as few bytes as it needs: many such shares may wait
    // for their turn.
    thread_local std::vector<char> coded;
    coded.clear();
    if (!CodeSpillChunk(item, 0, list, coded, &take)) {
        share = CodedShare();
        return false;
    }
    share.coded.assign(coded.begin(), coded.end());
    list = Records();
    return true;
}

void ResultStore::AppendShare(int acquisition, CodedShare& share) {
    Holding& holding = m_held.at(acquisition);
    const auto slotIndex = static_cast<size_t>(share.item.Slot());
    Chunking::Slot& slot = holding.chunking->bySlot[slotIndex];
    const size_t count = share.values.size();
    {
        const std::lock_guard lock(slot.mutex);
        AddTo(acquisition, share);
        // After the records of the item that came before it.
        QueueHeld(holding.bySlot[slotIndex], slot);
        slot.queue.push_back({.coded = std::move(share.coded), .count = count});
    }
    holding.chunking->uncoded.fetch_add(count, std::memory_order_relaxed);
    slot.waiting.store(true, std::memory_order_release);
}

void ResultStore::QueueHeld(HeldRecords& held, Chunking::Slot& slot) {
    // Counted first: the first piece, once moved, leaves none.
    const size_t pieces = held.PieceCount();
    for (size_t piece = 0; piece < pieces; ++piece) {
        Records& records = held.Piece(piece);
        const size_t count = records.size();
        slot.queue.push_back({.records = std::move(records), .count = count});
    }
    held = HeldRecords();
}

void ResultStore::ChunkIfMany(int acquisition, Chunking& chunking, size_t added) {
    if (chunking.on.load(std::memory_order_acquire) ||
        chunking.held.fetch_add(added, std::memory_order_relaxed) + added < kRecordsHeldInShares) {
        return;
    }
    const std::lock_guard lock(chunking.starting);
    if (!chunking.on.load(std::memory_order_relaxed) && !chunking.failed) {
        chunking.failed = !m_files->BeginChunks(acquisition, GroupCount());
        chunking.on.store(!chunking.failed, std::memory_order_release);
    }
}

bool ResultStore::CodeShares(int acquisition) {
    const auto holding = m_held.find(acquisition);
    if (holding == m_held.end() || holding->second.chunking == nullptr ||
        !holding->second.chunking->on.load(std::memory_order_acquire)) {
        return false;
    }
    // The walk makes records faster than one thread codes them: while many wait, the threads that come here code them
    // rather than walk on, so that they do not pile up.
    Chunking& chunking = *holding->second.chunking;
    bool took = true;
    while (took && chunking.uncoded.load(std::memory_order_relaxed) >= kRecordsHeldInShares) {
        took = false;
        for (size_t slot = 0; slot < chunking.bySlot.size(); ++slot) {
            took = ChunkHeld(acquisition, holding->second, slot, false) || took;
        }
    }
    return chunking.uncoded.load(std::memory_order_relaxed) >= kRecordsHeldInShares;
}

bool ResultStore::ChunkHeld(int acquisition, Holding& holding, size_t slot, bool wait) {
    Chunking::Slot& own = holding.chunking->bySlot[slot];
    if (!own.waiting.load(std::memory_order_acquire)) {
        return false;
    }
    std::unique_lock lock(own.mutex, std::defer_lock);
    if (wait) {
        lock.lock();
    } else if (!lock.try_lock()) {
        return false;
    }
    // One piece at a time, with its place, so that the pieces of a busy item are coded on several threads at once.
    QueueHeld(holding.bySlot[slot], own);
    if (own.queue.empty()) {
        own.waiting.store(false, std::memory_order_relaxed);
        return false;
    }
    Chunking::Slot::Piece piece = std::move(own.queue.front());
    own.queue.pop_front();
    const uint32_t place = own.nextPlace++;
    own.waiting.store(!own.queue.empty(), std::memory_order_relaxed);
    lock.unlock();
    // A chunk that could not be written fails the file, which `EndShares` then finds.
    if (piece.coded.empty()) {
        m_files->AppendChunk(acquisition, ItemRef::OfSlot(static_cast<int>(slot)), place, piece.records);
    } else {
        // Coded before its place was known. One whose place cannot be set fails the file too.
        const bool placed = SetSpillChunkPlace(piece.coded, place);
        m_files->AppendCoded(acquisition, placed ? std::span<const char>(piece.coded) : std::span<const char>());
    }
    holding.chunking->uncoded.fetch_sub(piece.count, std::memory_order_relaxed);
    return true;
}

void ResultStore::ReturnLegRoom(std::span<FrameRecords> further) {
    for (size_t leg = 0; leg < further.size(); ++leg) {
        const std::span<Records> lists = further[leg].Lists();
        // Only the spare lists that there are have room to give: a long frame has thousands of legs, and a table of
        // empty lists for each would be held for nothing.
        const std::span<Records> spares = leg + 1 < m_spare.size() ? m_spare[leg + 1].Lists() : std::span<Records>();
        for (size_t slot = 0; slot < lists.size() && slot < spares.size(); ++slot) {
            // Those that the store took.
            if (lists[slot].capacity() == 0) {
                lists[slot] = std::move(spares[slot]);
                spares[slot] = Records();
                lists[slot].clear();
            }
        }
    }
}

void ResultStore::TakeLegRoom(std::span<FrameRecords> legRoom, bool ahead) {
    size_t room = 0;
    for (FrameRecords& lists : legRoom) {
        for (const Records& list : lists.Lists()) {
            room += list.capacity();
        }
    }
    for (size_t piece = 1; piece < m_spare.size(); ++piece) {
        for (const Records& list : m_spare[piece].Lists()) {
            room += list.capacity();
        }
    }
    // The legs of the acquisition before are in its further pieces.
    ReuseOldestWriting(room, 1, ahead ? acqCount + 1 : acqCount);
    for (size_t leg = 0; leg < legRoom.size() && leg + 1 < m_spare.size(); ++leg) {
        const std::span<Records> spares = m_spare[leg + 1].Lists();
        for (size_t slot = 0; slot < spares.size(); ++slot) {
            Records& spare = spares[slot];
            if (spare.capacity() == 0) {
                continue;
            }
            Records& list = legRoom[leg][ItemRef::OfSlot(static_cast<int>(slot))];
            if (list.capacity() < spare.capacity()) {
                list.clear();
                std::swap(list, spare);
                list.clear();
            }
        }
    }
}

void ResultStore::EndShares(int acquisition) {
    const auto holding = m_held.find(acquisition);
    if (holding != m_held.end() && holding->second.chunking != nullptr && holding->second.chunking->on) {
        // The rest of its records go after those in its chunks, and its file then holds them all.
        Holding& chunked = holding->second;
        for (auto& slot : chunked.chunking->bySlot) {
            slot.waiting.store(true, std::memory_order_relaxed);
        }
        WorkPool::Shared().ForEach(m_slots.size(), [&](size_t slot) {
            while (ChunkHeld(acquisition, chunked, slot, true)) {
            }
        });
        m_held.erase(holding);
        if (!m_files->EndChunks(acquisition)) {
            // Its values are gone with the file, so that what the store counts stays what it can give; the files
            // name it among those not written.
            for (size_t slot = 0; slot < m_slots.size(); ++slot) {
                if (const auto found = FindAcquisition(m_slots[slot].acquisitions, acquisition);
                    found != m_slots[slot].acquisitions.end()) {
                    m_slots[slot].acquisitions.erase(found);
                    ForgetTotals(ItemRef::OfSlot(static_cast<int>(slot)));
                }
            }
        }
        return;
    }
    if (holding != m_held.end()) {
        holding->second.chunking.reset();
    }
    if (!HasRecords(acquisition)) {
        m_held.erase(acquisition);
    }
}

void ResultStore::AddTo(int acquisition, CodedShare& share) {
    const ItemRef item = share.item;
    if (const TotalsBefore& totals = m_totals[static_cast<size_t>(item.Slot())];
        totals.newest && acquisition < *totals.newest) {
        ForgetTotals(item);
    }
    AcquiredValues& values = AcquisitionIn(Slot(item).acquisitions, acquisition);
    // The very sums that its records would add, in their order.
    ValueGather sums(values);
    for (size_t record = 0; record < share.values.size(); ++record) {
        const uint8_t marks = share.marks[record];
        sums.Add(share.values[record], (marks & CodedShare::kPasses) != 0, (marks & CodedShare::kCounted) != 0);
    }
    sums.Into(values);
    values.count += share.values.size();
    // Their room may serve another share.
    share.values.clear();
    share.marks.clear();
}

void ResultStore::AddTo(ItemRef item, int acquisition, Records&& records, std::span<FrameRecords> more) {
    if (const TotalsBefore& totals = m_totals[static_cast<size_t>(item.Slot())];
        totals.newest && acquisition < *totals.newest) {
        ForgetTotals(item);
    }
    AcquiredValues& values = AcquisitionIn(Slot(item).acquisitions, acquisition);
    // Gathered in a copy, which the writes to the records cannot reach, so that it stays in registers.
    AcquiredValues gathered;
    gathered.sums = values.sums;
    gathered.valueSum = values.valueSum;
    gathered.lowestValue = values.lowestValue;
    gathered.highestValue = values.highestValue;
    gathered.failedRecords = values.failedRecords;
    gathered.failsTest = values.failsTest;
    const auto gather = [&](std::span<EVAcqRecord> added) {
        // Summed in locals: through the lambda's reference the copy might be among the records that it writes, and
        // would go to memory and back with every record.
        ValueGather sums(gathered);
        for (EVAcqRecord& record : added) {
            // Mostly given as it was made: a store into each record would send its line back to memory once more.
            if (record.acqNumber != acquisition) {
                record.acqNumber = acquisition;
            }
            sums.Add(record.value, record.pass != 0, StatisticsRules::Counts(record));
        }
        sums.Into(gathered);
    };
    gather(records);
    // Held as they are, where they are.
    HeldRecords& held = m_held.at(acquisition).bySlot[static_cast<size_t>(item.Slot())];
    const size_t count = records.size();
    held.Add(std::move(records));
    for (size_t leg = 0; leg < more.size(); ++leg) {
        Records& list = more[leg][item];
        gather(list);
        values.count += list.size();
        held.Add(std::move(list));
        Records& spare = m_spare[leg + 1][item];
        list = std::move(spare);
        spare = Records();
        list.clear();
    }
    values.sums = gathered.sums;
    values.valueSum = gathered.valueSum;
    values.lowestValue = gathered.lowestValue;
    values.highestValue = gathered.highestValue;
    values.failedRecords = gathered.failedRecords;
    values.failsTest = gathered.failsTest;
    values.count += count;
}

ResultStore::Holding& ResultStore::HoldingOf(int acquisition) {
    const auto [holding, made] = m_held.try_emplace(acquisition);
    if (made) {
        holding->second.bySlot.resize(m_slots.size());
    }
    return holding->second;
}

const HeldRecords* ResultStore::HeldIn(int acquisition, ItemRef item) const {
    const auto holding = m_held.find(acquisition);
    return holding == m_held.end() ? nullptr : &holding->second.bySlot[static_cast<size_t>(item.Slot())];
}

HeldRecords* ResultStore::HeldIn(int acquisition, ItemRef item) {
    return const_cast<HeldRecords*>(std::as_const(*this).HeldIn(acquisition, item));
}

bool ResultStore::Settle(int acquisition) const {
    return m_files == nullptr || m_files->Wait(acquisition);
}

bool ResultStore::HasRecords(int acquisition) const {
    return std::ranges::any_of(m_slots, [&](const ItemSlot& slot) {
        return FindAcquisition(slot.acquisitions, acquisition) != slot.acquisitions.end();
    });
}

bool ResultStore::Hold(int acquisition, bool keepUnreadable) {
    if (m_held.contains(acquisition)) {
        // Its file may be being written from the records that the caller is about to change.
        Settle(acquisition);
        return true;
    }
    const bool filed = m_files != nullptr && HasRecords(acquisition);
    Holding& holding = HoldingOf(acquisition);
    holding.filed = filed;
    if (!filed) {
        return true;
    }
    std::optional<FrameRecords> read = m_files->ReadAll(acquisition, GroupCount());
    bool whole = read.has_value();
    for (size_t slot = 0; slot < m_slots.size() && whole; ++slot) {
        const auto found = FindAcquisition(m_slots[slot].acquisitions, acquisition);
        whole = found == m_slots[slot].acquisitions.end() ||
                read->Of(ItemRef::OfSlot(static_cast<int>(slot))).size() == found->second.count;
    }
    if (!whole && keepUnreadable) {
        m_held.erase(acquisition);
        return false;
    }
    for (size_t slot = 0; slot < m_slots.size(); ++slot) {
        const auto found = FindAcquisition(m_slots[slot].acquisitions, acquisition);
        if (found == m_slots[slot].acquisitions.end()) {
            continue;
        }
        if (whole) {
            holding.bySlot[slot] = HeldRecords(std::move((*read)[ItemRef::OfSlot(static_cast<int>(slot))]));
        } else {
            m_slots[slot].acquisitions.erase(found);
            ForgetTotals(ItemRef::OfSlot(static_cast<int>(slot)));
        }
    }
    holding.filed = whole;
    return whole;
}

void ResultStore::LetGo(int acquisition) {
    const auto holding = m_held.find(acquisition);
    if (holding == m_held.end()) {
        return;
    }
    std::vector<HeldRecords>& bySlot = holding->second.bySlot;
    for (size_t slot = 0; slot < bySlot.size(); ++slot) {
        HeldRecords& records = bySlot[slot];
        // Counted first: the first piece, once moved, leaves none.
        const size_t pieces = records.PieceCount();
        m_spare.resize(std::max(m_spare.size(), pieces));
        for (size_t piece = 0; piece < pieces; ++piece) {
            Records& spare = m_spare[piece][ItemRef::OfSlot(static_cast<int>(slot))];
            if (records.Piece(piece).capacity() > spare.capacity()) {
                spare = std::move(records.Piece(piece));
            }
        }
    }
    m_held.erase(holding);
}

void ResultStore::File(int acquisition) {
    if (m_files == nullptr) {
        return;
    }
    const auto held = m_held.find(acquisition);
    if (held == m_held.end() && HasRecords(acquisition)) {
        return;
    }
    m_files->Write(acquisition, SlotRecordsOf(acquisition));
    if (held != m_held.end()) {
        held->second.filed = true;
    }
}

void ResultStore::Release() {
    Release(acqCount);
}

void ResultStore::Release(int newest) {
    // The files still being written, oldest first; those of the others are written.
    std::vector<int> writing;
    std::vector<int> written;
    for (const auto& [acquisition, holding] : m_held) {
        if (acquisition != newest && holding.filed) {
            const std::optional<bool> whole = m_files != nullptr ? m_files->Written(acquisition) : true;
            if (!whole) {
                writing.push_back(acquisition);
            } else if (*whole) {
                written.push_back(acquisition);
            }
        }
    }
    // The oldest writes are waited for only beyond the last few, whose records stay until their files are whole.
    for (size_t each = 0; each + kFilesBehind < writing.size(); ++each) {
        if (Settle(writing[each])) {
            written.push_back(writing[each]);
        }
    }
    for (const int acquisition : written) {
        LetGo(acquisition);
    }
}

void ResultStore::ReuseOldestWriting(size_t spareRoom, size_t firstPiece, int newest) {
    const auto oldest =
        std::ranges::find_if(m_held, [&](const auto& held) { return held.first != newest && held.second.filed; });
    if (oldest == m_held.end() || m_files == nullptr || m_files->Written(oldest->first).has_value()) {
        return;
    }
    size_t records = 0;
    for (const HeldRecords& list : oldest->second.bySlot) {
        for (size_t piece = firstPiece; piece < list.PieceCount(); ++piece) {
            records += list.Piece(piece).size();
        }
    }
    if (records >= kRecordsWorthWaitingFor && spareRoom < records && Settle(oldest->first)) {
        LetGo(oldest->first);
    }
}

size_t ResultStore::HeldRecordCount() const {
    size_t count = 0;
    for (const auto& [acquisition, holding] : m_held) {
        for (const HeldRecords& records : holding.bySlot) {
            count += records.size();
        }
    }
    return count;
}

FrameRecords ResultStore::TakeBuffers(bool ahead) {
    // The files of the frames before may have been written since they were judged. Lists taken ahead of the frame's
    // evaluation, while the newest acquisition is still the one before, may take that one's room too: its file holds
    // its records as for any other.
    const int newest = ahead ? acqCount + 1 : acqCount;
    Release(newest);
    const bool spareRoom = !m_spare.empty() && std::ranges::any_of(m_spare.front().Lists(), [](const Records& list) {
        return list.capacity() > 0;
    });
    if (!spareRoom) {
        ReuseOldestWriting(0, 0, newest);
    }
    if (m_spare.empty()) {
        return {};
    }
    FrameRecords buffers = std::exchange(m_spare.front(), FrameRecords());
    for (Records& list : buffers.Lists()) {
        list.clear();
    }
    return buffers;
}

void ResultStore::ReturnBuffers(FrameRecords&& buffers) {
    const std::span<Records> lists = buffers.Lists();
    m_spare.resize(std::max<size_t>(m_spare.size(), 1));
    // Grown once to the last list, not one slot at a time.
    if (!lists.empty()) {
        m_spare.front()[ItemRef::OfSlot(static_cast<int>(lists.size() - 1))];
    }
    for (size_t slot = 0; slot < lists.size(); ++slot) {
        Records& spare = m_spare.front()[ItemRef::OfSlot(static_cast<int>(slot))];
        if (lists[slot].capacity() > spare.capacity()) {
            spare = std::move(lists[slot]);
        }
    }
}

bool ResultStore::Rejudge(ItemRef item, int acquisition, const EVTestItem& limits) {
    auto& acquisitions = Slot(item).acquisitions;
    auto found = acquisitions.find(acquisition);
    if (found == acquisitions.end()) {
        return false;
    }
    // A filed acquisition is read back only when a verdict may change: not when every value passed and passes, or
    // failed and fails.
    const AcquiredValues& known = found->second;
    // As the engine judged them.
    const bool wholeUnits = m_rules.JudgesInWholeUnits(item);
    const auto judged = [wholeUnits](double value) { return wholeUnits ? std::trunc(value) : value; };
    const double lowest = judged(known.lowestValue);
    const double highest = judged(known.highestValue);
    const bool allPass = limits.Admits(lowest, highest);
    const bool allFail = (limits.hasMin && highest < static_cast<double>(limits.minLimit)) ||
                         (limits.hasMax && lowest > static_cast<double>(limits.maxLimit));
    const bool wasHeld = IsHeld(acquisition);
    if (!wasHeld && ((allPass && known.failedRecords == 0) || (allFail && known.failedRecords == known.count))) {
        return false;
    }
    // One whose file has gone keeps the values and verdicts that it was judged with: without its records it cannot be
    // judged again, and its values still count. The run names it as lost. A missing file is not read: a read is tried
    // for some 100 ms, and every frame judges the earlier ones again.
    if (!wasHeld && m_files != nullptr && !QFile::exists(m_files->PathOf(acquisition))) {
        return false;
    }
    if (!Hold(acquisition, true) || (found = acquisitions.find(acquisition)) == acquisitions.end()) {
        return false;
    }
    AcquiredValues& values = found->second;
    bool flipped = false;
    values.failedRecords = 0;
    values.failsTest = false;
    m_held.at(acquisition).bySlot[static_cast<size_t>(item.Slot())].ForEach([&](EVAcqRecord& record) {
        const bool pass = limits.Admits(judged(record.value), judged(record.value));
        flipped = flipped || pass != (record.pass != 0);
        record.pass = pass;
        values.failedRecords += pass ? 0 : 1;
        values.failsTest = values.failsTest || (record.packetIndex >= 0 && !pass);
    });
    if (flipped) {
        HoldingOf(acquisition).filed = false;
    } else if (!wasHeld) {
        LetGo(acquisition);
    }
    return flipped;
}

FrameRecords ResultStore::RecordsOf(int acquisition) const {
    std::optional<FrameRecords> filed;
    if (!IsHeld(acquisition) && m_files != nullptr && HasRecords(acquisition)) {
        filed = m_files->ReadAll(acquisition, GroupCount());
    }
    FrameRecords records;
    for (int slot = 0; slot < std::ssize(m_slots); ++slot) {
        const auto& acquisitions = m_slots[slot].acquisitions;
        if (const auto found = acquisitions.find(acquisition); found != acquisitions.end()) {
            const ItemRef item = ItemRef::OfSlot(slot);
            if (filed) {
                records[item] = std::move((*filed)[item]);
            } else if (const HeldRecords* held = HeldIn(acquisition, item)) {
                Records buffer;
                const std::span<const EVAcqRecord> joined = held->Joined(buffer);
                records[item] = buffer.empty() ? Records(joined.begin(), joined.end()) : std::move(buffer);
            } else {
                records[item];
            }
        }
    }
    return records;
}

std::optional<std::span<const EVAcqRecord>> ResultStore::RecordsOf(ItemRef item, int acquisition,
                                                                   Records& buffer) const {
    const auto& acquisitions = Slot(item).acquisitions;
    const auto found = acquisitions.find(acquisition);
    if (const HeldRecords* held = HeldIn(acquisition, item); found != acquisitions.end() && held != nullptr) {
        return held->Joined(buffer);
    }
    const auto pieces = PiecesOf(item, acquisition, buffer);
    if (!pieces) {
        return std::nullopt;
    }
    return pieces->empty() ? std::span<const EVAcqRecord>() : pieces->front();
}

std::optional<std::vector<std::span<const EVAcqRecord>>> ResultStore::PiecesOf(ItemRef item, int acquisition,
                                                                               Records& buffer) const {
    const auto& acquisitions = Slot(item).acquisitions;
    const auto found = acquisitions.find(acquisition);
    std::vector<std::span<const EVAcqRecord>> pieces;
    if (found == acquisitions.end()) {
        return pieces;
    }
    if (const HeldRecords* held = HeldIn(acquisition, item)) {
        for (size_t piece = 0; piece < held->PieceCount(); ++piece) {
            pieces.emplace_back(held->Piece(piece));
        }
        return pieces;
    }
    std::optional<Records> read =
        m_files != nullptr ? m_files->ReadItem(acquisition, item, GroupCount()) : std::nullopt;
    if (!read || read->size() != found->second.count) {
        return std::nullopt;
    }
    buffer = std::move(*read);
    if (!buffer.empty()) {
        pieces.emplace_back(buffer);
    }
    return pieces;
}

bool ResultStore::ForEachPiece(ItemRef item, int acquisition,
                               const std::function<void(std::span<const EVAcqRecord>)>& take) const {
    const auto& acquisitions = Slot(item).acquisitions;
    const auto found = acquisitions.find(acquisition);
    if (found == acquisitions.end()) {
        return true;
    }
    if (const HeldRecords* held = HeldIn(acquisition, item)) {
        for (size_t piece = 0; piece < held->PieceCount(); ++piece) {
            if (!held->Piece(piece).empty()) {
                take(held->Piece(piece));
            }
        }
        return true;
    }
    size_t count = 0;
    const bool read = m_files != nullptr && m_files->ReadItemInBlocks(acquisition, item, GroupCount(),
                                                                      [&](std::span<const EVAcqRecord> block) {
                                                                          count += block.size();
                                                                          take(block);
                                                                      });
    return read && count == found->second.count;
}

SlotRecords ResultStore::SlotRecordsOf(int acquisition) const {
    SlotRecords bySlot(m_slots.size());
    const auto holding = m_held.find(acquisition);
    for (size_t slot = 0; holding != m_held.end() && slot < holding->second.bySlot.size(); ++slot) {
        const HeldRecords& held = holding->second.bySlot[slot];
        for (size_t piece = 0; piece < held.PieceCount(); ++piece) {
            bySlot.Add(slot, held.Piece(piece));
        }
    }
    return bySlot;
}

std::pair<double, size_t> ResultStore::ValueTotals(ItemRef item) const {
    const auto& acquisitions = Slot(item).acquisitions;
    if (acquisitions.empty()) {
        return {0.0, 0};
    }
    TotalsBefore& before = m_totals[static_cast<size_t>(item.Slot())];
    auto next = before.newest ? acquisitions.lower_bound(*before.newest) : acquisitions.begin();
    const auto newest = std::prev(acquisitions.end());
    for (; next != newest; ++next) {
        before.sum += next->second.valueSum;
        before.count += next->second.count;
    }
    before.newest = newest->first;
    return {before.sum + newest->second.valueSum, before.count + newest->second.count};
}

void ResultStore::ForgetTotals(std::optional<ItemRef> item) {
    if (item) {
        m_totals[static_cast<size_t>(item->Slot())] = {};
    } else {
        std::ranges::fill(m_totals, TotalsBefore());
    }
}

int ResultStore::TestCount() const {
    int count = std::max(acqCount, 0);
    for (const ItemSlot& slot : m_slots) {
        count = slot.acquisitions.empty() ? count : std::max(count, slot.acquisitions.rbegin()->first);
    }
    return count;
}

int ResultStore::FailCount() const {
    std::set<int> failed;
    for (const ItemSlot& slot : m_slots) {
        for (const auto& [number, values] : slot.acquisitions) {
            if (values.failsTest) {
                failed.insert(number);
            }
        }
    }
    return static_cast<int>(failed.size());
}

void ResultStore::RefreshStatistics() {
    for (const ItemRef item : items) {
        ValueSums sums;
        for (const auto& [number, values] : Slot(item).acquisitions) {
            sums.Add(values.sums);
        }
        Slot(item).statistics = sums.Statistics(m_rules.JudgesExactly(item));
    }
}

bool ResultStore::Trim(int count) {
    if (count < 0 || count >= acqCount) {
        return false;
    }
    for (auto held = m_held.upper_bound(count); held != m_held.end(); held = m_held.erase(held)) {
        Settle(held->first);
    }
    ForgetTotals();
    for (ItemSlot& slot : m_slots) {
        slot.acquisitions.erase(slot.acquisitions.upper_bound(count), slot.acquisitions.end());
        for (ValueLocation& extreme : slot.extremes) {
            extreme = extreme.acquisition > count ? ValueLocation() : extreme;
        }
    }
    acqCount = count;
    return true;
}

void ResultStore::TrimRecords(ItemRef item, size_t count) {
    ForgetTotals(item);
    ItemSlot& slot = Slot(item);
    for (size_t held = slot.RecordCount(); held > count; held = slot.RecordCount()) {
        // Held from now on: its file still has the records dropped here.
        const int acquisition = slot.acquisitions.rbegin()->first;
        if (!Hold(acquisition)) {
            continue;
        }
        Holding& holding = HoldingOf(acquisition);
        holding.filed = false;
        slot.acquisitions.erase(std::prev(slot.acquisitions.end()));
        HeldRecords records = std::exchange(holding.bySlot[static_cast<size_t>(item.Slot())], HeldRecords());
        records.DropLast(std::min(held - count, records.size()));
        Append(item, acquisition, records.Take());
    }
}

void ResultStore::ResetDerived() {
    for (ItemSlot& slot : m_slots) {
        slot.statistics = {};
        slot.packetSummaries.clear();
    }
    overviewRows.clear();
    detailCount = 0;
}

void ResultStore::Clear() {
    if (m_files != nullptr) {
        m_files->WaitAll();
    }
    m_held.clear();
    ForgetTotals();
    for (ItemSlot& slot : m_slots) {
        slot = {.definitions = std::move(slot.definitions)};
    }
    acqCount = detailCount = 0;
}

}  // namespace ev

#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "apicore/analysers/common/numbered_table.h"
#include "apicore/analysers/common/record_pieces.h"
#include "apicore/analysers/common/records.h"

namespace ev {

/// Where the statistics of buses differ.
struct StatisticsRules {
    /// A value outside every packet, before the first or between two, counts in no statistic, verdict or histogram:
    /// no row of the detail report holds it, and the frame does not show the state of the bus in which it was taken.
    static bool Counts(const EVAcqRecord& record) { return record.packetIndex >= 0; }

    /// Whether the item's whole values are rounded, where the others are truncated; null for none. Either way the
    /// reports judge the values as the engine judged them.
    bool (*judgedExactly)(ItemRef item) = nullptr;
    /// Whether the engine judges the item's values truncated to whole units, where the others are judged as they are;
    /// null for none.
    bool (*judgedInWholeUnits)(ItemRef item) = nullptr;

    bool JudgesExactly(ItemRef item) const { return judgedExactly != nullptr && judgedExactly(item); }
    bool JudgesInWholeUnits(ItemRef item) const { return judgedInWholeUnits != nullptr && judgedInWholeUnits(item); }
};

/// In whole Hz, ps or µV.
struct ItemStatistics {
    static constexpr int64_t kUnreached = 1'000'000'000'000;

    int64_t min = kUnreached;
    int64_t max = -kUnreached;
    int64_t sum = 0;
    int64_t mean = 0;
    int64_t count = 0;
    double deviation = 0;  ///< of the population of the whole values, around their own mean, not `mean`
    /// The extremes as the records hold them, before they are made whole.
    double lowest = static_cast<double>(kUnreached);
    double highest = -static_cast<double>(kUnreached);
};

/// Sums from which the statistics of any number of acquisitions follow without another look at their records.
class ValueSums {
public:
    /// The extremes are those of the values, as the mean and the deviation are: a level's value is the level, and the
    /// lowest and highest samples that its record also holds are not values of the item.
    void Add(const EVAcqRecord& record) { Add(record.value); }
    /// Of a record of that value.
    void Add(double recordValue) {
        const int64_t value = Truncated(recordValue);
        ++m_count;
        m_min = std::min(m_min, value);
        m_max = std::max(m_max, value);
        m_lowest = std::min(m_lowest, recordValue);
        m_highest = std::max(m_highest, recordValue);
        m_sum += std::abs(recordValue - static_cast<double>(value)) < 1 ? recordValue : static_cast<double>(value);
        m_truncatedSum += value;
        m_truncatedSquares += Wide{value} * value;
    }
    void Add(const ValueSums& other);
    /// `rounded` gives the extremes and the mean rounded to whole units, not truncated.
    ItemStatistics Statistics(bool rounded = false) const;

private:
    __extension__ using Wide = __int128;

    int64_t m_count = 0;
    int64_t m_min = INT64_MAX;
    int64_t m_max = INT64_MIN;
    double m_lowest = std::numeric_limits<double>::infinity();
    double m_highest = -std::numeric_limits<double>::infinity();
    long double m_sum = 0;
    Wide m_truncatedSum = 0;
    Wide m_truncatedSquares = 0;
};

/// One item's values in one acquisition: what the reports need of them but their records, which is kept for every
/// acquisition. The records themselves are kept apart, only while the store holds the acquisition, and otherwise in
/// its file.
struct AcquiredValues {
    // The sums first, whose alignment would leave room unused before them: a long run keeps one of these for every
    // item of every acquisition.
    ValueSums sums;
    size_t count = 0;  ///< of its records, held or filed
    // Of all the records, counted or not
    double valueSum = 0;
    double lowestValue = std::numeric_limits<double>::infinity();
    double highestValue = -std::numeric_limits<double>::infinity();
    size_t failedRecords = 0;
    bool failsTest = false;
};

class RecordFiles;

/// An item's list of an acquisition coming in shares, coded for its file before the shares of the item that come before
/// it, with what its sums need of each record: its records are let go once coded, and its place among the item's lists
/// is given as it is appended, in the item's order.
struct CodedShare {
    /// Of `marks`.
    static constexpr uint8_t kPasses = 1;
    static constexpr uint8_t kCounted = 2;

    ItemRef item;
    std::vector<char> coded;     ///< as a list of a file in chunks, at place 0
    std::vector<double> values;  ///< of its records, in order
    std::vector<uint8_t> marks;  ///< of its records, in order: `kPasses`, `kCounted`
};

struct ItemSlot {
    /// The definition whose limits count; null without one.
    const EVTestItem* Limits() const { return definitions.empty() ? nullptr : &definitions.back(); }
    /// Of all acquisitions.
    size_t RecordCount() const;

    bool enabled = false;
    std::vector<EVTestItem> definitions;
    NumberedTable<AcquiredValues> acquisitions;  ///< only those with records; written through `ResultStore`
    ItemStatistics statistics;                   ///< as of the last overview
    std::array<ValueLocation, 2> extremes;       ///< by `Extreme`, as far as detail reports have met them
    std::vector<PacketSummary> packetSummaries;  ///< appended by each detail report
    /// Of an analyser whose limits follow what it measures: the limits by which it last judged every acquisition of the
    /// item again, while they still judge them all; none when that is not known.
    std::optional<EVTestItem> rejudgedWith;
};

/// The items of an analyser and everything that a run has found for them: what a saved state holds.
///
/// Its memory follows the frame, not the run: of each acquisition it keeps the sums, counts and verdicts from which
/// the reports follow, and it holds the records of the newest one, and of the few before it whose files are still
/// being written. Once an older acquisition's file is written its records are let go, and read back from the file
/// when they are asked for. An acquisition whose file could not be written, or whose records have changed since, stays
/// held. Without files it holds everything. An acquisition whose records come in shares, and many of them, is written
/// to its file in chunks as they come, and is not held at all once they are in.
class ResultStore {
public:
    /// Records that an acquisition coming in shares in chunks holds at most before they go to its file in chunks as
    /// they come: a record takes 104 bytes, and the longest record of a busy bus yields some 50 million.
    static constexpr size_t kRecordsHeldInShares = size_t{1} << 17;

    ResultStore(int groupCount, StatisticsRules rules)
        : m_slots(groupCount * kGroupRows), m_totals(m_slots.size()), m_rules(rules) {}

    /// Where acquisitions are filed from now on; it must outlive the store's use of it.
    void AttachFiles(RecordFiles* files) { m_files = files; }

    int GroupCount() const { return static_cast<int>(m_slots.size()) / kGroupRows; }
    const StatisticsRules& Rules() const { return m_rules; }
    std::span<const ItemSlot> Slots() const { return m_slots; }
    ItemSlot& Slot(ItemRef item) { return m_slots[item.Slot()]; }
    const ItemSlot& Slot(ItemRef item) const { return m_slots[item.Slot()]; }

    /// Replaces the items and leaves the results. Items that are enabled but never measured come after those
    /// measured, without definitions.
    void Register(std::vector<EVTestItem> newDefinitions, std::span<const ItemRef> unmeasured = {});

    /// Gives the records that acquisition's number; an acquisition that has been filed is read back first.
    void Append(ItemRef item, int acquisition, Records records);
    /// The same for every list of the frame, whose lists it takes. An item's records are those of `frame` followed by
    /// those of each of `more` in turn, which are held as they are, each list in its place: it takes the lists of
    /// `more` too, and leaves in their place empty lists with the room of released acquisitions' lists.
    void Append(int acquisition, FrameRecords& frame, std::span<FrameRecords> more = {});
    /// Makes ready for a new acquisition's records to come in shares, from several threads at once; false, with nothing
    /// done, for one that has records or is held already. Only an acquisition `inChunks` goes to its file in chunks
    /// once its records are many: the others are held whole until they are in, which is quicker.
    bool BeginShares(int acquisition, bool inChunks = true);
    /// Appends a share of the acquisition's lists, which it takes. Shares of distinct items may come at once; those of
    /// one item follow each other in the order in which they come.
    void AppendShare(int acquisition, FrameRecords& share);
    /// The same of one item's list.
    void AppendShare(int acquisition, ItemRef item, Records&& list);
    /// From any thread while shares come: codes an item's list for the acquisition's file ahead of the item's shares
    /// before it, and lets go of the list's room. False, with the list left as it is, while the acquisition does not go
    /// to its file in chunks (yet) or when the list cannot be coded.
    bool CodeAhead(int acquisition, ItemRef item, Records& list, CodedShare& share) const;
    /// Appends a share coded ahead, in its item's order as `AppendShare`, which it then follows in the file. It takes
    /// the coded bytes and the values, and leaves the room of the values.
    void AppendShare(int acquisition, CodedShare& share);
    /// From any thread while shares come: once the acquisition has many records, those held go to its file in chunks,
    /// coded on the calling thread. The threads of a walk call it between their legs. Whether many still wait to be
    /// coded, which other threads are coding.
    bool CodeShares(int acquisition);
    /// Gives the lists of a frame's legs beyond the first, once it has taken them in shares, the room of those legs of
    /// an acquisition that it has let go, emptied.
    void ReturnLegRoom(std::span<FrameRecords> further);
    /// Before a frame's walk: gives the lists of its further legs, those without room, the released room of such
    /// legs, waiting first for the oldest file still being written when only its legs' records would leave room
    /// enough. Else a frame walked in legs takes new room for them while that file holds the room of as many.
    /// `ahead`: as `TakeBuffers`.
    void TakeLegRoom(std::span<FrameRecords> legRoom, bool ahead = false);
    /// Once the shares and any `Append` are in: an acquisition that got no records is left as if none had begun.
    void EndShares(int acquisition);
    /// Read back from its file unless it is held; empty when the file cannot be read.
    FrameRecords RecordsOf(int acquisition) const;
    /// The item's records of that acquisition: those held, or those of its file copied into `buffer`. Nothing when the
    /// file cannot be read or does not hold them all. Valid until the store changes.
    std::optional<std::span<const EVAcqRecord>> RecordsOf(ItemRef item, int acquisition, Records& buffer) const;
    /// The same in the pieces in which the store holds them, without a copy: none of them or one when they are read
    /// from the file.
    std::optional<std::vector<std::span<const EVAcqRecord>>> PiecesOf(ItemRef item, int acquisition,
                                                                      Records& buffer) const;
    /// The same handed to `take` piece by piece, those held as they are held and those of the file a block at a time as
    /// they are read, so that no list read back is held whole. False when the file cannot be read or does not hold them
    /// all, once `take` has had what was read.
    bool ForEachPiece(ItemRef item, int acquisition,
                      const std::function<void(std::span<const EVAcqRecord>)>& take) const;
    /// The records of a held acquisition without a copy, for every slot of every group; valid until the store changes.
    /// No records for an acquisition that is not held.
    SlotRecords SlotRecordsOf(int acquisition) const;

    /// Hands the acquisition's file to the files to be written from its held records; an acquisition that is not held
    /// is filed already, unless it has no records. Nothing without files.
    void File(int acquisition);
    /// Lets go of the records of every held acquisition but the one shown (`acqCount`) whose file is written whole.
    /// It waits only for the oldest files beyond the last few that are still being written: those stay held.
    void Release();
    bool IsHeld(int acquisition) const { return m_held.contains(acquisition); }
    /// The records of held acquisitions.
    size_t HeldRecordCount() const;
    /// Lists for the records of the next frame: those of released acquisitions, with their room, emptied. Lets go of
    /// those whose files have been written since first, and waits for the oldest one still being written when only
    /// its room is left for a large frame.
    /// `ahead`: for a frame measured before it is evaluated, while `acqCount` is still the acquisition before, whose
    /// room may then be taken too once its file is whole.
    FrameRecords TakeBuffers(bool ahead = false);
    /// Keeps the room of lists that nobody took.
    void ReturnBuffers(FrameRecords&& buffers);

    /// Judges the item's records of that acquisition again, as passing where `limits` admit their value. True when a
    /// verdict changes; the acquisition is then held until it is filed again.
    bool Rejudge(ItemRef item, int acquisition, const EVTestItem& limits);

    /// The sum of the values of the item's records and their number, over every acquisition, added up in the order of
    /// the acquisitions. The sums of all but the newest are kept from call to call, so that a run that asks for them
    /// with each new acquisition does not add up every earlier one again.
    std::pair<double, size_t> ValueTotals(ItemRef item) const;

    /// Also counts acquisitions beyond `acqCount` that have records.
    int TestCount() const;
    int FailCount() const;
    void RefreshStatistics();

    /// Keeps acquisitions 1 to `count`; false when that drops none.
    bool Trim(int count);
    /// Drops the item's newest records until `count` are left.
    void TrimRecords(ItemRef item, size_t count);
    /// Drops what the reports have derived, but for the places of the extremes.
    void ResetDerived();
    /// Drops all results, and disables the items until they are registered again. Waits for the files' writes.
    void Clear();

    int workingMv = 0;
    int modeIndex = 0;  ///< chooses the bus's limit table
    /// The number of the newest acquisition, and so the one that detail reports show.
    int acqCount = 0;
    int detailCount = 0;  ///< detail reports of the first row; only stored
    std::vector<EVTestItem> definitions;
    std::vector<ItemRef> items;  ///< each once, in the order of its first definition; callers number them so
    std::vector<ItemRef> overviewRows;

private:
    /// Of an acquisition that comes in shares: once it holds many records, its file is written in chunks as they come,
    /// and it holds none.
    struct Chunking {
        /// A slot's held records, taken to be coded by whichever thread finds them.
        struct Slot {
            std::mutex mutex;  ///< over the slot's held records while chunks are on
            std::atomic<bool> waiting{false};
            uint32_t nextPlace = 0;  ///< of its next chunk
            /// Its pieces taken from the held records, and those coded ahead, in order, to be written.
            struct Piece {
                Records records;          ///< to be coded
                std::vector<char> coded;  ///< or coded, without its place
                size_t count = 0;         ///< of its records
            };
            std::deque<Piece> queue;
        };
        explicit Chunking(size_t slotCount) : bySlot(slotCount) {}

        std::atomic<size_t> held{0};     ///< records that came in shares
        std::atomic<size_t> uncoded{0};  ///< of those, not yet in the file
        std::atomic<bool> on{false};
        std::mutex starting;
        bool failed = false;  ///< its file could not be begun
        std::vector<Slot> bySlot;
    };
    struct Holding {
        bool filed = false;  ///< its file has been handed over, and its records have not changed since
        std::vector<HeldRecords> bySlot;
        std::unique_ptr<Chunking> chunking;  ///< while its shares come, with files
    };

    /// The holding of the acquisition, made with room for the records of every slot when there is none: the slots of
    /// a frame are then filled at once without changing the map.
    Holding& HoldingOf(int acquisition);
    /// The item's records of a held acquisition; null for one that is not held.
    HeldRecords* HeldIn(int acquisition, ItemRef item);
    const HeldRecords* HeldIn(int acquisition, ItemRef item) const;

    /// Makes the acquisition's records the store's own, to be changed: waits for its file's write, and reads a filed
    /// acquisition back. False when its file cannot be read: its values are then gone with the file, so that what the
    /// store counts stays what it can give. With `keepUnreadable` they stay instead, and the acquisition is left as it
    /// was.
    bool Hold(int acquisition, bool keepUnreadable = false);
    /// Waits for the acquisition's write; whether it was whole.
    bool Settle(int acquisition) const;
    bool HasRecords(int acquisition) const;
    /// Appends to a held acquisition. It touches the item's slot alone, so that the slots of a frame can be filled at
    /// once.
    void AddTo(ItemRef item, int acquisition, Records&& records, std::span<FrameRecords> more = {});
    /// The same of the values of a share coded ahead, which are then let go.
    void AddTo(int acquisition, CodedShare& share);
    /// Whichever the slot's pieces come from, the held records are taken to be written first.
    static void QueueHeld(HeldRecords& held, Chunking::Slot& slot);
    /// After a share that added that many records: once the acquisition's shares have brought many, its file in
    /// chunks is begun.
    void ChunkIfMany(int acquisition, Chunking& chunking, size_t added);
    /// The slot's held records to the acquisition's file in chunks, which then holds them instead. Unless `wait`,
    /// nothing while another thread has the slot. Whether it took any.
    bool ChunkHeld(int acquisition, Holding& holding, size_t slot, bool wait);
    /// Gives up the held records of an acquisition whose file holds them.
    void LetGo(int acquisition);
    /// Where released lists have room for fewer than `spareRoom` records of those that the oldest file still being
    /// written holds in its pieces from `firstPiece` on, waits for that file when they are many, and takes their room.
    /// `newest` stays held.
    void ReuseOldestWriting(size_t spareRoom, size_t firstPiece, int newest);
    /// Lets go of the acquisitions but `newest` whose files are written, and waits for the oldest writes beyond the
    /// last few.
    void Release(int newest);

    /// What `ValueTotals` has added up of the acquisitions before `newest`; forgotten when one of them changes.
    struct TotalsBefore {
        std::optional<int> newest;
        double sum = 0;
        size_t count = 0;
    };
    /// For every slot, or one.
    void ForgetTotals(std::optional<ItemRef> item = std::nullopt);

    std::vector<ItemSlot> m_slots;
    mutable std::vector<TotalsBefore> m_totals;  ///< by slot
    StatisticsRules m_rules;
    RecordFiles* m_files = nullptr;
    std::map<int, Holding> m_held;
    /// Emptied lists of released acquisitions, with their room, by their place among an item's pieces.
    std::vector<FrameRecords> m_spare;
};

}  // namespace ev

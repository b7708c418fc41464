#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <QAbstractItemModel>
#include <QMap>

#include "apicore/base/stop_flag.h"
#include "common/decode/wfm_list.h"
#include "common/frame/wave_data.h"
#include "common/panel/ctrl_panel_param.h"
#include "common/validation/ev_results.h"
#include "common/validation/ev_settings.h"
#include "common/validation/ev_settings_refusal.h"
#include "platform/system.h"

class LaDecodeHandler;

/// The distribution of an item's values over all acquisitions.
struct ItemHistogram {
    QList<int> counts;  ///< of equal bins from `minimum` to `maximum`
    double maximum = 0;
    double minimum = 0;
    std::optional<double> upperLimit;
    std::optional<double> lowerLimit;
    bool drawable = false;  ///< there are values to show
};

/// Where an item's extremes lie once its excluded values are left out; indexed by `Extreme`.
using ItemAggregate = std::array<std::optional<ValueLocation>, 2>;

/// Judges the timing and voltages of one serial bus. It has no lock: the core calls one operation at a time.
///
/// After `SetSettings`, each acquisition runs `ApplyToCtrlPanelParam`, `PrepareWaves`, `DecodeBus` and `Evaluate`.
/// Items are numbered by their overview rows, acquisitions from 1.
class VirtualEV {
public:
    static constexpr int kHistogramBins = 10;

    virtual ~VirtualEV() = default;
    VirtualEV(const VirtualEV&) = delete;
    VirtualEV& operator=(const VirtualEV&) = delete;

    QString GetProtocolName() const { return FindEvProtocol(m_type)->name; }
    EvAnalyserType GetProtocolType() const { return m_type; }
    const EV_SETTINGS& Settings() const { return m_settings; }

    /// Keeps the settings and builds the test items; false rejects them.
    virtual bool SetSettings(const EV_SETTINGS& settings) = 0;
    /// Why the last `SetSettings` refused its settings; None once it has taken some.
    EvSettingsRefusal LastRefusal() const { return m_refusal; }
    /// Sets up channels, time base, trigger and decode entry. The trigger object stays the analyser's.
    virtual bool ApplyToCtrlPanelParam(CtrlPanelParam& panel) = 0;
    /// Whether a capture on `panel`, as `ApplyToCtrlPanelParam` set it up, is long enough for the items to be measured.
    virtual bool CaptureHoldsItsItems(const CtrlPanelParam& /*panel*/) { return true; }
    /// Why the enabled items, though there are some, may judge nothing: none has a limit, or each is measured only on
    /// traffic that the bus need not carry. None when one of them judges every capture of the bus's transfers.
    virtual EvSettingsRefusal RefusalOfItems() const { return EvSettingsRefusal::None; }
    /// The bytes of memory that judging a capture on `panel`, as `ApplyToCtrlPanelParam` set it up, takes at its peak.
    virtual int64_t MemoryOfCapture(const CtrlPanelParam& /*panel*/) { return 0; }
    /// Digitises the bus lines; null when the frame cannot be used.
    virtual std::unique_ptr<WFM_LIST> PrepareWaves(const WAVE_DATA& frame, const CtrlPanelParam& panel) = 0;
    virtual bool DecodeBus(const WFM_LIST& waves, const CtrlPanelParam& panel, const StopFlag& stop) = 0;
    /// `DecodeBus` of a change list that nothing reads after it: the decode may let go of its entries as it reads them.
    virtual bool DecodeBusOnce(WFM_LIST& waves, const CtrlPanelParam& panel, const StopFlag& stop) {
        return DecodeBus(waves, panel, stop);
    }
    /// Judges the decoded frame and counts it as a test; with `freeRun` it only keeps the decode for display.
    virtual bool Evaluate(const WAVE_DATA& frame, const CtrlPanelParam& panel, bool freeRun) = 0;
    /// Lets go of what `PrepareWaves` kept of a frame that will not be evaluated.
    virtual void ReleaseFrame() {}

    // Decoding a stored acquisition again, without counting it
    virtual void MarkItemCounts() {}
    virtual void TrimToMarkedCounts() {}
    /// -1 ends it.
    virtual void SetReplayAcqIdx(int /*acquisition*/) {}

    virtual int GetTestCount() const = 0;
    virtual int GetTestFailCount() const = 0;
    virtual std::unique_ptr<QAbstractItemModel> GetOverviewReport() = 0;
    virtual std::unique_ptr<QAbstractItemModel> GetDetailReport(int item) = 0;
    /// The marks of an item in one packet of an acquisition, or with -1 in all; false when there are none.
    virtual bool GetItemAcqRecords(int acquisition, int item, int packet, QList<EVAcqMark>& marks) = 0;
    virtual std::optional<ValueLocation> GetItemStatistics(Extreme extreme, int item) = 0;
    /// For an item with excluded values it also fills the aggregate cache. Nothing when the records cannot be read.
    virtual std::optional<ItemHistogram> GetItemHistogram(int item, int bins) = 0;
    /// The decoders of the last frame. The caller owns them, so a second call gives none.
    virtual QList<LaDecodeHandler*> GetResultList() = 0;
    /// Drops the decoders that it still holds, while their plug-ins are surely loaded.
    virtual void ReleaseDecoders() {}
    /// Always false: the program writes the reports.
    bool SaveHtmlReport(const QString& /*path*/) const { return false; }

    /// The acquisitions whose records could not be written to their spill files: they stay in memory for as long as
    /// the results do, and are lost with them.
    virtual std::vector<int> UnfiledAcquisitions() { return {}; }
    /// Returns once the spill files of the acquisitions judged so far are written, or have failed.
    virtual void FlushFiles() {}
    /// The acquisitions whose records were written to their spill files and whose files have gone since, with a folder
    /// removed under the run, say: their records are lost.
    virtual std::vector<int> LostAcquisitions() { return {}; }

    virtual QByteArray SaveState() = 0;
    /// False, with nothing changed, for a foreign or damaged state. False too when a spill file could not be written
    /// back: the state's results are then those of the analyser all the same, and those files' records stay in memory.
    virtual bool LoadState(const QByteArray& state) = 0;
    /// Where a state of this analyser that begins with `head` and claims `total` bytes ends: nothing while `head` is
    /// too short to tell, -1 when its counts ask for more than `total`, `total` when the analyser cannot tell.
    virtual std::optional<int64_t> StateEnd(const QByteArray& /*head*/, int64_t total) const { return total; }
    /// Drops all results and spill files. Callers know that it answers false.
    virtual bool ClearResult() = 0;
    virtual void SetAcquisitionIdx(int acquisition) = 0;
    /// Drops what the reports have derived from the records.
    virtual void ResetDerivedAggregates() = 0;
    /// Keeps acquisitions 1 to `count`; false when that drops none.
    virtual bool TrimAcquisitions(int count) = 0;
    /// `TrimAcquisitions`, then computes the statistics anew.
    void TrimResults(int count);

    /// Replaces the excluded values.
    void SetDerivedItemList(const QList<DerivedItem>& items);
    /// Where an extreme of the item lies among the values that are not excluded.
    std::optional<ValueLocation> GetItemAggregates(Extreme extreme, int item);

protected:
    /// Creates the folder "Temp/EV/" in `workingDirectory`, which ends in a separator.
    VirtualEV(EvAnalyserType type, const QString& workingDirectory);

    QString SpillFilePath(int acquisition) const;
    /// The acquisitions that have a file in the spill folder, whatever made it.
    std::set<int> SpillFileAcquisitions() const;
    /// Empties the spill folder.
    bool RemoveTempFolder() const;

    bool IsDerivedItem(int item) const;
    bool IsDerivedRecord(int item, const ValueLocation& location) const;
    bool HasDerivedAggregate(int item) const { return m_aggregates.contains(item); }
    std::optional<ValueLocation> FindDerivedAggregate(int item, Extreme extreme) const;
    void StoreAggregate(int item, const ItemAggregate& aggregate) { m_aggregates[item] = aggregate; }
    /// To be called whenever the records change.
    void ClearAggregates() { m_aggregates.clear(); }

    EV_SETTINGS m_settings;
    EvSettingsRefusal m_refusal = EvSettingsRefusal::None;

private:
    const EvAnalyserType m_type;
    const QString m_tempFolder;
    QList<DerivedItem> m_derivedItems;
    QMap<int, ItemAggregate> m_aggregates;
};

/// Why `analyser`, which has taken its settings and set `panel` up for them, can run no test: its settings enable no
/// item, so that a run would judge nothing, their bus clock has not two samples a period, or the longest capture is
/// too short for the items to be measured, or too long to be judged in the memory. None when it can.
/// `memoryBytes` is what the computer has for the run; it is judged only while the analyser holds no acquisition.
EvSettingsRefusal RefusalOfRun(VirtualEV& analyser, const CtrlPanelParam& panel,
                               int64_t memoryBytes = platform::AvailableMemoryBytes());

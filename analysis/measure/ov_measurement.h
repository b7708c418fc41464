#pragma once

#include <atomic>
#include <memory>

#include <QStringList>

#include "analysis/measure/meas_column.h"
#include "analysis/measure/meas_item_list.h"
#include "analysis/worker/engine_services.h"
#include "analysis/worker/virtual_analysis_th.h"

class QStandardItemModel;

/// All but `panel`, `frame` and `settings` may be empty.
struct MeasurementServices {
    std::function<CtrlPanelParam()> panel;
    std::function<void()> resultReady;
    std::function<WAVE_DATA()> frame;
    /// True restarts all statistics before the frame is measured.
    std::function<bool()> resetStatistics;
    std::function<MEAS_SETTINGS()> settings;
    /// The statistics for items in the state MeasItemState::Restored.
    std::function<QByteArray()> resultBlock;
};

/// The engine of the automatic measurements. The facade runs one on a thread. A host can also make its own, switch it
/// to single runs, call run() to measure the current frame afresh, and read the value with GetResultData.
///
/// The results are those of the last finished pass, and may be read from any thread.
class OSQ_EXPORT OvMeasurement : public VirtualAnalysisTh {
public:
    /// The short names by MeasType, and the titles of the table's columns.
    static const QStringList pMeasureName;
    static const QStringList pMeasureHeader;

    explicit OvMeasurement(MeasurementServices services);
    ~OvMeasurement() override;

    /// Not while the loop is running.
    void SetCallBackFnp(MeasurementServices services) { m_services = std::move(services); }
    void SetSingleRun(bool on) { m_singleRun = on; }
    void SetSettingsRun() { SetBusy(true); }

    /// Starts with an empty list. In single-run mode it makes one pass on the caller's thread.
    void run() override;
    /// Builds the list from the settings without measuring, then blocks until Stop is called.
    void runSettingsOnly();

    // ---- Results ----

    /// The host shows the results of this frame, whose values therefore stay in the statistics.
    void ResultsShown(const WAVE_DATA& frame);

    /// A new table, which lives in the application's thread; null when there are no measurements.
    std::unique_ptr<QStandardItemModel> GetModel() const;
    /// `column` is a MeasColumn, and `plain` asks for a bare number. "---" when there is no such value.
    QString GetVISAData(int item, int column, bool plain) const;
    /// The table's text of the current value of the first item with that source and type; false when there is none.
    bool GetResultData(int source, MeasType type, QString* text) const;
    /// The result block with the statistics of all items.
    QByteArray GetResultData() const;
    void SetResultData(const QByteArray& block);
    MeasUnit GetUnitType(int item) const;
    static bool GetMeasureName(MeasType type, QString* name);

    // ---- The list. These wait for a pass in progress. ----

    /// False, with nothing changed, unless the block holds as many items as the list.
    bool LoadResultData(const QByteArray& block);
    void ClearStaticData(int item);
    void ClearAllStaticData();
    /// False when there was nothing to remove.
    bool ClearAllMeasure();
    /// Empties the list, unless `channels` is more than the engine can serve.
    bool Initial(int channels);
    /// Whether the channel exists.
    bool SetCompareChannel(int, int channel) const { return channel >= 0 && channel < m_channelCount; }

    // Accepted from hosts, but without effect: what is measured follows from the settings alone.
    bool SetAllMeasure(bool, bool) { return true; }
    bool SetAverageCount(int, int) { return true; }
    bool SetMeasureOnOff(int, int, int, bool, bool) { return true; }

    /// Writes item `index` of a configuration as a remote command describes it, or appends it when `index` is the
    /// item count; false for any other index. It covers the whole screen and, without a name, gets the type's short
    /// name. The edge-list mode and the slew units are not taken from `request`.
    static bool BuildMeasSettings(MEAS_SETTINGS* configuration, int index, const _OneMeasureSettings& request);

private:
    void RunPass(PassRequest request) override;
    /// False when the frame is unusable.
    bool MeasureFrame();
    void TakeOverSettings();
    QByteArray SavedBlock() const;
    /// Changes the list under its lock and publishes the outcome.
    template <typename Edit>
    void EditList(Edit edit);

    MeasurementServices m_services;
    std::atomic<bool> m_singleRun = false;
    std::atomic<int> m_channelCount = 0;

    std::mutex m_listMutex;  ///< held while measuring, but never while a service is called
    MeasItemList m_list;

    mutable std::mutex m_resultMutex;
    std::vector<_OneMeasureData> m_results;
    /// As the last frame that was shown left them: what remote reads are given.
    std::vector<_OneMeasureData> m_shownResults;
    QByteArray m_resultBlock;
};

#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <span>
#include <thread>

#include <QList>
#include <QObject>
#include <QString>

#include "analysis/decode/decode_workers.h"
#include "analysis/decode/la_decode_report.h"
#include "common/decode/bus_decode_cfg.h"
#include "common/decode/decode_items.h"
#include "common/decode/plugin_interface.h"
#include "common/decode/wfm_list.h"
#include "platform/export.h"

class DecodedItems;
class DecoderLibrary;
class LaDecodeInfoLoader;
class QWidget;
class ReportTransport;
class RunningDecode;

/// One configured bus decode: binds a decoder plug-in, runs it on a wave list, and keeps its items and its report.
///
///     LaDecodeHandler handler(work, work + "Temp/", &catalogue);
///     handler.Configure(entry);
///     handler.SetWaveData(&wave, false, sampleRate, 0);
///     handler.SetMaxCh(16);
///     handler.StartDecode(nullptr, true);
///
/// Positions count samples; times are picoseconds from the first sample. Items at one position form a group of up to
/// 31, which has one text.
///
/// A handler has no lock: apart from `StopDecode` and the state queries, one thread uses it at a time, item queries
/// included. Different handlers may be used at once; their decodes take turns.
class OSQ_EXPORT LaDecodeHandler : public QObject {
    Q_OBJECT

public:
    /// The stop flag that `StopDecode` raises. `StartDecode` clears it.
    static uint32_t m_fForceStop;

    /// Both folders end in "/". Only `Configure` and `GetDecodeQuickSet` use the catalogue, which may be null.
    LaDecodeHandler(const QString& workFolder, const QString& tempFolder, const LaDecodeInfoLoader* catalogue);
    ~LaDecodeHandler() override;

    // Binding and settings.

    /// `SetDecodeName` and `SetDecodeData` from an entry, with the plug-in file that the catalogue has for it.
    void Configure(const _BUS_DECODE_CFG& entry);
    /// Copies the plug-in's settings back into an entry and leaves the entry's other fields.
    void StoreSettings(_BUS_DECODE_CFG& entry);

    void SetDecodeName(const QString& reportName, const QString& pluginFile, const QString& decoderName);
    QString GetDecodeName() const { return m_decoderName; }
    QString GetDecodeRptName() const { return m_reportName; }
    /// False when the plug-in file is missing or is no library.
    bool IsBound() const;

    /// Starts the context afresh, so it precedes the other setters. `settings` has 32 words and `channelMap` 256.
    void SetDecodeData(uint16_t optionFlags, uint64_t sampleRate, const uint32_t* settings, const int32_t* channelMap,
                       int channelCount, bool analog);
    void SetDecodeSetting(const _PLUGINCFG* stored);
    _PLUGINCFG GetDecodeSetting() const { return m_context; }
    /// Channels set here outlast the next `DefaultSetting`.
    void SetDecodeChannel(const int* channels, int count);
    /// The channel map. `*count` is the number in use: the configured one, or else the plug-in's own.
    const int* GetDecodeChannel(int* count);
    /// The number of inputs of the decoder in a plug-in file; 0 when it is none.
    static int GetDecodeChannel(const QString& pluginFile);
    void SetMaxCh(int channels) { m_context.maxChannel = channels; }
    void SetTrigPos(int64_t position) { m_context.triggerPosition = position; }
    void SetDeviceID(int id) { m_deviceId = id; }
    /// `wave` is read only by this call and by `StartDecode`. The report shows its times less `timeOffsetPs`.
    void SetWaveData(const WFM_LIST* wave, bool unused, uint64_t sampleRate, int64_t timeOffsetPs);
    /// The next decode may let go of the entries of `wave`, the list that `SetWaveData` gave, as a plug-in that reads
    /// in order reads past them: nothing reads the list after that decode. Null keeps it whole.
    void LetGoOfWaveAsRead(WFM_LIST* wave) { m_waveLetGo = wave; }
    /// Lets a plug-in that says so (`kOvInfoReportAfter`) hand over its items with its report still to come, in a
    /// decode that reads the report: the plug-in writes it on a thread of its own while the items are labelled, the
    /// decode's turn lasting until it is read into the table, which is not read before `JoinReport`.
    void SetReportAfter(bool allowed) { m_reportAfter = allowed; }
    /// Lets the report left to come be read into the table, once the handler is in the thread where it stays;
    /// nothing without one.
    void WriteReportBeside();
    /// Waits for the report left to come to be written and read; then the report table is whole.
    void JoinReport();
    /// Call this before the wave list is freed; the result stays, and another decode then finds no wave.
    void ReleaseWave() {
        m_wave = nullptr;
        m_waveLetGo = nullptr;
    }
    void DefaultSetting();
    /// Runs the plug-in's modal dialog, which finds its own parent. True when the user confirmed, and with
    /// `decodeAgain` only if the new decode succeeded too.
    bool ConfigDialog(QWidget* parent, bool decodeAgain);

    // Running.

    /// Decodes on the calling thread. A nonzero `*stopFlag` (which may be null) ends the decode and drops its result.
    /// True when there are items. Without `readReport` they stay hidden until `onThreadFinished` is called.
    bool StartDecode(uint32_t* stopFlag, bool readReport);
    /// From another thread: stops a decode that was started with `&m_fForceStop`, waits for it and drops its result.
    void StopDecode();
    void ThreadStop() { m_running = false; }
    bool ClearDecodeData();
    /// Groups the first `count` items and finds the idle ones.
    void ProcessDecodeData(int count);
    /// Threads that a decode may use besides the calling one, where it would otherwise start threads of its own.
    void SetWorkers(DecodeWorkers workers) { m_workers = std::move(workers); }
    /// Work of the owner's that reads the decoded items and nothing of their labels or report, such as a copy of them:
    /// a plug-in that labels on any thread, and so leaves the items as they are, has it done beside its labels once the
    /// items are taken over from it; other work waits for the labels. It is not done for a decode that gives no items.
    /// `prepare`, where given, is called on the calling thread with the count of the items before the work is done
    /// beside the labels, such as to take the room of a copy in that thread's heap rather than in a lent thread's.
    using ItemsWork = std::function<void(std::span<const int64_t> positions, std::span<const uint32_t> codes)>;
    void SetBesideLabels(ItemsWork work, std::function<void(size_t count)> prepare = {}) {
        m_besideLabels = std::move(work);
        m_prepareBesideLabels = std::move(prepare);
    }

    // State.

    bool IsDecodeReady() const { return m_ready; }
    bool IsDecodeProcessing() const { return m_running; }
    /// True when the plug-in draws by itself, so that the lane is to be left empty.
    bool IsDecodeNeedDraw() const { return m_ownDrawing; }
    bool IsExpandable() const { return (m_context.flags & kOvFlagNotExpandable) == 0; }
    /// True when there are items and the plug-in can label them.
    bool PreCheckDecodeData() const;
    /// Picoseconds per sample.
    int64_t GetSRMul() const { return m_psPerSample; }
    int64_t GetWaveFirstTS() const { return m_waveFirstPs; }
    int64_t GetWaveLastTS() const { return m_waveLastPs; }
    /// Null until a report has been read. It is a child of the handler and follows it from thread to thread.
    LaDecodeReport* GetDecodeTable() const { return m_report; }

    // Items. The arrays last until the next decode.

    uint32_t GetEVPSize() const { return m_count; }
    const int64_t* GetEVPBoundary() const;
    const uint32_t* GetEVPData() const;
    uint32_t* GetEVPData();
    /// One for every item.
    const DECODE_PROCESS_DATA* GetDecodeInfo() const;
    int GetDecodeInfoCnt() const;
    int64_t GetDecodeFirstTS() const;
    /// The item's time; 0 when there is no such item.
    int64_t GetTimestamp(uint32_t index) const;

    /// The group that starts at `index`; `out.time` is its position in samples.
    bool GetDecodeData(uint32_t index, LA_DECODE_DATA& out) const;
    bool GetDecodeData(uint32_t index, QString& text) const;
    QString GetDecodeData_Reduced(uint32_t index) const;
    /// The group that starts at `index` and ends before `limit`, with its time; moves `index` past it.
    bool GetDecodeDataCvt(uint32_t& index, uint32_t limit, LA_DECODE_DATA& out) const;
    /// The same for the first group at or after `time` (unless `noSearch`), with the time at which it ends.
    bool GetDecodeFast(uint32_t& index, uint32_t limit, int64_t time, LA_DECODE_DATA& out, uint64_t& end,
                       bool noSearch) const;
    /// The groups of `GetDecodeCvtRange`, with their times. The list lasts until the next call.
    const QList<LA_DECODE_DATA>* DecodeDataCvt(uint64_t from, uint64_t to) const;
    /// The items [first, last) that cover a span of time, with a neighbour on either side.
    bool GetDecodeCvtRange(int64_t from, int64_t to, uint32_t* first, uint32_t* last) const;
    /// The first index in [low, high) whose position is not below `value`, else `high`.
    static uint32_t FindWFMStart(const int64_t* positions, uint32_t low, uint32_t high, int64_t value);
    /// Writes the size and then the codes of the group at `start` to `out` (32 words) and returns the size.
    static int SearchProtocolPos(const int64_t* positions, const uint32_t* codes, int end, int start, uint32_t* out);
    /// Moves `index` to the start of the group before its own.
    bool SeekBackOneIndex(uint32_t& index) const;
    /// The time of the nearest group after or before `time` whose text contains `text`, or -1. When `found` is set on
    /// entry the search starts at `index`.
    int64_t FindTextBoundary(uint64_t time, bool forward, const QString& text, int& index, bool& found) const;
    /// Steps through the groups; null rewinds.
    bool GetDecodeGetNextText(DECODE_DATA_LITE* entry);

    // The plug-in's own answers.

    int GetPluginInfo(_OVPLUGIN* info) const;
    /// Pixel widths of the report's columns from the second on, ended by 0; or null.
    const int* GetDecodeTableSize() const;
    /// No plug-in has a report layout of its own: always null.
    char* FetchCustomizeReport(bool&) const;
    QString GetReportColumnString(_PLUGINCFG* context) const;
    QString GetDecodeChName(int input) const;
    /// The name without its first word.
    QString GetDecodeChName_Pure(int input) const;
    bool GetDecodeQuickSet(const QString& decoderName, DECODE_QUICKSET* out) const;

signals:
    /// `progress` is per mille; `state` is 0 when a decode starts and 1 when it is done.
    void sig_DecodeProgress(int progress, int state);
    void sig_resultReady(QObject*, int);
    void sig_Exception(QString);

public slots:
    /// Publishes the first `count` items and reads the report.
    void onThreadFinished(QObject*, int count);
    bool onDecodeProgressTimer() { return false; }

private:
    void ResetContext();
    void SetMessageInfoForDLL();
    bool Decode(uint32_t* stopFlag, bool readReport);
    int RunPlugin(uint32_t* stopFlag, bool readReport);
    void Publish(int count);
    /// The report table, made when first asked for.
    LaDecodeReport& Report();
    /// Reads the plug-in's report into the table.
    void LoadReport();
    /// Waits for a report left to come, as before its decode's result is cleared.
    void DropReport();
    /// `m_reportMutex` is held.
    void LetReportLoad();
    bool HasLabels(uint32_t index) const;
    LA_DECODE_DATA LabelGroup(uint32_t index, uint32_t size) const;
    int64_t GroupEndPs(uint32_t nextIndex) const;

    QString m_workFolder;
    QString m_reportName;
    QString m_decoderName;
    const LaDecodeInfoLoader* m_catalogue;
    std::unique_ptr<DecoderLibrary> m_library;
    mutable _PLUGINCFG m_context{};  ///< the plug-in answers every query through it
    bool m_channelsSetByHost = false;
    int m_deviceId = 0;

    const WFM_LIST* m_wave = nullptr;
    WFM_LIST* m_waveLetGo = nullptr;  ///< the same list, when its decode may let go of it
    int64_t m_psPerSample = 1;
    int64_t m_waveFirstPs = 0;
    int64_t m_waveLastPs = 0;
    int64_t m_timeOffsetPs = 0;

    std::unique_ptr<DecodedItems> m_items;
    uint32_t m_count = 0;  ///< how many of them are published
    uint32_t m_nextTextIndex = 0;
    mutable QList<LA_DECODE_DATA> m_converted;
    mutable std::optional<std::pair<uint64_t, uint64_t>> m_convertedRange;

    std::unique_ptr<ReportTransport> m_transport;
    LaDecodeReport* m_report = nullptr;
    bool m_reportLoaded = false;  ///< of the present decode, before it is published
    bool m_reportAfter = false;
    /// The turn of a decode whose report is still to come, and the thread that writes it.
    std::unique_ptr<RunningDecode> m_reportTurn;
    std::thread m_reportWriting;
    std::mutex m_reportMutex;  ///< over the two and the next
    bool m_reportMayLoad = false;
    std::binary_semaphore m_reportLoadBegins{0};
    DecodeWorkers m_workers;
    ItemsWork m_besideLabels;
    std::function<void(size_t count)> m_prepareBesideLabels;

    std::atomic<bool> m_ready = false;
    std::atomic<bool> m_running = false;
    std::atomic<bool> m_stoppable = false;
    bool m_ownDrawing = false;
};

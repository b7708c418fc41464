#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QList>

#include "apicore/base/stop_flag.h"
#include "common/decode/bus_decode_cfg.h"
#include "common/decode/wfm_list.h"

class LaDecodeHandler;
class LaDecodeInfoLoader;

namespace ev {

class WorkPool;

/// What a decoder has found in a frame.
struct BusItems {
    std::vector<int64_t> positions;  ///< samples, not descending
    std::vector<uint32_t> codes;
    int64_t psPerSample = 1;
    /// The items of a second decode of the same traffic, which says more of some items; empty without one.
    std::vector<int64_t> companionPositions;
    std::vector<uint32_t> companionCodes;
};

/// Runs an analyser's decoder plug-ins, and keeps their handlers until the caller takes them for display.
class DecoderRunner {
public:
    explicit DecoderRunner(QString workFolder);
    ~DecoderRunner();

    /// Decodes with each entry and returns a copy of the items of `source`, the last one without it, and of those of
    /// `companion` if given. Nothing when the source's plug-in is missing or `stop` was raised. `readOnce`, when it is
    /// `waves`, tells that nothing reads the list after the run: the last decode lets go of it as its plug-in reads it,
    /// where the plug-in reads in order.
    std::optional<BusItems> Run(const QList<_BUS_DECODE_CFG>& entries, const WFM_LIST& waves, int64_t sampleRate,
                                const StopFlag& stop, std::optional<int> source = std::nullopt,
                                std::optional<int> companion = std::nullopt, WFM_LIST* readOnce = nullptr);
    /// Keeps the handlers of the last run in place of the earlier ones, if there was a run since. Those go with the
    /// next run, on its thread: deleting a handler takes some microseconds, and a run may have a thread of its own.
    void Commit();
    /// The kept handlers, which live in the application's thread and which the caller then owns.
    QList<LaDecodeHandler*> HandOver();
    /// The words of the last run's companion decode, which an engine may mark before they are shown; empty once its
    /// handler has been handed over.
    std::span<uint32_t> CompanionWords() const;
    /// Deletes the handlers that it holds.
    void Release();
    /// The threads on which a decode labels its items and reads its report besides the decoding one.
    void DecodeOn(WorkPool& pool) { m_pool = &pool; }

private:
    using Handlers = std::vector<std::unique_ptr<LaDecodeHandler>>;

    QString PluginFile(const QString& decoderName);

    const QString m_workFolder;
    std::unique_ptr<LaDecodeInfoLoader> m_catalogue;
    Handlers m_current;
    Handlers m_kept;
    Handlers m_replaced;                     ///< kept before the last `Commit`, to be deleted
    LaDecodeHandler* m_companion = nullptr;  ///< in one of the two
    WorkPool* m_pool = nullptr;
};

}  // namespace ev

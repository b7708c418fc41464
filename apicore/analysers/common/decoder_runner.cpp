#include "apicore/analysers/common/decoder_runner.h"

#include <QCoreApplication>

#include "analysis/decode/la_decode_handler.h"
#include "analysis/decode/la_decode_info_loader.h"
#include "apicore/analysers/common/work_pool.h"

namespace ev {

DecoderRunner::DecoderRunner(QString workFolder) : m_workFolder(std::move(workFolder)) {}

DecoderRunner::~DecoderRunner() = default;

QString DecoderRunner::PluginFile(const QString& decoderName) {
    // A plug-in that was missing may have been installed since.
    if (!m_catalogue || m_catalogue->GetDLLNameFromDecodeName(decoderName).isEmpty()) {
        m_catalogue = std::make_unique<LaDecodeInfoLoader>(m_workFolder);
    }
    return m_catalogue->GetDLLNameFromDecodeName(decoderName);
}

std::optional<BusItems> DecoderRunner::Run(const QList<_BUS_DECODE_CFG>& entries, const WFM_LIST& waves,
                                           int64_t sampleRate, const StopFlag& stop, std::optional<int> source,
                                           std::optional<int> companion, WFM_LIST* readOnce) {
    m_replaced.clear();
    m_current.clear();
    m_companion = nullptr;
    Handlers handlers;
    const int read = source.value_or(static_cast<int>(entries.size()) - 1);
    // The items of the source, copied while its labels are found.
    BusItems items{.psPerSample = PicosecondsPerSample(sampleRate)};
    for (const _BUS_DECODE_CFG& entry : entries) {
        // It is not given the catalogue, which it may outlive.
        auto handler = std::make_unique<LaDecodeHandler>(m_workFolder, m_workFolder + "Temp/", nullptr);
        handler->SetDecodeName(entry.ReportName(), PluginFile(entry.DecoderName()), entry.DecoderName());
        handler->SetDecodeData(entry.optionFlags, entry.sampleRate, entry.pluginSettings, entry.channelMap,
                               entry.channelCount, entry.analogSource != 0);
        handler->SetWaveData(&waves, false, sampleRate, 0);
        if (handlers.size() + 1 == size_t(entries.size())) {
            handler->LetGoOfWaveAsRead(readOnce);
            // No decode of this run follows the last, whose report can then be written while its items are judged.
            handler->SetReportAfter(true);
        }
        if (std::ssize(handlers) == read) {
            // Its room is taken on this thread, as the items that it replaces were.
            handler->SetBesideLabels(
                [&items](std::span<const int64_t> positions, std::span<const uint32_t> codes) {
                    items.positions.assign(positions.begin(), positions.end());
                    items.codes.assign(codes.begin(), codes.end());
                },
                [&items](size_t count) {
                    items.positions.reserve(count);
                    items.codes.reserve(count);
                });
        }
        handler->SetMaxCh(WFM_LIST::kChannelBits);
        handler->SetTrigPos(0);
        if (m_pool != nullptr) {
            handler->SetWorkers(
                {m_pool->Width(), [pool = m_pool](size_t count, const std::function<void(size_t)>& piece,
                                                  const std::function<void()>& alongside) {
                     alongside ? pool->ForEach(count, piece, alongside) : pool->ForEach(count, piece);
                 }});
        }
        handler->StartDecode(stop.Word(), true);
        handler->ReleaseWave();
        handler->SetBesideLabels({});
        if (const QCoreApplication* application = QCoreApplication::instance()) {
            handler->moveToThread(application->thread());
        }
        handler->WriteReportBeside();
        handlers.push_back(std::move(handler));
    }
    if (read < 0 || read >= std::ssize(handlers) || !handlers[read]->IsBound() || stop) {
        return std::nullopt;
    }
    m_current = std::move(handlers);
    const LaDecodeHandler& decoder = *m_current[read];
    const uint32_t count = decoder.GetEVPSize();
    // A decode that published fewer items than it gave, as one that was stopped, has those it published copied now.
    if (items.positions.size() != count || items.codes.size() != count) {
        items.positions.assign(decoder.GetEVPBoundary(), decoder.GetEVPBoundary() + count);
        items.codes.assign(decoder.GetEVPData(), decoder.GetEVPData() + count);
    }
    if (companion && *companion >= 0 && *companion < std::ssize(m_current) && *companion != read) {
        m_companion = m_current[*companion].get();
        const LaDecodeHandler& other = *m_companion;
        const uint32_t otherCount = other.GetEVPSize();
        items.companionPositions.assign(other.GetEVPBoundary(), other.GetEVPBoundary() + otherCount);
        items.companionCodes.assign(other.GetEVPData(), other.GetEVPData() + otherCount);
    }
    return items;
}

void DecoderRunner::Commit() {
    if (!m_current.empty()) {
        m_replaced = std::exchange(m_kept, std::exchange(m_current, {}));
    }
}

void DecoderRunner::Release() {
    m_replaced.clear();
    m_current.clear();
    m_kept.clear();
    m_companion = nullptr;
}

QList<LaDecodeHandler*> DecoderRunner::HandOver() {
    QList<LaDecodeHandler*> handlers;
    for (auto& handler : std::exchange(m_kept, {})) {
        // What is handed over is read whole.
        handler->JoinReport();
        if (handler.get() == m_companion) {
            m_companion = nullptr;
        }
        handlers.append(handler.release());
    }
    return handlers;
}

std::span<uint32_t> DecoderRunner::CompanionWords() const {
    return m_companion != nullptr && m_companion->GetEVPSize() > 0
               ? std::span(m_companion->GetEVPData(), m_companion->GetEVPSize())
               : std::span<uint32_t>();
}

}  // namespace ev

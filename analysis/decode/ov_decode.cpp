#include "analysis/decode/ov_decode.h"

#include <algorithm>

#include <QCoreApplication>

#include "analysis/decode/wave_list_builders.h"

OvDecode::OvDecode(Services services) : m_services(std::move(services)), m_catalogue(WorkFolder()) {}

OvDecode::~OvDecode() {
    Stop(true);
}

QList<LaDecodeHandler*> OvDecode::GetLaDecodeHandler() {
    const std::lock_guard lock(m_handlersMutex);
    QList<LaDecodeHandler*> handlers;
    for (auto& handler : std::exchange(m_handlers, {}))
        handlers << handler.release();
    return handlers;
}

bool OvDecode::OpenDecodeSettingDlg(const CtrlPanelParam& panel, _BUS_DECODE_CFG& entry) const {
    const auto handler = MakeHandler(panel, entry);
    const bool confirmed = handler->ConfigDialog(nullptr, false);
    if (confirmed)
        handler->StoreSettings(entry);
    return confirmed;
}

void OvDecode::RunPass(PassRequest request) {
    if (request.settingsOnly)
        return;
    const CtrlPanelParam panel = m_services.panel();
    if (panel.IsRollOrStream())
        return;

    Handlers handlers = DecodeFrame(panel, m_services.frame());
    {
        const std::lock_guard lock(m_handlersMutex);
        m_handlers.swap(handlers);
    }
    handlers.clear();
    if (request.notify)
        m_services.notifyResult();
}

OvDecode::Handlers OvDecode::DecodeFrame(const CtrlPanelParam& panel, const WAVE_DATA& frame) const {
    // Building a list visits every sample while the acquisition waits, so it is done only for those who need it.
    const bool needsLogic =
        std::ranges::any_of(panel.decodeList, [](const auto& entry) { return !entry.analogSource; });
    const std::unique_ptr<WFM_LIST> logicWave = needsLogic ? BuildLogicWaveList(frame) : nullptr;

    Handlers handlers;
    for (const _BUS_DECODE_CFG& entry : panel.decodeList) {
        auto handler = MakeHandler(panel, entry);
        std::unique_ptr<WFM_LIST> analogWave;
        if (entry.analogSource) {
            int count = 0;
            const int* channels = handler->GetDecodeChannel(&count);
            analogWave = BuildAnalogWaveList(frame, entry, {channels, size_t(count)});
        }
        const WFM_LIST* wave = entry.analogSource ? analogWave.get() : logicWave.get();
        if (!wave)
            continue;

        handler->SetWaveData(wave, false, uint64_t(entry.analogSource ? frame.sampleRate : frame.laSampleRate), 0);
        handler->StartDecode(nullptr, true);
        handler->ReleaseWave();
        if (const QCoreApplication* application = QCoreApplication::instance())
            handler->moveToThread(application->thread());
        handlers.push_back(std::move(handler));
    }
    return handlers;
}

std::unique_ptr<LaDecodeHandler> OvDecode::MakeHandler(const CtrlPanelParam& panel,
                                                       const _BUS_DECODE_CFG& entry) const {
    const QString workFolder = WorkFolder();
    auto handler = std::make_unique<LaDecodeHandler>(workFolder, workFolder + "Temp/", &m_catalogue);
    handler->Configure(entry);
    handler->SetMaxCh(entry.analogSource ? panel.channelCount : WFM_LIST::kChannelBits);
    return handler;
}

QString OvDecode::WorkFolder() const {
    // The user may have typed it.
    const QString folder = m_services.workFolder();
    return folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
}

#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "analysis/decode/la_decode_handler.h"
#include "analysis/decode/la_decode_info_loader.h"
#include "analysis/worker/virtual_analysis_th.h"
#include "common/frame/wave_data.h"
#include "common/panel/ctrl_panel_param.h"

/// The decode engine: runs one new handler for every configured bus on each frame, and offers them to the host.
class OvDecode : public VirtualAnalysisTh {
public:
    using Handlers = std::vector<std::unique_ptr<LaDecodeHandler>>;

    /// What the engine asks of the facade; all but `workFolder` only on its own thread.
    struct Services {
        std::function<CtrlPanelParam()> panel;
        std::function<WAVE_DATA()> frame;
        std::function<void()> notifyResult;
        std::function<QString()> workFolder;  ///< the constructor asks for it too
    };

    explicit OvDecode(Services services);
    ~OvDecode() override;

    /// Hands over the handlers of the last pass, which live in the application's thread: one for every entry whose
    /// channels the frame had, in the entries' order. Those that nobody takes are deleted by the next pass.
    QList<LaDecodeHandler*> GetLaDecodeHandler();
    LaDecodeInfoLoader* GetLaDecodeInfoLoader() { return &m_catalogue; }

    /// Runs the decoder's own dialog and, when the user confirms, stores its settings in `entry`. GUI thread.
    bool OpenDecodeSettingDlg(const CtrlPanelParam& panel, _BUS_DECODE_CFG& entry) const;

protected:
    void RunPass(PassRequest request) override;

private:
    QString WorkFolder() const;
    Handlers DecodeFrame(const CtrlPanelParam& panel, const WAVE_DATA& frame) const;
    std::unique_ptr<LaDecodeHandler> MakeHandler(const CtrlPanelParam& panel, const _BUS_DECODE_CFG& entry) const;

    Services m_services;
    LaDecodeInfoLoader m_catalogue;
    std::mutex m_handlersMutex;
    Handlers m_handlers;
};

#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>

#include "app/subwindow/shared_value.h"
#include "common/analysis/wave_cal_data.h"
#include "common/frame/wave_data.h"
#include "common/panel/ctrl_panel_param.h"
#include "common/trigger/trig_param_set.h"
#include "common/validation/ev_settings.h"
#include "common/validation/ps_section.h"

class LaDecodeHandler;
class OsqHwCtrl;

/// What a tab is used for. Each mode has control-panel settings of its own.
enum class WorkMode { Oscilloscope, Validation, PowerSequence };

/// The decodes of one frame. They live as long as a draw pass or a report still uses them.
using DecodeList = QList<std::shared_ptr<LaDecodeHandler>>;

/// What one tab holds: its settings, its frame and the results of that frame. It has no widgets, and every member may
/// be called from any thread.
class WfmDocument {
public:
    using Edit = std::function<ChangeMask(CtrlPanelParam&)>;

    WfmDocument();

    /// Describes the open units in the settings of every mode.
    void LoadDeviceTables(OsqHwCtrl& hardware, int channelCount);

    WorkMode GetWorkMode() const;
    void SetWorkMode(WorkMode mode);

    /// The settings of the current mode, or of the given one. Their trigger objects are always this document's own,
    /// whatever record was stored; those of the two test modes only say what to show.
    CtrlPanelParam GetCtrlParam(std::optional<WorkMode> mode = {}) const;
    /// The current settings for a thread that reads them while the window edits them: their current trigger object
    /// is a copy, taken with them, which `copy` keeps. It stays the same object until the trigger changes. A kind of
    /// trigger that cannot be copied is left the shared one, and `copy` null.
    CtrlPanelParam GetCtrlParamForDrawing(std::shared_ptr<const TrigParam>& copy) const;
    void SetCtrlParam(const CtrlPanelParam& panel, std::optional<WorkMode> mode = {});
    /// Changes the current settings in place, so that what another thread stores meanwhile is not overwritten, and
    /// returns what `edit` does. `edit` runs under the lock and must not call back into the document.
    ChangeMask EditCtrlParam(const Edit& edit);
    TrigParamSet& TrigParams() { return m_trigParams; }
    /// The lock under which EditCtrlParam runs. Another thread holds it to copy the trigger objects, which every copy
    /// of the settings shares; nothing that waits for another thread may be done under it.
    [[nodiscard]] std::unique_lock<std::mutex> LockTriggers() const { return std::unique_lock(m_panelMutex); }

    /// These touch only their own part of the current settings.
    MEAS_SETTINGS GetMeasSettings() const;
    void SetMeasSettings(const MEAS_SETTINGS& settings);
    void SetMathSettings(const _MATH_SETTINGS& settings);
    void SetFFTSettings(const _FFT_SETTINGS& settings);

    EV_SETTINGS GetEVConfig() const { return m_validation.Get(); }
    /// Refuses one that names a channel that the instrument does not have.
    /// False when a line names a channel that the instrument lacks.
    bool CanTakeEVConfig(const EV_SETTINGS& config) const;
    bool SetEVConfig(const EV_SETTINGS& config);
    void SetEVConfigUnchecked(const EV_SETTINGS& config) { m_validation.Set(config); }

    QList<LaDecodeHandler*> GetDecodeHandlers() const;

    SharedValue<QString> fileName;
    SharedValue<WAVE_DATA> frame;
    SharedValue<QByteArray> measResultBlock;
    SharedValue<QList<WAVE_CAL_DATA>> mathResults;
    SharedValue<QList<WAVE_CAL_DATA>> fftResults;
    SharedValue<DecodeList> decodes;
    SharedValue<PsSectionList> powerSequence;

private:
    size_t IndexOf(std::optional<WorkMode> mode) const { return static_cast<size_t>(mode.value_or(m_mode)); }
    void AdoptOwnTriggers();

    TrigParamSet m_trigParams;
    TrigParamSet m_testTrigParams;
    mutable std::mutex m_panelMutex;
    /// The latest copy that GetCtrlParamForDrawing made, of which object and from which bytes of it.
    struct DrawnTrigger {
        const TrigParam* of = nullptr;
        QByteArray bytes;
        std::shared_ptr<TrigParam> copy;
    };
    mutable DrawnTrigger m_drawnTrigger;
    WorkMode m_mode = WorkMode::Oscilloscope;
    std::array<CtrlPanelParam, 3> m_panels;  ///< By WorkMode.
    SharedValue<EV_SETTINGS> m_validation;
};

#pragma once

#include <functional>

#include <QVariant>

#include "common/analysis/wave_cal_data.h"
#include "common/frame/wave_data.h"
#include "display/paint_setting.h"
#include "display/ref_ch_info.h"

class LaDecodeHandler;

/// The bits of the host's state word that the draw thread reads.
namespace HostState {
constexpr int kFramePresent = 0x1;
constexpr int kRepaintRequested = 0x100;
constexpr int kClosing = 0x8000;
}  // namespace HostState

/// How the display reaches its host. Any of them may be left empty, which stands for "there is none"; a lock that is
/// left empty is not needed. All but the last two and `paintSetting` are called on the draw thread only, or by whoever
/// calls UpdateThDraw or GetPixmap.
///
/// A pass locks the frame, then the decode, math and spectrum results, and calls the getters while it holds those
/// locks: a getter must not take them again.
struct DisplayCallbacks {
    /// HostState bits. A pass runs while a frame is present and a repaint is requested.
    std::function<int()> stateWord;

    /// Lock (true) or unlock (false). `lockFrame` also covers the references; false means no frame and no lock taken.
    std::function<bool(bool)> lockFrame;
    std::function<bool(bool)> lockDecode;
    std::function<bool(bool)> lockMath;
    std::function<bool(bool)> lockFft;

    std::function<WAVE_DATA()> frame;
    std::function<QList<REF_CH_INFO>()> references;
    /// In the order of the settings' decode list, of which some entries may have none. They stay the host's.
    std::function<QList<LaDecodeHandler*>()> decodeHandlers;
    std::function<QList<WAVE_CAL_DATA>()> mathResults;
    std::function<QList<WAVE_CAL_DATA>()> fftResults;
    /// Also called while painting, unless the paint member is given the record.
    std::function<PAINT_SETTING()> paintSetting;

    /// A pass has drawn a frame and released all locks. The host clears kRepaintRequested, unless something has changed
    /// meanwhile (see OsqDisplay::GetDrawCtrlParam), and asks its widgets to repaint.
    std::function<void()> passFinished;

    /// While painting: the protocol id of the validation settings, which names the test in the trigger box.
    std::function<int()> validationProtocol;
    /// While painting: an environment setting by its id.
    std::function<QVariant(int)> envSetting;
};

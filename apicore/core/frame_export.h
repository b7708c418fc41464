#pragma once

#include <memory>

#include <QSize>

#include "apicore/OsqAPICore.h"
#include "common/panel/ctrl_panel_param.h"
#include "common/wave/wave_base.h"

class OsqDisplay;

/// Copies one channel of a frame, which must have it and outlive this object, into callers' buffers: as many samples as
/// fit.
class ChannelExport {
public:
    ChannelExport(const WAVE_DATA& frame, int channel);

    int Count() const { return m_wave->GetCount(); }

    OsqApiError CopyVoltages(double* volts, int bufferBytes) const;
    OsqApiError CopyVoltages(int* microvolts, int bufferBytes) const;
    /// The three scale outputs may be null.
    OsqApiError CopyCodes(void* codes, int bufferBytes, double* zeroCode, double* offset, double* gain) const;

private:
    template <typename Value, typename Convert>
    OsqApiError Copy(void* buffer, int bufferBytes, Convert convert) const;

    const std::unique_ptr<WaveBase> m_wave;
    const CH_SCALE m_scale;
    const int m_sampleBits;
};

/// Draws the screen with a frame and writes it in the format that the path's ending names.
OsqApiError SaveFramePicture(OsqDisplay& display, const WAVE_DATA& frame, const CtrlPanelParam& panel,
                             const QString& path, QSize size);

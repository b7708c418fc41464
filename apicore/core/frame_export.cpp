#include "apicore/core/frame_export.h"

#include <algorithm>
#include <cstring>

#include "apicore/core/own_application.h"
#include "common/io/safe_file.h"
#include "common/wave/data_type.h"
#include "common/wave/wave_factory.h"
#include "display/osq_display.h"

namespace {

constexpr int kLargestPictureSide = 16'384;

}  // namespace

ChannelExport::ChannelExport(const WAVE_DATA& frame, int channel)
    : m_wave(CreateWave(frame, channel)),
      m_scale(frame.chScale[channel]),
      m_sampleBits(SampleWidthBits(frame.chDataType.value(channel))) {}

template <typename Value, typename Convert>
OsqApiError ChannelExport::Copy(void* buffer, int bufferBytes, Convert convert) const {
    if (bufferBytes < 0 || (buffer == nullptr && bufferBytes > 0)) {
        return OSQ_ERROR_INVALID_ARGUMENT;
    }
    constexpr size_t kBlock = 2048;
    std::array<int32_t, kBlock> codes;
    std::array<Value, kBlock> values;
    const size_t count = std::min<size_t>(Count(), bufferBytes / sizeof(Value));
    for (size_t first = 0; first < count; first += kBlock) {
        const auto block = std::span(codes).first(std::min(kBlock, count - first));
        m_wave->Read(static_cast<int64_t>(first), block);
        std::ranges::transform(block, values.begin(), [&](int32_t code) { return static_cast<Value>(convert(code)); });
        std::memcpy(static_cast<char*>(buffer) + first * sizeof(Value), values.data(), block.size() * sizeof(Value));
    }
    return OSQ_ERROR_NONE;
}

OsqApiError ChannelExport::CopyVoltages(double* volts, int bufferBytes) const {
    return Copy<double>(volts, bufferBytes, [this](int code) { return m_scale.TipVolts(code); });
}

OsqApiError ChannelExport::CopyVoltages(int* microvolts, int bufferBytes) const {
    return Copy<int>(microvolts, bufferBytes, [this](int code) {
        return std::clamp<double>(m_scale.TipVolts(code) * 1e6, INT32_MIN, INT32_MAX);
    });
}

OsqApiError ChannelExport::CopyCodes(void* codes, int bufferBytes, double* zeroCode, double* offset,
                                     double* gain) const {
    if (m_sampleBits != 8 && m_sampleBits != 16) {
        return OSQ_ERROR_SAMPLE_WIDTH;
    }
    for (const auto& [output, value] :
         {std::pair(zeroCode, m_scale.zero), {offset, m_scale.offset}, {gain, m_scale.gain}}) {
        if (output != nullptr) {
            *output = value;
        }
    }
    return m_sampleBits == 8 ? Copy<uint8_t>(codes, bufferBytes, std::identity())
                             : Copy<uint16_t>(codes, bufferBytes, std::identity());
}

OsqApiError SaveFramePicture(OsqDisplay& display, const WAVE_DATA& frame, const CtrlPanelParam& panel,
                             const QString& path, QSize size) {
    const QString format = path.section('.', -1);
    if (!path.contains('.') || !QStringList{"bmp", "png", "jpg", "jpeg"}.contains(format)) {
        return OSQ_ERROR_PICTURE_FORMAT;
    }
    if (size.isEmpty() || std::max(size.width(), size.height()) > kLargestPictureSide) {
        return OSQ_ERROR_INVALID_ARGUMENT;
    }
    if (!CanDrawPictures()) {
        return OSQ_ERROR_NOT_CAPABLE;
    }
    PAINT_SETTING setting;
    setting.settings = panel;
    setting.font = QFont(QStringLiteral("Arial"), 10);
    setting.acqTime = frame.timeStamp;
    setting.channelLimit = panel.channelCount;
    setting.pictureOptions = PictureOption::kRelayout;

    const QImage picture = display.GetImage(size.width(), size.height(), frame, {}, setting);
    SafeFileWriter file(path);
    const bool written = file.Ok() && picture.save(file.Device(), qPrintable(format)) && file.Commit();
    return written ? OSQ_ERROR_NONE : OSQ_ERROR_INVALID_ARGUMENT;
}

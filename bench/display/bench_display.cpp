// One full draw pass of four 8-bit channels in a 1600 x 900 window with the zoom view on.
//   draw        32 M points a channel, against one memcpy of the frame's 128 MiB. At most 6.
//   draw-small  10,000 points a channel, against filling a picture of that size once.
// The signals are noisy and cover most of the screen, which is the costly case for the rasteriser.

#include <cstring>
#include <string_view>

#include <QGuiApplication>

#include "bench/benchmark.h"
#include "display/osq_display.h"
#include "tests/support/frames/frame_builder.h"

namespace {

constexpr QSize kWindow(1600, 900);

WAVE_DATA NoisyFrame(int64_t points) {
    FrameBuilder builder(points, 250'000'000);
    for (uint64_t channel = 0; channel < 4; ++channel) {
        builder.Codes(static_cast<int>(channel), [channel](int64_t index) {
            const uint64_t noise = (static_cast<uint64_t>(index) * 4 + channel) * 0x9E3779B97F4A7C15 >> 32;
            return 32 + static_cast<int>(noise % 96) + static_cast<int>(index / 300 % 96);
        });
    }
    return builder.Build();
}

double PassMs(const WAVE_DATA& frame) {
    PAINT_SETTING setting;
    setting.settings = PanelFor(frame);
    setting.settings.zoomViewMode = ZoomView::Top;
    setting.areas = LayOutLiveScreen(setting.settings, {}, kWindow, setting.font);
    OsqDisplay display;
    display.SetCallBackFnp({.frame = [&] { return frame; }, .paintSetting = [&] { return setting; }});
    return bench::BestMs([&] { display.UpdateThDraw(); }, 10);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (argc > 1 && std::string_view(argv[1]) == "draw-small") {
        QImage picture(kWindow, QImage::Format_ARGB32_Premultiplied);
        bench::PrintRow("draw-small", PassMs(NoisyFrame(10'000)), bench::BestMs([&] { picture.fill(Qt::black); }, 10));
        return 0;
    }
    const WAVE_DATA frame = NoisyFrame(32 << 20);
    const std::span<const uint8_t> bytes = frame.UnitBytes(0);
    std::vector<uint8_t> copy(bytes.size());
    const auto copyOnce = [&] {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        bench::Keep(copy[0]);
    };
    bench::PrintRow("draw", PassMs(frame), bench::BestMs(copyOnce, 10));
    return 0;
}

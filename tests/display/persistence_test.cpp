#include <gtest/gtest.h>
#include <unistd.h>

#include "display/persist/persist_buffer.h"
#include "display/persist/persist_draw_ocl.h"
#include "display/persist/persist_pictures.h"
#include "tests/display/test_screen.h"
#include "tests/support/test_files.h"

namespace {

TraceShape LineAt(int y, QSize size = {20, 20}) {
    TraceShape shape(size);
    shape.AddLine({0, y}, {size.width() - 1, y});
    return shape;
}

/// The alpha of a trace that was seen once, after frames of another every 10 ms.
int AlphaAfter(int persistenceMs, int64_t elapsedMs) {
    PersistBuffer buffer;
    QImage picture = buffer.AddFrame(LineAt(3), Qt::yellow, persistenceMs, 5000, nullptr);
    for (int64_t ms = 10; ms <= elapsedMs; ms += 10) {
        picture = buffer.AddFrame(LineAt(9), Qt::yellow, persistenceMs, 5000 + ms, nullptr);
        EXPECT_EQ(picture.pixel(5, 9), kYellow);
    }
    return qAlpha(picture.pixel(5, 3));
}

TEST(Persistence, AVanishedTraceIsTranslucentUntilItsTimeIsUp) {
    EXPECT_EQ(AlphaAfter(500, 0), 255);
    EXPECT_EQ(AlphaAfter(500, 500), 90);
    EXPECT_EQ(AlphaAfter(500, 600), 0);
    EXPECT_EQ(AlphaAfter(60'000, 10'000), 90);
    EXPECT_EQ(AlphaAfter(60'000, 11'500), 0);
    EXPECT_EQ(AlphaAfter(kPersistenceInfinite, 100'000), 90);
}

size_t EnvironmentSize() {
    size_t size = 0;
    while (environ[size] != nullptr) {
        ++size;
    }
    return size;
}

// The device is looked for on a thread of its own while the others read the environment. A variable added then would
// move the environment under them; one that is there already only changes its value in place.
TEST(Persistence, LookingForTheDeviceAddsNothingToTheEnvironment) {
    const size_t before = EnvironmentSize();
    ASSERT_TRUE(PersistDrawOCL::Create()) << "needs an OpenCL runtime, such as PoCL";
    EXPECT_EQ(EnvironmentSize(), before);
}

TEST(Persistence, TheDeviceGivesTheSamePicturesAsTheHost) {
    const auto device = PersistDrawOCL::Create();
    ASSERT_TRUE(device) << "needs an OpenCL runtime, such as PoCL";
    const QSize size(9001, 67);  // many thousands of lines, and no whole number of work groups
    const auto onDevice = device->MakePlane(size);
    const auto onHost = MakeHostHitPlane(size);
    ASSERT_TRUE(onDevice);
    for (uint32_t frame = 1; frame <= 5; ++frame) {
        const Signal noise = sig::Noise(60, frame);
        TraceShape trace(size);
        for (int x = -10; x < size.width() + 10; x += 3) {
            trace.AddLine({x, 33 + static_cast<int>(noise(x))}, {x + 3, 33 + static_cast<int>(noise(x + 3))});
        }
        const FrameSpan frames{std::max(frame, 3u) - 2, frame};
        const QImage expected = onHost->Merge(trace, frames, PersistColors(Qt::cyan));
        EXPECT_GT(BoundsOf(expected, kCyan).right(), 8990);
        EXPECT_EQ(onDevice->Merge(trace, frames, PersistColors(Qt::cyan)), expected) << frame;
    }
}

/// Has seen a trace at -1.25 V and then one at +1.25 V.
struct PersistentScreen : testing::Test {
    static constexpr QRgb kPast = qRgb(90, 90, 0);

    static WAVE_DATA Level(double volts) { return FrameBuilder(1000, 1'000'000).Analog(0, sig::Dc(volts)).Build(); }

    PersistentScreen() {
        screen.UseBareRow(500, 400);
        screen.panel.hurWord = kPersistenceInfinite;
        screen.Draw();
        screen.frame = Level(1.25);
        screen.Draw();
    }

    static QRgb Old(const QImage& image) { return image.pixel(25, 262); }
    static QRgb New(const QImage& image) { return image.pixel(25, 138); }

    TestScreen screen{Level(-1.25)};
};

TEST_F(PersistentScreen, IsForgottenOnAClearAChangeOfScaleOrANewSize) {
    const std::function<void()> changes[] = {[&] { screen.display.ClearPersist(); },
                                             [&] { screen.panel.horzPosition += 1; },
                                             [&] { screen.UseBareRow(501, 400); }};
    for (const auto& change : changes) {
        screen.frame = Level(-1.25);
        screen.Draw();
        screen.frame = Level(1.25);
        EXPECT_EQ(Old(screen.Draw()), kPast);
        change();
        const QImage image = screen.Draw();
        EXPECT_EQ(Old(image), qRgb(0, 0, 0));
        EXPECT_EQ(New(image), kYellow);
    }
}

TEST_F(PersistentScreen, ShowsInOffScreenPicturesWhichLeaveItAlone) {
    const QImage before = screen.Paint();
    PAINT_SETTING setting = screen.setting;
    EXPECT_EQ(Old(screen.display.GetImage(500, 400, screen.frame, {}, setting)), kPast);
    setting.pictureOptions |= PictureOption::kRelayout;
    const QImage other = screen.display.GetPixmap(800, 333, Level(0), {}, setting).toImage();
    EXPECT_GT(BoundsOf(other.copy(setting.DrawingRegion(0)), kYellow).width(), 700);
    EXPECT_EQ(screen.Paint(), before);
    EXPECT_EQ(screen.Draw(), before);
}

TEST_F(PersistentScreen, ALoadedPictureStaysUntilTheLoadStatusIsCleared) {
    TestScreen other(Level(0));
    other.UseBareRow(500, 400);
    other.panel.hurWord = kPersistenceInfinite;
    ASSERT_TRUE(other.display.Load(screen.display.Save()));
    EXPECT_EQ(other.Draw(), screen.Paint());
    other.display.ClearLoadStatus();
    EXPECT_EQ(Old(other.Draw()), qRgb(0, 0, 0));
}

TEST_F(PersistentScreen, DamagedBytesAreRefusedAndSurplusRowsSkipped) {
    const QByteArray saved = screen.display.Save();
    EXPECT_TRUE(saved.startsWith(Hex("00000004 00000100")));
    QByteArray brokenPng = saved;
    brokenPng.replace("IDAT", "XXXX");
    for (const QByteArray& bytes : {QByteArray(), saved.left(saved.size() - 1), Hex("7fffffff"), brokenPng}) {
        EXPECT_FALSE(screen.display.Load(bytes));
    }
    EXPECT_EQ(Old(screen.Paint()), kPast);
    EXPECT_EQ(LoadPersistPictures(Hex("00000005") + saved.mid(4) + Hex("00000001 00000001 ff"))->size(), 1);
}

}  // namespace

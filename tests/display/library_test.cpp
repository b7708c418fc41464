#include <gtest/gtest.h>

#include "display/osq_display.h"

// The automation library builds a display in programs that have no Qt application.
TEST(DisplayLibrary, CanBeMadeAndKeptWithoutAnApplication) {
    OsqDisplay display;
    display.SetCallBackFnp({});
    display.StartThDraw();
    EXPECT_FALSE(display.IsThDrawRunning());
    display.UpdateThDraw();
    display.ClearWaveform();
    EXPECT_TRUE(display.Load(display.Save()));
}

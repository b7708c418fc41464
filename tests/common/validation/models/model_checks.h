#pragma once

#include <gtest/gtest.h>

#include <span>

#include "common/validation/models/json_ev_settings.h"

inline QByteArray Bytes(std::span<const uint8_t> area, int offset, int count) {
    return {reinterpret_cast<const char*>(&area[offset]), count};
}

/// Expects the document to be read.
inline EV_SETTINGS FromJson(const QByteArray& text) {
    EV_SETTINGS settings;
    EXPECT_TRUE(evSettingsFromJson(text, settings)) << text.constData();
    return settings;
}

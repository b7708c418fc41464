#pragma once

#include <array>

#include "common/clause/buses/sd_frames.h"

// What the files of SD frame tables share: the ways of writing a field, and the member tables that several layouts use.

namespace sd_frames {

using F = SD_FIELD_DEF;
using Texts = std::span<const char* const>;

/// Whether a field has a menu, and which.
struct Menu {
    quint32 flags;
    Texts values;
};
constexpr Menu kNone{SDF_NO_MENU, {}};
constexpr Menu kGeneric{0, {}};
constexpr Menu List(Texts values) {
    return {0, values};
}

constexpr F Field(const char* name, const char* label, int width, Menu menu = kNone, const char* help = nullptr,
                  quint32 flags = 0) {
    return {name, label, width, 0, nullptr, {}, menu.values, menu.flags | flags, help};
}
/// A field whose label is its name.
constexpr F Named(const char* name, int width, Menu menu = kNone, const char* help = nullptr) {
    return Field(name, name, width, menu, help);
}
constexpr F Fixed(const char* name, const char* label, int width, const char* value, quint32 flags = SDF_NO_MENU) {
    return {name, label, width, 0, value, {}, {}, SDF_FIXED | flags, nullptr};
}
constexpr F Group(const char* name, const char* label, std::span<const F> members) {
    int width = 0;
    for (const F& member : members) {
        width += member.width;
    }
    return {name, label, width, 0, nullptr, members, {}, SDF_NO_MENU, nullptr};
}

/// The fields with their most significant bits, from `firstMsb` down by their widths.
template <size_t N>
constexpr std::array<F, N> Numbered(std::array<F, N> fields, int firstMsb) {
    for (F& field : fields) {
        field.msb = firstMsb;
        firstMsb -= field.width;
    }
    return fields;
}

constexpr F kStart = Fixed("Start", "S", 1, "0");
constexpr F kEnd = Fixed("End Bit", "E", 1, "1", SDF_NO_MENU | SDF_NOT_COMPARED);
constexpr F kCrc = Field("CRC", "CRC", 7);

/// Frame bits 39-1 of the user-defined frames.
inline constexpr auto kCommon = Numbered(std::to_array<F>({Named("[39:32]", 8), Named("[31:24]", 8),
                                                           Named("[23:16]", 8), Named("[15:8]", 8), Named("[7:1]", 7)}),
                                         39);
inline constexpr auto kUser48 =
    Numbered(std::to_array<F>({kStart, Field("Transmission bit", "T", 1, kGeneric), Named("[45:40]", 6),
                               Group("COMMON", "COMMON", kCommon), kEnd}),
             47);

inline constexpr F kFilterHeader[] = {{"Start", "S", 1, 47, "0", {}, {}, SDF_FIXED | SDF_NO_MENU, nullptr},
                                      {"Transmission bit", "T", 1, 46, nullptr, {}, {}, SDF_NO_MENU, nullptr},
                                      {"Command",
                                       "Command",
                                       6,
                                       45,
                                       nullptr,
                                       {},
                                       {},
                                       SDF_NO_MENU | SDF_DECIMAL,
                                       "LA will trigger on those Command not in the input list."}};
/// Eight command headers, each numbered as a frame of its own.
inline constexpr auto kFilter = [] {
    std::array<F, 24> fields{};
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i] = kFilterHeader[i % 3];
    }
    return fields;
}();

}  // namespace sd_frames

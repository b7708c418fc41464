#include "common/wave/data_type.h"

#include <algorithm>

namespace {

// clang-format off
constexpr DataType kDataTypes[] = {
    // code, ADC bits, channels, logic, samples per group, logic words per group
    {50,  8, 1, false, 4, 0}, {51,  8, 2, false, 2, 0}, {52,  8, 4, false, 1, 0},
    {53, 12, 1, false, 4, 0}, {54, 12, 2, false, 2, 0}, {55, 12, 4, false, 1, 0},

    {56,  8, 1, true, 4, 1}, {57,  8, 1, true, 4, 2}, {58,  8, 1, true, 4, 4}, {59,  8, 1, true, 4,  8},
    {60,  8, 2, true, 2, 1}, {61,  8, 2, true, 2, 2}, {62,  8, 2, true, 2, 4}, {63,  8, 2, true, 2,  8},
    {64,  8, 4, true, 1, 1}, {65,  8, 4, true, 1, 2}, {66,  8, 4, true, 1, 4}, {67,  8, 4, true, 1,  8},
    {68, 12, 1, true, 4, 1}, {69, 12, 1, true, 4, 4}, {70, 12, 1, true, 4, 8}, {71, 12, 1, true, 4, 16},
    {72, 12, 2, true, 2, 1}, {73, 12, 2, true, 2, 4}, {74, 12, 2, true, 2, 8}, {75, 12, 2, true, 2, 16},
    {76, 12, 4, true, 1, 1}, {77, 12, 4, true, 1, 4}, {78, 12, 4, true, 1, 8}, {79, 12, 4, true, 1, 16},

    {86,  8, 3, false, 0, 0}, {87, 12, 3, false, 0, 0},
    {88, 16, 1, false, 0, 0}, {89, 16, 2, false, 0, 0}, {90, 16, 3, false, 0, 0}, {91, 16, 4, false, 0, 0},
    {92,  8, 3, true,  0, 0}, {93, 12, 3, true,  0, 0},
};
// clang-format on

}  // namespace

const DataType* FindDataType(int code) {
    const auto* found = std::ranges::find(kDataTypes, code, &DataType::code);
    return found != std::end(kDataTypes) ? found : nullptr;
}

int SampleWidthBits(int code) {
    switch (code) {
    case kDataTypePlain8: return 8;
    case kDataTypePlain16: return 16;
    case kDataTypeMath:
    case kDataTypeFft: return 32;
    default: const DataType* type = FindDataType(code); return type ? type->BytesPerSample() * 8 : 0;
    }
}

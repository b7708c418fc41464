#pragma once

#include <algorithm>
#include <array>
#include <ranges>
#include <type_traits>

/// The parts that a layer makes of the rows of trigger_buses.def, one optional part a row, without the rows that have
/// none, in the order of the rows.
template <const auto& kRows>
constexpr auto PartsOfRows() {
    using Part = typename std::remove_cvref_t<decltype(kRows[0])>::value_type;
    constexpr auto present = [](const auto& row) { return row.has_value(); };
    std::array<Part, std::ranges::count_if(kRows, present)> parts{};
    std::ranges::copy(kRows | std::views::filter(present) | std::views::transform([](const auto& row) { return *row; }),
                      parts.begin());
    return parts;
}

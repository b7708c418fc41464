#pragma once

#include <chrono>
#include <functional>

/// Runs the event loop, if there is one, until `condition` holds. False when it still does not after `limit`, which
/// is generous so that a loaded machine fails no test.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(60));

#pragma once

#include <functional>

/// Runs `runTests` with a fresh HOME and TMPDIR and without the caller's display, then removes both folders.
int RunInSandbox(int& argc, char** argv, const std::function<int()>& runTests);

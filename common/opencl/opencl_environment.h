#pragma once

#include <cstdlib>

/// The CPU OpenCL runtime names a variable of the environment as it first looks for its devices. Adding a variable
/// moves the whole environment to a new block and frees the old one, under any other thread that is reading it at that
/// moment; the device search runs on a thread of its own while the others run, so that read would take freed memory.
/// Called while the process has one thread, this names the variable as the runtime will, so that the runtime later
/// only replaces its value in place. A value that the user gave is left as it is.
inline void PrepareOpenClEnvironment() {
    setenv("HWLOC_PLUGINS_PATH", "/dev/null", 0);
}

#include "common/validation/oev_file.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EV_SETTINGS settings;
    if (!LoadOevFile(PutInput("input.OEV", data, size), settings) && !(settings == EV_SETTINGS())) {
        __builtin_trap();  // a refused file must leave the settings as they were
    }
    return 0;
}

#include "common/validation/models/json_ev_settings.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    JsonEVSettings json{EV_SETTINGS()};
    if (json.ReadText(InputBytes(data, size))) {
        json.WriteText();
    } else if (!(json.settings == EV_SETTINGS())) {
        __builtin_trap();  // a refused document must leave the settings as they were
    }
    return 0;
}

#include "app/files/wave_file.h"
#include "common/trigger/trig_param_set.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/panel_builder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WaveFile file{.panel = MakePanel()};
    TaskControl control;
    if (LoadWaveformFile(PutInput("input.LYV", data, size), file, control) == WaveFileError::None) {
        TrigParamSet triggers;
        LoadTriggers(file.triggers, triggers);
    }
    return 0;
}

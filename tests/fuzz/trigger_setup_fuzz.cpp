#include "app/files/wave_file.h"
#include "common/clause/buses/clause_buses.h"
#include "common/trigger/trig_param_set.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/panel_builder.h"

// The protocol triggers of a set-up file, each taken as the program takes it: its buffer made from the block as it
// stands, as a cancelled dialog leaves it, then the block brought up to date by its bus's codec as an unedited OK does,
// which a second time must change nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WaveFile file{.panel = MakePanel()};
    TaskControl control;
    TrigParamSet triggers;
    if (LoadWaveformFile(PutInput("setup.LYV", data, size), file, control) != WaveFileError::None ||
        !LoadTriggers(file.triggers, triggers)) {
        return 0;
    }
    for (TrigParam* each : triggers.Objects()) {
        TrigParam_Protocol* trigger = AsProtocolTrigger(each);
        const ClauseBusCodec* codec = trigger != nullptr ? FindClauseBusCodec(trigger->TypeId()) : nullptr;
        if (codec == nullptr) {
            continue;
        }
        codec->buildBuffer(*trigger);
        codec->applyUnedited(trigger->block, file.panel.channelCount);
        const ProtocolTrigBlock applied = trigger->block;
        codec->applyUnedited(trigger->block, file.panel.channelCount);
        if (!(trigger->block == applied)) {
            __builtin_trap();  // what a dialog wrote must read back as it was
        }
        codec->buildBuffer(*trigger);
    }
    return 0;
}

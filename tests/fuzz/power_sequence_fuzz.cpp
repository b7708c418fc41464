#include "common/powerseq/ps_definition_reader.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PS_PARSE_RESULT result;
    PsSectionList sections;
    if (!ReadPowerSeqCsv(result, PutInput("sequence.csv", data, size), sections) && !sections.isEmpty()) {
        __builtin_trap();  // a refused file must leave the list as it was
    }
    return 0;
}

#include <array>

#include "common/settings/settings_file.h"
#include "tests/fuzz/fuzz_input.h"

// Reads every kind of entry from a damaged file, then writes one into it and reads that back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SettingsFile file;
    if (!file.Open(PutInput("input.ovr", data, size))) {
        return 0;
    }
    QString text;
    int number = 0;
    std::array<char, 64> block{};
    // Keys of the seeds, those of the program's own files among them, and keys that the format cannot hold.
    for (const char* key :
         {"Language", "FontSize", "Colors", "DocumentFolder", "OSQ_ENV_LANG", "Use Default Settings on Startup",
          "OSQ_WFM_FILE#1", "OSQ_AUTO_SAVE_SETTING", "Open File", "", "["}) {
        file.ReadString(key, text);
        file.ReadInt(key, number);
        file.ReadBytes(key, block.data(), static_cast<int>(block.size()));
    }
    if (file.WriteString("Written", "value") && (!file.ReadString("Written", text) || text != "value")) {
        __builtin_trap();  // what was written must read back
    }
    return 0;
}

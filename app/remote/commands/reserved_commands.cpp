#include "app/remote/commands/command_families.h"

namespace {

RemoteCommand Reserved(const char* keyword, const char* shortForm, uint id) {
    return {keyword, shortForm, id, Always(RemoteError::NotSupported), RemoteArity::Any()};
}

RemoteCommand Axis(const char* keyword, const char* shortForm, uint firstId) {
    return Branch(keyword, shortForm,
                  {Reserved("POSITION", "POS", firstId), Reserved("POSITION?", "POS?", firstId + 1),
                   Reserved("SCALE", "SCA", firstId + 2), Reserved("SCALE?", "SCA?", firstId + 3)});
}

}  // namespace

void AddReservedCommands(CommandTable& table) {
    table.Add(Branch("CALIBRATION", nullptr, {Reserved("ALL", nullptr, 2001)}));
    table.Add(
        Branch("FFT", nullptr,
               {Reserved("SCALE", "SCA", 5501), Reserved("SCALE?", "SCA?", 5502), Reserved("SOURCE", nullptr, 5503),
                Reserved("SOURCE?", nullptr, 5504), Reserved("WINDOW", nullptr, 5505),
                Reserved("WINDOW?", nullptr, 5506), Axis("HORIZONTAL", "HOR", 5507), Axis("VERTICAL", "VER", 5511)}));
    table.Add(
        Branch("MATH", nullptr,
               {Reserved("TYPE", nullptr, 6501), Reserved("TYPE?", nullptr, 6502), Reserved("SOURCE", nullptr, 6503),
                Reserved("SOURCE?", nullptr, 6504), Axis("VERTICAL", "VER", 6505)}));
}

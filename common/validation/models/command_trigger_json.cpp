#include "common/validation/models/command_trigger_json.h"

#include "common/pattern/bit_pattern_text.h"

namespace {

constexpr int kHexadecimal = 16;

}  // namespace

BitPattern PatternFromJson(const std::optional<QString>& text, int bits) {
    BitPattern pattern(bits);
    if (text && !TextToBits(pattern, *text)) {
        pattern = BitPattern(bits);
    }
    return pattern;
}

QString PatternToJson(const TriggerArea& area, const PatternPlace& place) {
    return BitsToText(ReadPattern(area, place), kHexadecimal);
}

void ReadJsonCommand(EvJsonReader& reader, JsonValue trigger, const CommandTriggerFormat& format, TriggerArea& area) {
    std::vector<JsonWord> names;
    for (int row = 0; row < std::ssize(format.commands); ++row) {
        names.emplace_back(format.commands[row].name, row);
    }
    const int row = reader.ReadJsonEnum(trigger["commandSequence"], names, 0);
    area[0] = format.commands[row].code;
    area[1] = format.commands[row].mask;
}

void ReadJsonPattern(JsonValue member, const PatternPlace& place, TriggerArea& area) {
    if (const std::optional<QString> text = member.String()) {
        WritePattern(area, place, PatternFromJson(text, place.bits));
    }
}

int ReadJsonData(JsonValue trigger, const CommandTriggerFormat& format, TriggerArea& area) {
    const std::vector<JsonValue> data = trigger["data"].Elements();
    const int count = std::min<int>(std::ssize(data), format.dataCount);
    const int bits = DataBits(format, area[0]);
    for (int index = 0; index < count; ++index) {
        if (const std::optional<QString> text = data[index].String()) {
            WritePattern(area, DataPlace(format, index), PatternFromJson(text, bits));
        }
    }
    return count;
}

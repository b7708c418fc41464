#pragma once

#include "common/validation/models/command_trigger.h"
#include "common/validation/models/ev_json_section.h"

// The "trigger" members that RFFE and SPMI share: patterns as texts, such as "1Fh" or "0101X1XXb".

/// An all don't-care pattern for an empty or bad text.
BitPattern PatternFromJson(const std::optional<QString>& text, int bits);
QString PatternToJson(const TriggerArea& area, const PatternPlace& place);

/// Sets the area's command from "commandSequence"; an absent or unknown name is "Any Command".
void ReadJsonCommand(EvJsonReader& reader, JsonValue trigger, const CommandTriggerFormat& format, TriggerArea& area);
/// Reads up to the format's data count of "data" texts and returns how many there were.
int ReadJsonData(JsonValue trigger, const CommandTriggerFormat& format, TriggerArea& area);
/// A member that is a string; others leave the field as it is.
void ReadJsonPattern(JsonValue member, const PatternPlace& place, TriggerArea& area);

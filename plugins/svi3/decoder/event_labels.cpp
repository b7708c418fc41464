#include "plugins/svi3/decoder/event_labels.h"

#include <bit>

#include "plugins/kit/palette.h"
#include "plugins/svi3/decoder/event_kinds.h"
#include "plugins/svi3/registers/register_map.h"

namespace svi3 {
namespace {

std::string FormatVidVoltage(uint32_t code) {
    const uint32_t vid = code & kVidMask;
    const auto type = VrType(code >> kVidBits & 1);
    return vid == 0 ? "OFF" : kit::Fixed(VidVolts(type, vid), 3) + (type == VrType::Type1 ? " V" : "");
}

const char* Pattern(const EventKind& kind, uint32_t value) {
    return value < kind.textByValue.size() && kind.textByValue[value] ? kind.textByValue[value] : kind.text;
}

int Colour(const _PLUGINCFG& context, const EventKind& kind, uint32_t value) {
    const bool error = value < 32 && (kind.errorValues >> value & 1) != 0;
    if (error && !(kind.kind == SVI3_CMD_TYP && kit::WantsShortText(context)))
        return kit::CColorPicker::kRed;
    return kind.tint.chosen ? int(setting::Colour(DisplayField(kind.tint.index)).Get(context)) : kind.tint.index;
}

}  // namespace

std::string FormatFieldValue(const _PLUGINCFG& context, uint32_t code, kit::ValueMode mode) {
    const EventKind& kind = *FindKind(code);
    const uint32_t value = kind.kind == SVI3_VID ? code & kVidMask : ValueOf(code);
    const bool ownWidth = kind.bits == 0 || kind.kind == SVI3_SVT_RESRV;
    return kit::FormatValue(context.flags, value, mode, ownWidth ? std::max(int(std::bit_width(value)), 1) : kind.bits);
}

kit::ItemLabel FormatEventLabel(const _PLUGINCFG& context, uint32_t code) {
    const EventKind* kind = FindKind(code);
    if (!kind || kind->line != (setting::kDisplaySvd.Get(context) ? kSvd : kSvt))
        return {};

    const bool shortText = kit::WantsShortText(context);
    kit::ItemLabel label{shortText ? kind->shortText : Pattern(*kind, ValueOf(code)),
                         Colour(context, *kind, ValueOf(code)), kind->role == Role::Idle};
    if (const size_t slot = label.text.find("%s"); slot != std::string::npos) {
        const auto mode = kit::ValueMode(context.displayFormat);
        label.text.replace(
            slot, 2,
            FormatFieldValue(context, code, mode == kit::ValueMode::Character ? kit::ValueMode::Hexadecimal : mode));
    }
    if (!shortText && kind->kind == SVI3_VID)
        label.text += FormatVidVoltage(code);
    if (!shortText && kind->kind == SVI3_INVALID_ACK_CLKCNT)
        label.text += std::to_string(kAckWaitCyclesPerRegulator * setting::kTargetAmount.Get(context));
    return label;
}

}  // namespace svi3

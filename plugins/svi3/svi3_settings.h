#pragma once

#include "plugins/kit/change_reader.h"
#include "plugins/kit/setting_field.h"

namespace svi3 {

/// The decoder's inputs, in the order of the channel map.
enum Input { kSvc, kSvd, kSvt, kInputCount };

enum class Revision { One, Two, Three20 };

/// The kinds of field whose colour the user chooses.
enum class DisplayField {
    Select,
    Address,
    Vid,
    CommandType,
    Psi,
    RegisterOffset,
    GlobalCommand,
    PacketType,
    Expanded,
    TelemetryIndex,
    Data,
    Ack,
};
inline constexpr int kDisplayFieldCount = 12;

/// Where the settings lie in the context. Saved set-ups depend on every bit.
namespace setting {

inline constexpr auto kEnableCrc = kit::OptionBit(2);
inline constexpr auto kDisplaySvd = kit::OptionBit(5);  ///< the lane shows SVD, else SVT
inline constexpr auto kCheckAckWait = kit::OptionBit(6);
inline constexpr auto kCheckTlmWait = kit::OptionBit(7);
inline constexpr auto kCheckSvcInit = kit::OptionBit(8);
inline constexpr auto kClockChecksConfirmed = kit::OptionBit(9);
inline constexpr auto kAutoDetectCrc = kit::OptionBit(10);
inline constexpr auto kDialogConfirmed = kit::OptionBit(11);
inline constexpr kit::SettingField kVersion{kit::SettingField::kOptionFlags, 12, 4};
inline constexpr uint32_t kCurrentVersion = 3;

inline constexpr kit::SettingField kFrom{0, 0, 4};  ///< an index of the context's positions; 0: the first sample
inline constexpr kit::SettingField kTo{0, 4, 4};    ///< likewise; 0: the last sample
inline constexpr kit::SettingField kTargetAmount{0, 8, 6};       ///< the number of regulators
inline constexpr kit::SettingField kOldTimeoutChoice{2, 22, 2};  ///< before the current version
inline constexpr kit::SettingField kTimeoutChoice{3, 0, 2};
inline constexpr kit::SettingField kCheckTargetAmount{3, 2, 1};
inline constexpr kit::SettingField kRevision{3, 3, 2};
inline constexpr kit::SettingField kDialogNumber{5, 0, 32};
inline constexpr kit::SettingField kIgnoreInvalidClock{6, 0, 1};

constexpr kit::SettingField Colour(DisplayField field) {
    return {1 + int(field) / 8, int(field) % 8 * 4, 4};
}

}  // namespace setting

/// Reads the settings of a context as they are now.
class SVI3SettingsView {
public:
    explicit SVI3SettingsView(const _PLUGINCFG& context) : m_context(context) {}

    uint32_t Get(kit::SettingField field) const { return field.Get(m_context); }
    bool IsOn(kit::SettingField field) const { return Get(field) != 0; }

    Revision GetRevision() const;
    /// 0, 1 or 2 for an interface time-out of 400, 500 or 600 ns.
    int TimeoutChoice() const;
    int64_t TimeoutSamples() const;
    /// The samples between the From and To choices.
    kit::SampleRange Range() const;

private:
    const _PLUGINCFG& m_context;
};

void WriteDefaultSettings(_PLUGINCFG& context);

}  // namespace svi3

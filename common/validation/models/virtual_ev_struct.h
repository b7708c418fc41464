#pragma once

#include <cstring>
#include <vector>

#include <QList>

#include "common/json/json.h"
#include "common/validation/ev_settings.h"
#include "common/validation/limits/limit_block.h"

/// Why a settings document could not be read or written.
enum class EvJsonError {
    None = 0,
    Unwritable = 1,  ///< the settings have no document form
    File = 3,
    NotJson = 4,
    Protocol = 5,
    ChannelLabel = 6,
    Probe = 7,
    Source = 8,
    LimitName = 9,
    Value = 10,            ///< of the wrong type, out of range, or without a word in JSON
    LimitValue = 11,       ///< a limit's minimum or maximum that is not a number
    ClockCount = 12,       ///< a capture's clock count that is no whole number
    ClockCountRange = 13,  ///< a capture's clock count beyond 32 bits
};

/// Why a document could not be read, as the user is told.
QString EvJsonErrorText(EvJsonError error);

/// The steps of the validation wizard.
enum class EvPage { General, Decode, Validation, Trigger };

/// The settings of one bus in the form that the wizard's pages edit and the JSON document mirrors.
class VirtualEVStruct {
public:
    virtual ~VirtualEVStruct() = default;

    const EvProtocol& Protocol() const { return m_protocol; }
    /// Whether the bus has that step.
    bool GetGroupFlag(EvPage page) const { return m_pages.contains(page); }
    LimitBlock Limits() { return {limits, m_layout}; }

    /// The standard's defaults for everything but `common`.
    virtual void SetDefaults() = 0;
    /// The capture values of the protocol list. The clock period and the vertical position stay 0: see `SetCapture`.
    void InitCommon();
    /// Derives what a capture needs from the bus's clock, which is above 0, and rebuilds `sources`.
    virtual void SetCapture(int64_t clockHz);
    /// Puts a line on an input, with its threshold at half the working voltage.
    void SetLine(int line, int sourceIndex, EvProbeType probe, int64_t workingVoltageUv);
    virtual int64_t ClockHz() const = 0;
    /// Whether the document names the bus by the model type's second "protocol".
    virtual bool UsesSecondJsonName() const { return false; }
    /// The user has settled the limits: no earlier edit calls them into question any more.
    virtual void ClearChangeFlags() { changed = false; }

    void LoadCommon(const EV_SETTINGS& record) { common = record.common; }
    /// Leaves the record's `auxValueA` alone.
    void StoreCommon(EV_SETTINGS& record) const;
    /// Lines and areas. It marks the record as default; protocol id, line count and common part are the caller's.
    virtual void StoreToSettings(EV_SETTINGS& record) const;
    /// Lines, areas and `isDefault`. An older or out-of-range record is put right in place first.
    virtual void LoadFromSettings(EV_SETTINGS& record);
    /// All of the model, as settings that the user has confirmed.
    void StoreConfirmed(EV_SETTINGS& record) const;

    /// Starts from the defaults. After a failure the model is partly filled.
    virtual EvJsonError ReadJson(JsonValue root) = 0;
    /// Adds the members that follow "protocol".
    virtual EvJsonError WriteJson(JsonWriter& root) = 0;

    bool changed = false;  ///< something that the default limits depend on was edited
    bool isDefault = true;
    QList<int> sources;  ///< the input of each line
    EvCommonSettings common;
    std::vector<EvPatternEntry> lines;
    EvLimitArea limits{};

protected:
    VirtualEVStruct(EvProtocolId protocol, const LimitLayout& layout, QList<EvPage> pages);

    /// Line k on input k, and both flags as after `SetDefaults`.
    void ResetLinesAndFlags();

private:
    const EvProtocol& m_protocol;
    const LimitLayout& m_layout;
    const QList<EvPage> m_pages;
};

/// The struct that an area of `EV_SETTINGS` starts with.
template <typename Block, size_t kAreaBytes>
Block ReadArea(const std::array<uint8_t, kAreaBytes>& area) {
    static_assert(std::has_unique_object_representations_v<Block> && sizeof(Block) <= kAreaBytes);
    Block block;
    std::memcpy(static_cast<void*>(&block), area.data(), sizeof block);
    return block;
}

/// Replaces the whole area, so that nothing of another bus stays behind the block.
template <typename Block, size_t kAreaBytes>
void WriteArea(std::array<uint8_t, kAreaBytes>& area, const Block& block) {
    static_assert(std::has_unique_object_representations_v<Block> && sizeof(Block) <= kAreaBytes);
    area = {};
    std::memcpy(area.data(), &block, sizeof block);
}

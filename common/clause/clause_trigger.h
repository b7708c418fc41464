#pragma once

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"

/// All settings of one bus's trigger, and their way into and out of the block.
///
/// `Bus` supplies `Settings` (with an array `channels`) and `Condition`, whose initial values are the defaults,
/// `kLayout`, `kConditionLimit`, and `TransferBusSettings` and `TransferCondition`, which serve both directions.
/// It may also supply:
/// - `kHeaderValue`, written to bytes 2-3 on every apply (100 when it does not);
/// - `static bool IsApplied(const ProtocolTrigBlock&)`, for a bus that needs more than the applied bit;
/// - `static void ConvertOldBlock(ProtocolTrigBlock&)`, which brings the block of an older layout up to date once, in
///   place, before anything reads it;
/// - `static void TransferAfterConditions(BlockCodec&, Settings&)`, for bytes that follow from what the conditions
///   have written.
template <typename Bus>
struct ClauseTrigger {
    static constexpr quint16 kHeaderValue = [] {
        if constexpr (requires { Bus::kHeaderValue; }) {
            return Bus::kHeaderValue;
        } else {
            return quint16{100};
        }
    }();

    static bool IsApplied(const ProtocolTrigBlock& block) {
        if constexpr (requires { Bus::IsApplied(block); }) {
            return Bus::IsApplied(block);
        } else {
            return (block.flags & ProtocolTrigBlock::kApplied) != 0;
        }
    }

    /// The caller's block is converted first, when its layout is an older one.
    static ClauseTrigger Open(ProtocolTrigBlock& block, int channelCount) {
        if constexpr (requires { Bus::ConvertOldBlock(block); }) {
            Bus::ConvertOldBlock(block);
        }
        return Decode(block, channelCount);
    }

    /// The defaults for a block that no dialog has applied. Channels are held below `channelCount`.
    static ClauseTrigger Decode(ProtocolTrigBlock block, int channelCount) {
        ClauseTrigger trigger;
        if (IsApplied(block)) {
            BlockCodec io(block, BlockCodec::Direction::Decode);
            trigger.program = ClauseProgram::Decode(io, Bus::kConditionLimit);
            trigger.Transfer(io);
        }
        for (int& channel : trigger.settings.channels) {
            channel = std::clamp(channel, 0, std::max(channelCount - 1, 0));
        }
        return trigger;
    }

    /// Counts times in the block's sample rate.
    void Encode(ProtocolTrigBlock& block) {
        block.clauseButtons = {};
        block.conditionArea = {};
        block.protocolArea = {};
        BlockCodec io(block, BlockCodec::Direction::Encode);
        program.Encode(io);
        Transfer(io);
        block.headerValue = kHeaderValue;
        block.flags |= ProtocolTrigBlock::kApplied;
        block.appliedSampleRate = block.sampleRate;
    }

    typename Bus::Settings settings;
    std::array<typename Bus::Condition, ClauseObject::kConditionCount> conditions;
    ClauseProgram program;

private:
    void Transfer(BlockCodec& io) {
        for (int i = 0; i < Bus::kLayout.channelCount; ++i) {
            io.Field(settings.channels[i], {Bus::kLayout.channelsOffset + 4 * i, 0, 32});
        }
        Bus::TransferBusSettings(io, settings);
        for (int i = 0; i < ClauseObject::kConditionCount; ++i) {
            Bus::TransferCondition(io, settings, conditions[i], i);
        }
        if constexpr (requires { Bus::TransferAfterConditions(io, settings); }) {
            Bus::TransferAfterConditions(io, settings);
        }
    }
};

#include "app/trigger/logic/la_pattern.h"

#include "common/clause/block_codec.h"
#include "common/trigger/pattern_program.h"

namespace {

constexpr int kLevelValues = 396;
constexpr int kLevelEnables = 652;
constexpr int kRisingEdges = 908;
constexpr int kFallingEdges = 1164;
constexpr int kMaskBytes = 16;

BitField ChannelBit(int masks, int pattern, int channel) {
    return {masks + kMaskBytes * pattern, channel, 1};
}

}  // namespace

LaCondition GetLaCondition(ProtocolTrigBlock block, int pattern, int channel) {
    const BlockCodec io(block, BlockCodec::Direction::Decode);
    const auto isSet = [&](int masks) { return io.Get(ChannelBit(masks, pattern, channel)) != 0; };
    if (isSet(kLevelEnables)) {
        return isSet(kLevelValues) ? LaCondition::High : LaCondition::Low;
    }
    if (isSet(kRisingEdges)) {
        return isSet(kFallingEdges) ? LaCondition::Either : LaCondition::Rising;
    }
    return isSet(kFallingEdges) ? LaCondition::Falling : LaCondition::Any;
}

void SetLaCondition(ProtocolTrigBlock& block, int pattern, int channel, LaCondition condition) {
    using enum LaCondition;
    BlockCodec io(block, BlockCodec::Direction::Encode);
    io.Put(ChannelBit(kLevelValues, pattern, channel), condition == High);
    io.Put(ChannelBit(kLevelEnables, pattern, channel), condition == High || condition == Low);
    io.Put(ChannelBit(kRisingEdges, pattern, channel), condition == Rising || condition == Either);
    io.Put(ChannelBit(kFallingEdges, pattern, channel), condition == Falling || condition == Either);
}

QByteArray BuildLaSingleBuffer(ProtocolTrigBlock block) {
    BlockCodec io(block, BlockCodec::Direction::Decode);
    PatternProgram program = PatternProgram::Immediate();
    io.Field(program.levelHigh[0], {kLevelValues, 0, 32});
    io.Field(program.levelCare[0], {kLevelEnables, 0, 32});
    io.Field(program.rising[0], {kRisingEdges, 0, 32});
    io.Field(program.falling[0], {kFallingEdges, 0, 32});
    return program.Bytes();
}

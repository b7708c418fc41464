#include <gtest/gtest.h>

#include <cstring>

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"

namespace {

constexpr int kFirstState = 243;

QByteArray BytesOf(const ProtocolTrigBlock& block, int offset, int length) {
    return QByteArray(reinterpret_cast<const char*>(&block) + offset, length).toHex(' ');
}

ProtocolTrigBlock Encoded(const ClauseProgram& program) {
    ProtocolTrigBlock block{.sampleRate = 250'000'000};
    BlockCodec io(block, BlockCodec::Direction::Encode);
    program.Encode(io);
    return block;
}

ClauseProgram Decoded(ProtocolTrigBlock block, int conditionLimit = ClauseObject::kConditionCount) {
    return ClauseProgram::Decode(BlockCodec(block, BlockCodec::Direction::Decode), conditionLimit);
}

TEST(ClauseProgram, KeepsEveryLinkCounterAndTimer) {
    ClauseProgram program;
    const int second = *program.AddState(8);
    const int counter = *program.AddCounter();
    const int third = *program.AddState(8);
    program.states[second].objects |= 1 << ClauseObject::kFirstTimer | 1 << 7;
    program.states[second].allMustHold = true;
    program.states[second].falseTarget = third;
    program.states[0].resets = 0b0101;
    program.firstState = second;
    program.counts[0] = 4'000'000'000;
    program.timersUs[0] = 12.5;
    EXPECT_EQ(program.states[second].trueTarget, counter);
    EXPECT_EQ(Decoded(Encoded(program)), program);

    program.RemoveState(counter);
    EXPECT_EQ(program.states[second].trueTarget, third);
    EXPECT_EQ(program.states[0].resets, 0b0100);
    program.RemoveState(third);
    EXPECT_TRUE(program.states[second].triggers);
    EXPECT_EQ(program.states[second].falseTarget, ClauseState::kNoState);
}

TEST(ClauseProgram, AFourStateBusGetsNoFifthConditionFromTheUserOrFromAFile) {
    ClauseProgram program;
    while (program.AddState(4)) {
    }
    EXPECT_EQ(program.UsedStates(), (std::vector{0, 1, 2, 3}));
    while (program.AddState(8)) {
    }
    EXPECT_EQ(Decoded(Encoded(program), 4).UsedStates(), (std::vector{0, 1, 2, 3}));
}

TEST(ClauseProgram, ReadsAStateThatHasNoEntryOfItsOwn) {
    ProtocolTrigBlock block{.clauseButtons = {0x80000001, 0x80010002, 0x80020004}};
    const QByteArray entries = QByteArray::fromHex(
        "01"
        "01200000000000"
        "02100004300202");
    std::memcpy(reinterpret_cast<char*>(&block) + kFirstState, entries.constData(), entries.size());

    const ClauseProgram program = Decoded(block);
    EXPECT_EQ(program.states[0].trueTarget, 1);
    EXPECT_EQ(std::pair(program.states[1].trueTarget, program.states[1].falseTarget), std::pair(0, 2));
    EXPECT_TRUE(program.states[2].triggers);
    EXPECT_EQ(BytesOf(Encoded(program), kFirstState + 8, 7), "02 10 00 04 30 02 02");
}

TEST(TrigBuffer, TheStateSectionLosesNothingAndLeavesItsGaps) {
    ProtocolTrigBlock block;
    for (int i = 0; i < 88; ++i) {
        block.protocolArea[i] = static_cast<quint8>(i + 1);
    }
    const QByteArray section = WriteClauseStateSection(block);
    const auto source = [&](int offset, int length) { return QByteArray::fromHex(BytesOf(block, offset, length)); };
    EXPECT_EQ(section, source(243, 41) + QByteArray(4, 0) + source(284, 28) + source(312, 7) + source(320, 7) +
                           QByteArray(2, 0));
}

struct WideFields {
    bool operator==(const WideFields&) const = default;

    int delay = 0;
    int tooLow = 0;
    double gap = 0;
    quint64 frame = 0;
    quint32 word = 0;
};

void Transfer(BlockCodec io, WideFields& fields) {
    io.Signed(fields.delay, {214, 0, 32});
    io.Signed(fields.tooLow, {300, 0, 12});
    io.Double(fields.gap, 169);
    io.Field(fields.frame, {400, 3, 10, BitOrder::MsbFirst});
    io.Field(fields.word, BigEndian(410, 4));
}

TEST(BlockCodec, WritesSignedDoubleAndWireOrderFieldsAndReadsThemBack) {
    ProtocolTrigBlock block;
    // The frame has ten bits: 10 1010 0101.
    WideFields written{.delay = -1200, .tooLow = -5000, .gap = 10.0, .frame = 0x2A5, .word = 0x12345678};
    Transfer(BlockCodec(block, BlockCodec::Direction::Encode), written);
    EXPECT_EQ(BytesOf(block, 214, 4), "50 fb ff ff");
    EXPECT_EQ(BytesOf(block, 300, 2), "00 08");  // -2048, the least that twelve bits hold
    EXPECT_EQ(BytesOf(block, 169, 8), "00 00 00 00 00 00 24 40");
    // Wire positions 3-12: the first byte's bits 4-0, then bits 7-3 of the next.
    EXPECT_EQ(BytesOf(block, 400, 2), "15 28");
    EXPECT_EQ(BytesOf(block, 410, 4), "12 34 56 78");

    WideFields read;
    Transfer(BlockCodec(block, BlockCodec::Direction::Decode), read);
    written.tooLow = -2048;
    EXPECT_EQ(read, written);
}

TEST(BlockCodec, ADoubleThatIsNoNumberReadsAsZero) {
    ProtocolTrigBlock block;
    std::memset(reinterpret_cast<char*>(&block) + 169, 0xFF, 8);
    double value = 3;
    BlockCodec(block, BlockCodec::Direction::Decode).Double(value, 169);
    EXPECT_EQ(value, 0);
}

}  // namespace

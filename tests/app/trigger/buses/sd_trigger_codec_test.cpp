#include <gtest/gtest.h>

#include <cmath>

#include <QFile>

#include "app/trigger/buses/sd_error_setting_dialog.h"
#include "common/clause/buses/sd_clause_struct.h"
#include "common/clause/buses/sd_user_commands.h"
#include "common/clause/clause_trigger.h"
#include "tests/support/test_files.h"

namespace {

using Sd = SD_ClauseStruct;
using Trigger = ClauseTrigger<Sd>;
constexpr qint64 k250MHz = 250'000'000;
constexpr int kChannels = 16;

std::vector<std::pair<SdFrameList, int>> AllLists() {
    return {{SdFrames(false, false), 9},
            {SdFrames(false, true), 51},
            {SdFrames(true, false), 12},
            {SdFrames(true, true), 46}};
}

/// A member table numbers its fields from its first one down by their widths.
void ExpectNumbered(SdLayout fields, const std::string& where) {
    for (size_t i = 1; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].msb, fields[i - 1].msb - fields[i - 1].width) << where << " " << fields[i].name;
    }
    for (const SD_FIELD_DEF& field : fields) {
        if (!field.members.empty()) {
            int width = 0;
            for (const SD_FIELD_DEF& member : field.members) {
                width += member.width;
            }
            EXPECT_EQ(field.width, width) << where << " " << field.name;
            ExpectNumbered(field.members, where + " " + field.name);
        }
    }
}

const SD_FIELD_DEF* Find(SdLayout layout, const char* label) {
    for (const SdPiece& piece : WalkSdLayout(layout)) {
        if (piece.field->shortLabel != nullptr && QByteArray(piece.field->shortLabel) == label) {
            return piece.field;
        }
    }
    return nullptr;
}

SdLayout Entry(bool isSd, bool command, const char* name) {
    for (const SD_FRAME_DEF& entry : SdFrames(isSd, command)) {
        if (QByteArray(entry.name) == name) {
            return entry.fields;
        }
    }
    ADD_FAILURE() << name;
    return {};
}

TEST(SdFrames, EveryFrameIsWholeAndNoFieldCrossesAByte) {
    for (const auto& [list, entries] : AllLists()) {
        EXPECT_EQ(static_cast<int>(list.size()), entries);
        for (const SD_FRAME_DEF& entry : list) {
            SCOPED_TRACE(entry.name);
            const SdLayout layout = entry.fields;
            const int bits = SdFrameBits(layout);
            const bool filter = layout.data() == SD_FILTER_FIELDS.data();
            EXPECT_EQ(bits, filter ? 64 : (layout.front().msb == 135 ? 136 : 48));
            if (!filter) {
                EXPECT_EQ(layout.front().msb, bits - 1);
                ExpectNumbered(layout, entry.name);
            }
            for (const SdPiece& piece : WalkSdLayout(layout)) {
                const SD_FIELD_DEF& field = *piece.field;
                EXPECT_EQ(piece.position / 8, (piece.position + piece.bits - 1) / 8) << field.name;
                if (field.shortLabel == nullptr) {
                    EXPECT_NE(piece.position % 8, 0) << field.name;
                }
                EXPECT_EQ(field.value != nullptr, field.Has(SDF_FIXED)) << field.name;
                if (!field.values.empty()) {
                    EXPECT_TRUE(QByteArray(field.values[0]) == "X (Any)" || QByteArray(field.values[0]) == "Xh (Any)")
                        << field.name;
                }
            }
            EXPECT_TRUE(filter || WalkSdLayout(layout).back().field->Has(SDF_NOT_COMPARED));
        }
    }
    EXPECT_EQ(SdFrameBits(SD_USER_COMMAND_FIELDS), 48);
}

TEST(SdFrames, TaacHoldsItsValueAboveItsUnitInBothCsdTables) {
    const std::pair<SdLayout, const char*> tables[] = {{Entry(true, false, "SD R2(CSD Ver.1)"), "TAACV"},
                                                       {Entry(false, false, "MMC R2(CSD)"), "TAACM"}};
    for (const auto& [layout, valueLabel] : tables) {
        const SD_FIELD_DEF* value = Find(layout, valueLabel);
        const SD_FIELD_DEF* unit = Find(layout, "TAACU");
        ASSERT_TRUE(value != nullptr && unit != nullptr);
        EXPECT_EQ(std::tuple(value->msb, value->width, unit->msb, unit->width), std::tuple(118, 4, 114, 3));
        EXPECT_EQ(QByteArray(value->values[2]), "2h (1.2)");
        EXPECT_EQ(QByteArray(unit->values[2]), "1h (10ns)");
    }
}

TEST(SdCondition, AnEntryStartsWithItsFixedBitsAndItsNumber) {
    Sd::Condition condition;
    // Any Command: the start bit 0 and the transmission bit 1 alone.
    EXPECT_EQ(std::pair(condition.value[0], condition.mask[0]), std::pair(quint8{0x40}, quint8{0xC0}));
    EXPECT_EQ(condition.mask[1], 0);

    condition.entry = 3;
    condition.Start(true, "CMD 0 - BOOT_INITIATION");
    const ValueMask argument = condition.Bits(8, 32);
    EXPECT_EQ(argument.value, 0xFFFFFFFAu);
    EXPECT_EQ(argument.mask, 0xFFFFFFFFu);
    EXPECT_EQ(condition.Bits(2, 6).value, 0u);
    EXPECT_EQ(condition.Bits(2, 6).mask, 0x3Fu);
    EXPECT_EQ(condition.Bits(47, 1).mask, 0u);

    // A user's command past the tables compares the low six bits of its number.
    condition.entry = 60;
    condition.Start(false, "Cmd 70 - mine");
    EXPECT_EQ(condition.Bits(2, 6).value, 70u % 64);

    // The eight headers of a filter start as command 0, compared.
    condition.entry = 45;
    condition.Start(false, "Filter");
    for (int header = 0; header < 8; ++header) {
        EXPECT_EQ(condition.Bits(8 * header, 8).mask, 0xBFu) << header;
        EXPECT_EQ(condition.Bits(8 * header, 8).value, 0u) << header;
    }
}

TEST(SdClauseStruct, CountsTimesInEngineTicksAndSplitsTheDelays) {
    const std::tuple<int, quint8> delays[] = {{5000, 0x21}, {0, 0x00}, {11900, 0x72}, {-1200, 0x57}, {-12000, 0x05}};
    for (const auto& [ps, byte] : delays) {
        EXPECT_EQ(Sd::DelayByte(ps, k250MHz), byte) << ps;
    }
    EXPECT_EQ(Sd::GapCount(10, 3, k250MHz), 2'500u);
    EXPECT_EQ(Sd::GapCount(10, 4, k250MHz), 2'500'000u);
    EXPECT_EQ(Sd::GapCount(11, 4, k250MHz), 2'500'000u);
    EXPECT_EQ(Sd::GapCount(-1, 3, k250MHz), 0u);
    // What was typed as "nan" counts nothing.
    EXPECT_EQ(Sd::GapCount(std::nan(""), 3, k250MHz), 0u);
    EXPECT_EQ(Sd::TimeoutTicks({true, std::nan(""), 2}, k250MHz), 0u);
    EXPECT_EQ(Sd::TimeoutTicks({true, 5, 2}, k250MHz), 1'250'000u);
    EXPECT_EQ(Sd::TimeoutTicks({true, 20, 2}, k250MHz), 2'500'000u);
    EXPECT_EQ(Sd::TimeoutTicks({true, 5, 2}, 0), 0u);
    EXPECT_EQ(Sd::DelayByte(5000, 0), 0);
}

TEST(SdClauseStruct, EncodesTheBusAndReadsItBack) {
    Trigger trigger = Trigger::Decode({}, kChannels);
    Sd::Settings& settings = trigger.settings;
    settings.emmc = true;
    settings.withResponses = true;
    settings.dataWidth = 8;
    settings.dataLength = 0;
    settings.hostDelaySteps = -12;
    settings.channels[Sd::kData0 + 7] = 300;
    settings.errors.busyAfterCommand = {true, 1, 1};
    settings.errors.writeCommands = {24, 25, 47, 54};
    settings.errors.stored = true;
    trigger.conditions[2].response = true;
    trigger.conditions[2].entry = 4;
    trigger.conditions[2].data0 = Sd::kData0High;
    ProtocolTrigBlock block{.sampleRate = k250MHz};
    trigger.Encode(block);
    const auto* bytes = reinterpret_cast<const quint8*>(&block);
    EXPECT_EQ(bytes[489], 2);
    EXPECT_EQ(bytes[490], 0x57);
    // 1 us in 4 ns ticks, for the busy time-out after the command alone.
    EXPECT_EQ(bytes[500] | bytes[501] << 8 | bytes[502] << 16 | bytes[503] << 24, 250 | 1 << 30);
    EXPECT_EQ(bytes[499] & 0xA0, 0);
    EXPECT_EQ(bytes[508], 0x20);
    EXPECT_EQ(bytes[509], 2);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes + 510), 4).toHex(), "18192f36");
    EXPECT_EQ(block.flags & 0x11, 0x11u);
    EXPECT_EQ(bytes[122], 0x00);
    EXPECT_EQ(bytes[592 + 2 * 36 + 1] & 0xC0, 0xC0);

    const Trigger read = Trigger::Decode(block, 1000);
    EXPECT_TRUE(read.settings.emmc && read.settings.withResponses);
    EXPECT_EQ(std::tuple(read.settings.dataWidth, read.settings.dataLength, read.settings.hostDelaySteps),
              std::tuple(8, 0, -12));
    // The channels come back from their low bytes.
    EXPECT_EQ(read.settings.channels[Sd::kData0 + 7], 300 % 256);
    EXPECT_TRUE(read.settings.errors.busyAfterCommand.on);
    EXPECT_EQ(read.conditions[2].entry, 4);
    EXPECT_TRUE(read.conditions[2].response);
    EXPECT_EQ(read.conditions[2].data0, Sd::kData0High);

    // Command only: no response condition, both marks set.
    Trigger commands = read;
    commands.settings.withResponses = false;
    commands.Encode(block);
    EXPECT_EQ(bytes[495] & 0x80, 0x80);
    EXPECT_EQ(bytes[499] & 0x20, 0x20);
    EXPECT_FALSE(Trigger::Decode(block, kChannels).conditions[2].response);
}

TEST(SdClauseStruct, ErrorsThatWereNeverConfirmedAreThoseOfANewTrigger) {
    Trigger trigger = Trigger::Decode({}, kChannels);
    trigger.settings.errors.readCommands = {1, 2, 3, 4};
    trigger.settings.errors.data.on = true;
    ProtocolTrigBlock block{.sampleRate = k250MHz};
    trigger.Encode(block);
    const auto* bytes = reinterpret_cast<const quint8*>(&block);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes + 514), 4).toHex(), "01020304");
    const Trigger read = Trigger::Decode(block, kChannels);
    EXPECT_EQ(read.settings.errors.readCommands, (std::array{17, 18, 24, 25}));
    EXPECT_FALSE(read.settings.errors.data.on);

    // Byte 222 marks a block as not applied.
    reinterpret_cast<quint8*>(&block)[222] = 1;
    EXPECT_FALSE(Sd::IsApplied(block));
}

TEST(SdErrorChoices, OneTimeoutAtMostIsOnAndOnlyWhileTimeoutsAreOn) {
    Sd::Errors errors;
    errors.crcStatus.on = true;
    errors.busyAfterCommand.on = true;
    SdErrorChoices choices = SdErrorChoices::From(errors);
    EXPECT_TRUE(choices.timeoutOn);
    EXPECT_EQ(choices.timeout, SdErrorChoices::kCrcStatus);
    Sd::Errors stored = choices.ToErrors();
    EXPECT_TRUE(stored.stored && stored.crcStatus.on);
    EXPECT_FALSE(stored.busyAfterCommand.on || stored.data.on || stored.busyAfterCrcStatus.on);

    choices.timeoutOn = false;
    stored = choices.ToErrors();
    EXPECT_FALSE(stored.crcStatus.on || stored.busyAfterCommand.on || stored.data.on || stored.busyAfterCrcStatus.on);
    EXPECT_FALSE(SdErrorChoices::From(Sd::Errors{}).timeoutOn);
}

TEST(SdUserCommands, ReadsUtf8NamesUpToTheFirstCommaAndStopsAtAnEmptyLine) {
    const QString path = PutFile(ScratchPath("SD_UserDef.ovr"),
                                 "14,Vendor check\n2,not listed\n5,a,b\r\n63,Prüfung\n\n1,after the end\n");
    SdUserCommands commands(true);
    commands.Load(path);
    EXPECT_EQ(commands.Texts(), QStringList({"Cmd 5 - a,b", "Cmd 14 - Vendor check", "Cmd 63 - Prüfung"}));

    ASSERT_TRUE(commands.Save(path));
    SdUserCommands again(true);
    again.Load(path);
    EXPECT_EQ(again.Texts(), commands.Texts());
    EXPECT_TRUE(FileBytes(path).startsWith("1,\n5,a,b\n14,Vendor check\n"));

    // The eMMC list has command 11 and not 1.
    SdUserCommands mmc(false);
    mmc.Load(PutFile(ScratchPath("MMC_UserDef.ovr"), "1,one\n11,eleven\n"));
    EXPECT_EQ(mmc.Texts(), QStringList({"Cmd 11 - eleven"}));
}

TEST(SdUserCommands, ADamagedFileGivesWhatItCanAndAFailedWriteIsReported) {
    QByteArray damaged("21,first\n");
    damaged += QByteArray("\xFF\xFE\x00,\x80", 5) + "\n99999999999999999999,x\n22,second";
    SdUserCommands commands(true);
    commands.Load(PutFile(ScratchPath("damaged.ovr"), damaged));
    EXPECT_EQ(commands.Texts(), QStringList({"Cmd 21 - first", "Cmd 22 - second"}));

    // A line break in a name would make a line of its own.
    commands.descriptions[0] = "two\nlines";
    const QString path = ScratchPath("names.ovr");
    ASSERT_TRUE(commands.Save(path));
    EXPECT_TRUE(FileBytes(path).startsWith("1,two lines\n5,\n"));

    EXPECT_FALSE(commands.Save(ScratchPath("no such folder/names.ovr")));
    SdUserCommands none(true);
    none.Load(ScratchPath("missing.ovr"));
    EXPECT_TRUE(none.Texts().isEmpty());
}

}  // namespace

#include "common/clause/buses/lpc_frames.h"

namespace {

using Kind = LpcFieldKind;

constexpr LpcFrameField Start(const char* code) {
    return {"START", 1, Kind::Fixed, 0, code};
}
constexpr LpcFrameField CtDir(const char* code) {
    return {"CT/DIR", 1, Kind::Fixed, 1, code};
}
constexpr LpcFrameField Addr(int clocks) {
    return {"ADDR", clocks, Kind::Editable, 2, nullptr, true};
}
constexpr LpcFrameField Data(LpcDataLength length = LpcDataLength::Table) {
    return {"DATA", 2, Kind::Data, 3, nullptr, false, false, false, length};
}

constexpr LpcFrameField kTar{"TAR", 2, Kind::Fixed, -1, "XXh"};
constexpr LpcFrameField kSync{"SYNC", 1, Kind::Editable, 4};
constexpr LpcFrameField kChannel{"CHANNEL", 1, Kind::ChannelList, 2, nullptr, true};
constexpr LpcFrameField kSize{"SIZE", 1, Kind::SizeList, 5};
constexpr LpcFrameField kMemorySize{"MSIZE", 1, Kind::MemorySizeList, 5};
constexpr LpcFrameField kIdSel{"IDSEL", 1, Kind::Editable, 1};
constexpr LpcFrameField kMemoryAddr{"MADDR", 7, Kind::Editable, 2, nullptr, true};

constexpr LpcFrameField kSizedData = Data(LpcDataLength::SizeList);
constexpr LpcFrameField kMemorySizedData = Data(LpcDataLength::MemorySizeList);

/// The four cycles of a bus master, whose START differs between master 0 and 1.
constexpr std::array<LpcCycleFrame, 4> BusMaster(const char* start) {
    return {{
        {Start(start), kTar, CtDir("000Xb"), Addr(4), kSize, kTar, kSync, kSizedData},
        {Start(start), kTar, CtDir("001Xb"), Addr(4), kSize, kSizedData, kTar, kSync},
        {Start(start), kTar, CtDir("010Xb"), Addr(8), kSize, kTar, kSync, kSizedData},
        {Start(start), kTar, CtDir("011Xb"), Addr(8), kSize, kSizedData, kTar, kSync},
    }};
}

constexpr auto kMaster0 = BusMaster("0010b");
constexpr auto kMaster1 = BusMaster("0011b");

}  // namespace

const std::array<LpcCycleFrame, kLpcCycleTypes> LpcCycleFrameTable{{
    // Start of Frame
    {LpcFrameField{"START", 1, Kind::Editable, 0, "XXXXb", false, true, true}},
    // I/O Read, I/O Write, Memory Read, Memory Write
    {Start("0000b"), CtDir("000Xb"), Addr(4), kTar, kSync, Data()},
    {Start("0000b"), CtDir("001Xb"), Addr(4), Data(), kTar, kSync},
    {Start("0000b"), CtDir("010Xb"), Addr(8), kTar, {"SYNC", 1, Kind::Editable, 4, "Xh"}, Data()},
    {Start("0000b"), CtDir("011Xb"), Addr(8), Data(), kTar, kSync},
    // DMA Read, DMA Write
    {Start("0000b"), CtDir("100Xb"), kChannel, kSize, kSizedData, kTar, kSync},
    {Start("0000b"), CtDir("101Xb"), kChannel, kSize, kTar, kSync, kSizedData},
    // Firmware Memory Read, Firmware Memory Write
    {Start("1101b"), kIdSel, kMemoryAddr, kMemorySize, kTar, kSync, kMemorySizedData},
    {Start("1110b"), kIdSel, kMemoryAddr, kMemorySize, kMemorySizedData, kTar, kSync},
    kMaster0[0],
    kMaster0[1],
    kMaster0[2],
    kMaster0[3],
    kMaster1[0],
    kMaster1[1],
    kMaster1[2],
    kMaster1[3],
}};

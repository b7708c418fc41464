#include "common/clause/buses/sd_frame_parts.h"
#include "common/clause/buses/sd_registers.h"

namespace sd_frames {
namespace {

constexpr const char* kReadWrite[] = {"X (Any)", "0 (Write)", "1 (Read)"};
constexpr const char* kSwitchMode[] = {"X (Any)", "0 (Check function)", "1 (Switch function)"};
constexpr const char* kPriority[] = {"X (Any)", "0 (Simple)", "1 (High)"};

constexpr const char* kRca = "Relative card address";
constexpr const char* kRwFlag = "This bit determines the direction of the I/O operation";
constexpr const char* kFunction =
    "The number of the function within the I/O card you wish to read or write. Note that "
    "function 0 selects the common I/O area (CIA).";
constexpr const char* kRegisterAddress =
    "This is the address of the byte of data inside of the selected function to read or write.";

constexpr F kCommandNumber{"Command", "Command", 6,  0,
                           nullptr,   {},        {}, SDF_NO_MENU | SDF_ENTRY_NUMBER | SDF_HELP_ENTRY_NAME | SDF_DECIMAL,
                           nullptr};

/// The common command frame around 32 bits of argument.
template <size_t N>
constexpr std::array<F, N + 5> Command(const F (&argument)[N], F command = kCommandNumber) {
    std::array<F, N + 5> frame{};
    frame[0] = kStart;
    frame[1] = Fixed("Transmission bit", "T", 1, "1");
    frame[2] = command;
    for (size_t i = 0; i < N; ++i) {
        frame[3 + i] = argument[i];
    }
    frame[N + 3] = kCrc;
    frame[N + 4] = kEnd;
    return Numbered(frame, 47);
}

constexpr auto kStuffBits = Command({Named("Stuff Bits[31:24]", 8), Named("Stuff Bits[23:16]", 8),
                                     Named("Stuff Bits[15:8]", 8), Named("Stuff Bits[7:0]", 8)});
constexpr auto kCardAddress = Command({Named("RCA[15:8]", 8, kNone, kRca), Named("RCA[7:0]", 8, kNone, kRca),
                                       Named("Stuff Bits[15:8]", 8), Named("Stuff Bits[7:0]", 8)});
constexpr auto kDriverStage = Command({Named("DSR[15:8]", 8, kNone, "Driver Stage Register - 1"),
                                       Named("DSR[7:0]", 8, kNone, "Driver Stage Register - 2"),
                                       Named("Stuff Bits[15:8]", 8), Named("Stuff Bits[7:0]", 8)});
constexpr auto kBlockLength = Command({Named("Block Length[31:24]", 8), Named("Block Length[23:16]", 8),
                                       Named("Block Length[15:8]", 8), Named("Block Length[7:0]", 8)});
constexpr auto kBlockCount = Command({Named("Block Count[31:24]", 8), Named("Block Count[23:16]", 8),
                                      Named("Block Count[15:8]", 8), Named("Block Count[7:0]", 8)});
constexpr auto kDataAddress =
    Command({Named("Data Address[31:24]", 8), Named("Data Address[23:16]", 8), Named("Data Address[15:8]", 8),
             Field("Data Address [7:0]", "Data Address[7:0]", 8)});
constexpr auto kWriteProtectAddress = Command({Field("Write Protect Data Address[31:24]", "Data Address[31:24]", 8),
                                               Field("Write Protect Data Address[23:16]", "Data Address[23:16]", 8),
                                               Field("Write Protect Data Address[15:8]", "Data Address[15:8]", 8),
                                               Field("Write Protect Data Address [7:0]", "Data Address[7:0]", 8)});
constexpr auto kGeneralCommand =
    Command({Named("Stuff Bits[31:24]", 8), Named("Stuff Bits[23:16]", 8), Named("Stuff Bits[15:8]", 8),
             Named("Stuff Bits[7:1]", 7), Field("RD/WR", "R", 1, List(kReadWrite))});
constexpr auto kReservedArgument =
    Command({Field("reserved[31:24]", "r[31:24]", 8), Field("reserved[23:16]", "r[23:16]", 8),
             Field("reserved[15:8]", "r[15:8]", 8), Field("reserved [7:0]", "r[7:0]", 8)});
constexpr auto kIoOperationCondition =
    Command({Named("Stuff Bits[6:0]", 7), Field("S18R", "S", 1, kNone, "Switching to 1.8V Request"),
             Group("I/O OCR", nullptr, kSdIoOcr)});
constexpr auto kSwitchFunction =
    Command({Field("Mode", "M", 1, List(kSwitchMode)), Field("reserved[14:8]", "r[14:8]", 7),
             Field("reserved[7:0]", "r[7:0]", 8, kNone, "reserved for function group 6 (0h or Fh)"),
             Field("Function Group 4", "FG-4", 4, kNone, "Function group 4 for current limit"),
             Field("Function Group 3", "FG-3", 4, kNone, "Function group 3 for drive strength"),
             Field("Function Group 2", "FG-2", 4, kNone, "Function group 2 for command system"),
             Field("Function Group 1", "FG-1", 4, kNone, "Function group 1 for access mode")});
constexpr auto kInterfaceCondition =
    Command({Field("reserved[19:12]", "r[19:12]", 8), Field("reserved[11:4]", "r[11:4]", 8),
             Field("reserved[3:0]", "r[3:0]", 4), Field("Supply Voltage(VHS)", "VHS", 4), Named("Check Pattern", 8)});
constexpr auto kSpeedClassControl =
    Command({Field("Speed Class Control", "SCC", 4), Field("reserved[27:24]", "r[23:16]", 4),
             Field("reserved[23:16]", "r[23:16]", 8), Field("reserved[15:8]", "r[15:8]", 8),
             Field("reserved [7:0]", "r[7:0]", 8)});
constexpr auto kQueueManagement =
    Command({Field("reserved[31:24]", "r[31:24]", 8), Field("reserved[23:21]", "r[23:21]", 3),
             Named("Task ID[20:16]", 5), Field("reserved[15:8]", "r[15:8]", 8), Field("reserved[7:4]", "r[7:4]", 4),
             Field("Operation Code[3:0]", "OPCode[3:0]", 4)});
constexpr auto kQueueTaskInfoA = Command({Field("reserved[31:31]", "r", 1), Field("Direction[30:30]", "D", 1),
                                          Field("reserved[29:24]", "r[29:24]", 6), Field("Priority[23:23]", "P", 1),
                                          Field("reserved[22:21]", "r", 2), Named("Task ID[20:16]", 5),
                                          Named("Number of Blocks[15:8]", 8), Named("Number of Blocks[7:0]", 8)});
constexpr auto kQueueTaskInfoB = Command({Field("Start block address[31:24]", "Data Address[31:24]", 8),
                                          Field("Start block address[23:16]", "Data Address[23:16]", 8),
                                          Field("Start block address[15:8]", "Data Address[15:8]", 8),
                                          Field("Start block address[7:0]", "Data Address[7:0]", 8)});
constexpr auto kQueueTask =
    Command({Field("reserved[31:24]", "r[31:24]", 8), Field("reserved[23:21]", "r[23:21]", 3),
             Named("Task ID[20:16]", 5), Field("reserved[15:8]", "r[15:8]", 8), Field("reserved[7:0]", "r[7:0]", 8)});
constexpr auto kExtensionRead =
    Command({Field("MIO[31:31]", "MIO", 1), Named("FNO[30:27]", 4), Field("reserved[26:26]", "r", 1),
             Field("ADDR[25:24]", "ADDR", 2), Named("ADDR[23:16]", 8), Named("ADDR[15:9]", 7),
             Field("LEN[8:8]", "L", 1), Named("LEN[7:0]", 8)});
constexpr auto kExtensionWrite = Command(
    {Field("MIO[31:31]", "MIO", 1), Named("FNO[30:27]", 4), Named("MW", 1), Field("ADDR[25:24]", "ADDR", 2),
     Named("ADDR[23:16]", 8), Named("ADDR[15:9]", 7), Field("LEN/MASK[8:8]", "L/M", 1), Named("LEN/MASK[7:0]", 8)});
constexpr auto kExtensionMulti =
    Command({Field("MIO[31:31]", "MIO", 1), Field("FNO[30:27]", "FNO", 4), Field("BUS[26:26]", "BUS", 1),
             Field("ADDR[25:24]", "ADDR", 2), Named("ADDR[23:16]", 8), Named("ADDR[15:9]", 7),
             Field("BUC[8:8]", "BUC", 1), Named("BUC[7:0]", 8)});
constexpr auto kIoDirect = Command(
    {Field("R/W Flag", "F", 1, kNone, kRwFlag), Field("Function Num.", "Func.", 3, kGeneric, kFunction),
     Field("RAW Flag", "F", 1, kGeneric, "The Read after Write flag."), Field("Stuff bit", "s", 1, kGeneric),
     Field("Register Address[16:15]", "A", 2, kNone, kRegisterAddress),
     Field("Register Address[14:7]", "Address[14:7]", 8, kNone, kRegisterAddress),
     Field("Register Address[6:0]", "Address[6:0]", 7, kNone, kRegisterAddress), Field("Stuff bit", "s", 1, kGeneric),
     Field("Write Data or Stuff Bits", "Write Data / Stuff Bits", 8, kNone,
           "For a direct write command (R/W=1), this is the byte that is written to the selected address. For a direct "
           "read (R/W=0), this field is not used and shall be set to 0.")});
constexpr auto kIoExtended = Command(
    {Field("R/W Flag", "F", 1, kNone, kRwFlag), Field("Function Num.", "Func.", 3, kGeneric, kFunction),
     Field("Block Mode", "M", 1, kGeneric,
           "If set to 1, indicates that the read or write operation shall be performed on a block basis, rather than "
           "the normal byte basis."),
     Field("OP code", "C", 1, kGeneric,
           "0: Multi byte R/W to fixed address\n 1: Multi byte R/W to incrementing address"),
     Field("Register Address[16:15]", "A", 2, kNone, kRegisterAddress),
     Field("Register Address[14:7]", "Address[14:7]", 8, kNone, kRegisterAddress),
     Field("Register Address[6:0]", "Address[6:0]", 7, kNone, kRegisterAddress),
     Field("Byte/Block Count[8]", "B", 1, kGeneric), Named("Byte/Block Count[7:0]", 8)});

/// The four argument bytes of eMMC's CMD 0, each fixed.
constexpr auto EmmcIdle(const char* a, const char* b, const char* c, const char* d) {
    return Command({Fixed("Argument[31:24]", "Argument[31:24]", 8, a),
                    Fixed("Argument[23:16]", "Argument[23:16]", 8, b), Fixed("Argument[15:8]", "Argument[15:8]", 8, c),
                    Fixed("Argument [7:0]", "Argument[7:0]", 8, d)});
}
constexpr auto kEmmcIdle = EmmcIdle("00h", "00h", "00h", "00h");
constexpr auto kEmmcPreIdle = EmmcIdle("F0h", "F0h", "F0h", "F0h");
constexpr auto kEmmcBootInitiation = EmmcIdle("FFh", "FFh", "FFh", "FAh");
constexpr F kEmmcOcrArgument[] = {Group("OCR Register", "OCR", kEmmcOcr)};
constexpr auto kEmmcOperationCondition = Command(kEmmcOcrArgument);
constexpr auto kEmmcSleepAwake =
    Command({Named("RCA[15:8]", 8, kNone, kRca), Named("RCA[7:0]", 8, kNone, kRca), Field("Sleep/Awake", "S", 1),
             Named("Stuff Bits[14:8]", 7), Named("Stuff Bits[7:0]", 8)});
constexpr auto kEmmcSwitch = Command({Named("Set to 0", 6, kGeneric), Field("Access", "A", 2), Named("Index", 8),
                                      Named("Value", 8), Named("Set to 0", 5), Field("CMD Set", "CS", 3)});
constexpr auto kEmmcCardAddressHpi =
    Command({Named("RCA[15:8]", 8, kNone, kRca), Named("RCA[7:0]", 8, kNone, kRca), Named("Stuff Bits[15:8]", 8),
             Named("Stuff Bits[7:0]", 7), Field("HPI", "H", 1)});
constexpr auto kEmmcBlockCountNonPacked =
    Command({Field("Reliable Write Request", "R", 1, kGeneric), Fixed("Non-packed", "N", 1, "0", 0),
             Field("Tag request", "T", 1, kGeneric),
             Field("Context ID", "C", 4, kGeneric,
                   "The context ID is an identifier (0 to 15) that associates the read/write command with the specific "
                   "context."),
             Field("Forced programming", "F", 1, kGeneric,
                   "When this bit is set to 1, forced programming enabled, data shall be forcefully programmed to "
                   "non-volatile storage instead of volatile cache while cache is turned ON."),
             Named("Set to 0", 8), Field("Number of blocks[15:8]", "Num. of blocks[15:8]", 8),
             Field("Number of blocks[7:0]", "Num. of blocks[7:0]", 8)});
constexpr auto kEmmcBlockCountPacked =
    Command({Field("Set to 0", "S", 1, kGeneric), Fixed("Packed", "P", 1, "1", 0), Named("Set to 0", 6),
             Named("Set to 0", 8), Field("Number of blocks[15:8]", "Num. of blocks[15:8]", 8),
             Field("Number of blocks[7:0]", "Num. of blocks[7:0]", 8)});
constexpr auto kEmmcErase =
    Command({Field("Secure request", "S", 1, kGeneric), Named("Set to 0", 7), Named("Set to 0", 8),
             Field("Force Garbage Collect request", "F", 1, kGeneric), Named("Set to 0", 7), Named("Set to 0", 6),
             Field("Discard Enable", "D", 1, kGeneric),
             Field("Identify Write Blocks for Erase", "I", 1, kGeneric, "(or TRIM Enable)")});
constexpr auto kEmmcFastIo = Command({Named("RCA[15:8]", 8, kNone, kRca), Named("RCA[7:0]", 8, kNone, kRca),
                                      Field("Register write flag", "R", 1, kGeneric),
                                      Field("Register address", "Reg Addr", 7), Field("Register data", "Reg Data", 8)});
constexpr auto kEmmcQueuedTaskParameters =
    Command({Field("Reliable Write Request", "R", 1, kGeneric),
             Field("DD", "D", 1, List(kReadWrite), "\"1\" read / \"0\" write"), Field("Tag request", "T", 1, kGeneric),
             Field("Context ID", "C. ID", 4), Field("Forced Programming", "F", 1, kGeneric),
             Field("Priority", "P", 1, List(kPriority), "\"0\" simple / \"1\" high"), Field("reserved", "r", 2),
             Field("Task ID", "T. ID", 5), Field("Number of Blocks[15:8]", "Num Block[15:8]", 8),
             Field("Number of Blocks[7:0]", "Num Block[7:0]", 8)});
constexpr auto kEmmcQueuedTaskAddress = Command({Field("Start block address[31:24]", "S. B. Addr[31:24]", 8),
                                                 Field("Start block address[23:16]", "S. B. Addr[23:16]", 8),
                                                 Field("Start block address[15:8]", "S. B. Addr[15:8]", 8),
                                                 Field("Start block address[7:0]", "S. B. Addr[7:0]", 8)});
constexpr auto kEmmcExecuteTask =
    Command({Field("reserved", "r", 8), Field("reserved", "r", 3), Field("Task ID", "T. ID", 5),
             Field("reserved", "r", 8), Field("reserved", "r", 8)});
constexpr auto kEmmcTaskManagement =
    Command({Field("reserved", "r", 8), Field("reserved", "r", 3), Field("Task ID", "T. ID", 5),
             Field("reserved", "r", 8), Field("reserved", "r", 4), Field("TM op-code", "TM OPC", 4)});
constexpr auto kEmmcProtocol =
    Command({Field("Security Protocol Specific[15:8]", "S. Specific[15:8]", 8),
             Field("Security Protocol Specific[7:0]", "S. Specific[7:0]", 8),
             Field("Security Protocol[15:8]", "S. Protocol[15:8]", 1),
             Field("Security Protocol[7:0]", "S. Protocol[7:0]", 7), Field("reserved", "r", 8)});

constexpr F kStuffArgument[] = {Named("Stuff Bits[31:24]", 8), Named("Stuff Bits[23:16]", 8),
                                Named("Stuff Bits[15:8]", 8), Named("Stuff Bits[7:0]", 8)};
constexpr auto kAnyCommand = Command(kStuffArgument, Field("Command", "Command", 6));
constexpr auto kUserCommand =
    Command(kStuffArgument, Field("Command", "Command", 6, kNone, nullptr, SDF_ENTRY_NUMBER | SDF_DECIMAL));

constexpr SD_FRAME_DEF kSdCommandList[] = {
    {QT_TRANSLATE_NOOP("SD_Trigger", "Any Command"), kAnyCommand},
    {"CMD 0 - GO_IDLE_STATE", kStuffBits},
    {"CMD 2 - ALL_SEND_CID", kStuffBits},
    {"CMD 3 - SEND_RELATIVE_ADDR", kStuffBits},
    {"CMD 4 - SET_DSR", kDriverStage},
    {"CMD 5 - IO_SEND_OP_COND", kIoOperationCondition},
    {"CMD 6 - SWITCH_FUNC", kSwitchFunction},
    {"CMD 7 - SELECT/DESELECT_CARD", kCardAddress},
    {"CMD 8 - SEND_IF_COND", kInterfaceCondition},
    {"CMD 9 - SEND_CSD", kCardAddress},
    {"CMD 10 - SEND_CID", kCardAddress},
    {"CMD 11 - VOLTAGE_SWITCH", kReservedArgument},
    {"CMD 12 - STOP_TRANSMISSION", kStuffBits},
    {"CMD 13 - SEND_STATUS", kCardAddress},
    {"CMD 15 - GO_INACTIVE_STATE", kCardAddress},
    {"CMD 16 - SET_BLOCKLEN", kBlockLength},
    {"CMD 17 - READ_SINGLE_BLOCK", kDataAddress},
    {"CMD 18 - READ_MULTIPLE_BLOCK", kDataAddress},
    {"CMD 19 - SEND_TUNING_PATTERN", kReservedArgument},
    {"CMD 20 - SPEED_CLASS_CONTROL", kSpeedClassControl},
    {"CMD 23 - SET_BLOCK_COUNT", kBlockCount},
    {"CMD 24 - WRITE_BLOCK", kDataAddress},
    {"CMD 25 - WRITE_MULTIPLE_BLOCK", kDataAddress},
    {"CMD 27 - PROGRAM_CSD", kStuffBits},
    {"CMD 28 - SET_WRITE_PROT", kDataAddress},
    {"CMD 29 - CLR_WRITE_PROT", kDataAddress},
    {"CMD 30 - SEND_WRITE_PROT", kWriteProtectAddress},
    {"CMD 32 - ERASE_WR_BLK_START", kDataAddress},
    {"CMD 33 - ERASE_WR_BLK_END", kDataAddress},
    {"CMD 38 - ERASE", kStuffBits},
    {"CMD 42 - LOCK_UNLOCK", kReservedArgument},
    {"CMD 43 - Q_MANAGEMENT", kQueueManagement},
    {"CMD 44 - Q_TASK_INFO_A", kQueueTaskInfoA},
    {"CMD 45 - Q_TASK_INFO_B", kQueueTaskInfoB},
    {"CMD 46 - Q_RD_TASK", kQueueTask},
    {"CMD 47 - Q_WR_TASK", kQueueTask},
    {"CMD 48 - READ_EXTR_SINGLE", kExtensionRead},
    {"CMD 49 - WRITE_EXTR_SINGLE", kExtensionWrite},
    {"CMD 52 - IO_RW_DIRECT", kIoDirect},
    {"CMD 53 - IO_RW_EXTENDED", kIoExtended},
    {"CMD 55 - APP_CMD", kCardAddress},
    {"CMD 56 - GEN_CMD", kGeneralCommand},
    {"CMD 58 - READ_EXTR_MULTI", kExtensionMulti},
    {"CMD 59 - WRITE_EXTR_MULTI", kExtensionMulti},
    {QT_TRANSLATE_NOOP("SD_Trigger", "User Defined(48bit)"), kUser48},
    {QT_TRANSLATE_NOOP("SD_Trigger", "Filter"), kFilter},
};

constexpr SD_FRAME_DEF kMmcCommandList[] = {
    {QT_TRANSLATE_NOOP("SD_Trigger", "Any Command"), kAnyCommand},
    {"CMD 0 - GO_IDLE_STATE", kEmmcIdle},
    {"CMD 0 - GO_PRE_IDLE_STATE", kEmmcPreIdle},
    {"CMD 0 - BOOT_INITIATION", kEmmcBootInitiation},
    {"CMD 1 - SEND_OP_COND", kEmmcOperationCondition},
    {"CMD 2 - ALL_SEND_CID", kStuffBits},
    {"CMD 3 - SEND_RELATIVE_ADDR", kCardAddress},
    {"CMD 4 - SET_DSR", kDriverStage},
    {"CMD 5 - SLEEP_AWAKE", kEmmcSleepAwake},
    {"CMD 6 - SWITCH_FUNC", kEmmcSwitch},
    {"CMD 7 - SELECT/DESELECT_CARD", kCardAddress},
    {"CMD 8 - SEND_EXT_CSD", kStuffBits},
    {"CMD 9 - SEND_CSD", kCardAddress},
    {"CMD 10 - SEND_CID", kCardAddress},
    {"CMD 12 - STOP_TRANSMISSION", kEmmcCardAddressHpi},
    {"CMD 13 - SEND_STATUS", kEmmcCardAddressHpi},
    {"CMD 14 - BUSTEST_R", kStuffBits},
    {"CMD 15 - GO_INACTIVE_STATE", kCardAddress},
    {"CMD 16 - SET_BLOCKLEN", kBlockLength},
    {"CMD 17 - READ_SINGLE_BLOCK", kDataAddress},
    {"CMD 18 - READ_MULTIPLE_BLOCK", kDataAddress},
    {"CMD 19 - BUSTEST_W", kStuffBits},
    {"CMD 21 - SEND_TUNING_BLOCK", kStuffBits},
    {"CMD 23 - SET_BLOCK_COUNT(non-packed)", kEmmcBlockCountNonPacked},
    {"CMD 23 - SET_BLOCK_COUNT(packed)", kEmmcBlockCountPacked},
    {"CMD 24 - WRITE_BLOCK", kDataAddress},
    {"CMD 25 - WRITE_MULTIPLE_BLOCK", kDataAddress},
    {"CMD 26 - PROGRAM_CID", kStuffBits},
    {"CMD 27 - PROGRAM_CSD", kStuffBits},
    {"CMD 28 - SET_WRITE_PROT", kDataAddress},
    {"CMD 29 - CLR_WRITE_PROT", kDataAddress},
    {"CMD 30 - SEND_WRITE_PROT", kWriteProtectAddress},
    {"CMD 31 - SEND_WRITE_PRO T_TYPE", kWriteProtectAddress},
    {"CMD 35 - ERASE_GROUP_START", kDataAddress},
    {"CMD 36 - ERASE_GROUP_END", kDataAddress},
    {"CMD 38 - ERASE", kEmmcErase},
    {"CMD 39 - FAST_IO", kEmmcFastIo},
    {"CMD 40 - GO_IRQ_STATE", kStuffBits},
    {"CMD 42 - LOCK_UNLOCK", kStuffBits},
    {"CMD 44 - QUEUED_TASK_PARAMS", kEmmcQueuedTaskParameters},
    {"CMD 45 - QUEUED_TASK_ADDRESS", kEmmcQueuedTaskAddress},
    {"CMD 46 - EXECUTE_READ_TASK", kEmmcExecuteTask},
    {"CMD 47 - EXECUTE_WRITE_TASK", kEmmcExecuteTask},
    {"CMD 48 - CMDQ_TASK_MGMT", kEmmcTaskManagement},
    {"CMD 49 - SET_TIME", kStuffBits},
    {"CMD 53 - PROTOCOL_RD", kEmmcProtocol},
    {"CMD 54 - PROTOCOL_WR", kEmmcProtocol},
    {"CMD 55 - APP_CMD", kCardAddress},
    {"CMD 56 - GEN_CMD", kGeneralCommand},
    {QT_TRANSLATE_NOOP("SD_Trigger", "User Defined(48bit)"), kUser48},
    {QT_TRANSLATE_NOOP("SD_Trigger", "Filter"), kFilter},
};

}  // namespace

SdFrameList SdCommandList(bool isSd) {
    return isSd ? SdFrameList(kSdCommandList) : SdFrameList(kMmcCommandList);
}

}  // namespace sd_frames

const SdLayout SD_USER_COMMAND_FIELDS = sd_frames::kUserCommand;
const SdLayout SD_FILTER_FIELDS = sd_frames::kFilter;

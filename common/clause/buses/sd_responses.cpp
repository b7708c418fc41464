#include "common/clause/buses/sd_registers.h"

namespace sd_frames {
namespace {

constexpr const char* kError[] = {"X (Any)", "0 (no error)", "1 (error)"};
constexpr const char* kProtection[] = {"X (Any)", "0 (not protected)", "1 (protected)"};
constexpr const char* kLock[] = {"X (Any)", "0 (card unlocked)", "1 (card locked)"};
constexpr const char* kEccResult[] = {"X (Any)", "0 (success)", "1 (failure)"};
constexpr const char* kEccUse[] = {"X (Any)", "0 (enabled)", "1 (disabled)"};
constexpr const char* kReset[] = {"X (Any)", "0 (cleared)", "1 (set)"};
constexpr const char* kReady[] = {"X (Any)", "0 (not ready)", "1 (ready)"};
constexpr const char* kApplication[] = {"X (Any)", "0 (disabled)", "1 (enabled)"};
constexpr const char* kSdState[] = {"Xh (Any)",  "0h (Idle)", "1h (Ready)", "2h (Ident)", "3h (Stby)",
                                    "4h (Tran)", "5h (Data)", "6h (Rcv)",   "7h (Prg)",   "8h (Dis)"};
constexpr const char* kEmmcState[] = {"Xh (Any)",  "0h (Idle)", "1h (Ready)", "2h (Ident)", "3h (Stby)", "4h (Tran)",
                                      "5h (Data)", "6h (Rcv)",  "7h (Prg)",   "8h (Dis)",   "9h (Btst)", "Ah (Slp)"};
constexpr const char* kSwitch[] = {"Xh (Any)", "0h (No error)", "1h (Switch error)"};
constexpr const char* kException[] = {"Xh (Any)", "0h (No event)", "1h (An exception event has occurred)"};
constexpr const char* kIoState[] = {"Xh (Any)", "1h (DIS)", "2h (CMD)", "3h (TRN)"};

constexpr const char* kGeneralError = "A general or an unknown error occurred during the operation.";
constexpr const char* kEraseSequence = "An error in the sequence of erase commands occurred.";
constexpr const char* kEraseParameter = "An invalid selection of write-blocks for erase occurred.";
constexpr const char* kReadyForData = "Corresponds to buffer empty signaling on the bus.";

constexpr auto kSdStatusHigh = Numbered(
    std::to_array<F>(
        {Field("OUT_OF_RANGE", "O", 1, List(kError),
               "The command's argument was out of the allowed range for this card."),
         Field("ADDRESS_ERROR", "A", 1, List(kError),
               "A misaligned address which did not match the block length was used in the command."),
         Field("BLOCK_LEN_ERROR", "B", 1, List(kError),
               "The transferred block length is not allowed for this card, or the number of transferred bytes does not "
               "match the block length."),
         Field("ERASE_SEQ_ERROR", "E", 1, List(kError), kEraseSequence),
         Field("ERASE_PARAM", "E", 1, List(kError), kEraseParameter),
         Field("WP_VIOLATION", "W", 1, List(kProtection),
               "Set when the host attempts to write to a protected block or to the temporary or permanent write "
               "protected card."),
         Field("CARD_IS_LOCKED", "C", 1, List(kLock), "When set, signals that the card is locked by the host."),
         Field("LOCK_UNLOCK_FAIL", "L", 1, List(kError),
               "Set when a sequence or password error has been detected in lock/unlock card command."),
         Field("COM_CRC_ERROR", "C", 1, List(kError), "The CRC check of the previous command failed."),
         Field("ILLEGAL_COMMAND", "I", 1, List(kError), "Command not legal for the card state."),
         Field("CARD_ECC_FAILED", "C", 1, List(kEccResult),
               "Card internal ECC was applied but failed to correct the data."),
         Field("CC_ERROR", "C", 1, List(kError), "Internal card controller error."),
         Field("ERROR", "E", 1, List(kError), kGeneralError), Field("reserved", "r", 1, kGeneric),
         Field("reserved", "r", 1, kGeneric, "Reserved for DEFERRED_RESPONSE"),
         Field(
             "CSD_OVERWRITE", "C", 1, List(kError),
             "Can be either one of the following errors: \n- The read only section of the CSD does not match the card "
             "content. \n- An attempt to reverse the copy (set as original) or permanent WP (unprotected) bits was "
             "made.")}),
    31);

constexpr auto kSdStatusLow = Numbered(
    std::to_array<F>(
        {Field("WP_ERASE_SKIP", "W", 1, List(kProtection),
               "Set when only partial address space was erased due to existing write protected blocks or the temporary "
               "or permanent write protected card was erased."),
         Field("CARD_ECC_DISABLE", "C", 1, List(kEccUse),
               "The command has been executed without using the internal ECC."),
         Field("ERASE_RESET", "E", 1, List(kReset),
               "An erase sequence was cleared before executing because an out of erase sequence command was "
               "received."),
         Field("CURRENT_STATE", "CUR_STATE", 4, List(kSdState),
               "The state of the card when receiving the command. If the command execution causes a state change, it "
               "will be visible to the host in the response to the next command. The four bits are interpreted as a "
               "binary coded number between 0 and 15."),
         Field("READY_FOR_DATA", "R", 1, List(kReady), kReadyForData), Field("reserved", "r", 2, kGeneric),
         Field("APP_CMD", "A", 1, List(kApplication),
               "The card will expect ACMD, or an indication that the command has been interpreted as ACMD."),
         Field("reserved", "r", 1, kGeneric, "Reserved for SD I/O Card"),
         Field("AKE_SEQ_ERROR", "A", 1, List(kError), "Error in the sequence of the authentication process."),
         Field("reserved", "r", 1, kGeneric, "Reserved for application specific commands"),
         Field("reserved", "r", 2, kGeneric, "Reserved for manufacturer test mode")}),
    15);

constexpr auto kEmmcStatusHigh = Numbered(
    std::to_array<F>(
        {Field("ADDRESS_OUT_OF_RANGE", "A", 1, List(kError),
               "The command's address argument was out of the allowed range for this device."),
         Field(
             "ADDRESS_MISALIGN", "A", 1, List(kError),
             "The command's address argument (in accor-dance with the currently set block length) positions the first "
             "data block misaligned to the Device physical blocks."),
         Field("BLOCK_LEN_ERROR", "B", 1, List(kError),
               "Either the argument of a SET_BLOCKLEN command exceeds the maximum value allowed for the Device, or the "
               "previously defined block length is illegal for the current command (e.g. the host issues a write "
               "com-mand, the current block length is smaller than the Device's maximum and write partial blocks is "
               "not allowed)"),
         Field("ERASE_SEQ_ERROR", "E", 1, List(kError), kEraseSequence),
         Field("ERASE_PARAM", "E", 1, List(kError), kEraseParameter),
         Field("WP_VIOLATION", "W", 1, List(kProtection), "Attempts to write to a protected block."),
         Field("CARD_IS_LOCKED", "C", 1, List(kLock), "When set, signals that the Device is locked by the host."),
         Field("LOCK_UNLOCK_FAIL", "L", 1, List(kError),
               "Set when a sequence or password error has been detected in lock/unlock Device command."),
         Field("COM_CRC_ERROR", "C", 1, List(kError), "The CRC check of the command failed."),
         Field("ILLEGAL_COMMAND", "I", 1, List(kError), "Command not legal for the Device state."),
         Field("DEVICE_ECC_FAILED", "C", 1, List(kEccResult),
               "Device internal ECC was applied but failed to correct the data."),
         Field("CC_ERROR", "C", 1, List(kError),
               "(Undefined by the standard) A Device error occurred, which is not related to the host command."),
         Field("ERROR", "E", 1, List(kError),
               "(Undefined by the standard) A generic Device error related to the (and detected during) execution of "
               "the last host command (e.g. read or write failures)."),
         Field("reserved", "r", 1, kGeneric, "obsolete"), Field("reserved", "r", 1, kGeneric, "obsolete"),
         Field("CID/CSD_OVERWRITE", "C", 1, List(kError),
               "Can be either one of the following errors: \n- The CID register has been already written and cannot be "
               "overwritten \n- The read only section of the CSD does not match the Device content. \n- An attempt to "
               "reverse the copy (set as original) or permanent WP (unprotected) bits was made.")}),
    31);

constexpr auto kEmmcStatusLow = Numbered(
    std::to_array<F>(
        {Field("WP_ERASE_SKIP", "W", 1, List(kProtection),
               "Only partial address space was erased due to existing write protected blocks."),
         Field("reserved", "r", 1, kGeneric),
         Field("ERASE_RESET", "E", 1, List(kReset),
               "An erase sequence was cleared before exe-cuting because an out of erase sequence command was received. "
               "(commands other than CMD35, CMD36, CMD38 or CMD13)"),
         Field("CURRENT_STATE", "CUR_STATE", 4, List(kEmmcState),
               "The state of the device when receiving the command. If the command execution causes a state change, it "
               "will be visible to the host in the response to the next command. The four bits are interpreted as a "
               "binary coded number between 0 and 15."),
         Field("READY_FOR_DATA", "R", 1, List(kReady), kReadyForData),
         Field("SWITCH_ERROR", "S", 1, List(kSwitch),
               "If set, the Device did not switch to the expected mode as requested by the SWITCH command."),
         Field("EXCEPTION_EVENT", "S", 1, List(kException),
               "If set, one of the exception bits in field EXCEPTION_EVENTS_STATUS was set to indicate some exception "
               "has occurred. Host should check that field to discover which exception has occurred to understand what "
               "further actions."),
         Field("APP_CMD", "A", 1, List(kApplication),
               "The device will expect ACMD, or an indication that the command has been interpreted as ACMD."),
         Field("reserved", "r", 1, kGeneric),
         Field("reserved", "r", 2, kGeneric, "Reserved for application specific commands"),
         Field("reserved", "r", 2, kGeneric, "Reserved for manufacturer test mode")}),
    15);

constexpr F kCommandIndex = Field("Command Index", "Command", 6);
constexpr F kResponseStart[] = {kStart, Fixed("Transmission bit", "T", 1, "0")};
constexpr F kCheckBits = Fixed("Check bits", "Check", 6, "111111b", SDF_NO_MENU | SDF_BINARY);

/// The common response frame around its fields: start and transmission bits first, the end bit last.
template <size_t N>
constexpr std::array<F, N + 3> Response(const F (&fields)[N]) {
    std::array<F, N + 3> frame{};
    frame[0] = kResponseStart[0];
    frame[1] = kResponseStart[1];
    for (size_t i = 0; i < N; ++i) {
        frame[2 + i] = fields[i];
    }
    frame[N + 2] = kEnd;
    int frameBits = 0;
    for (const F& field : frame) {
        frameBits += field.width;
    }
    return Numbered(frame, frameBits - 1);
}

constexpr auto kSdR1 = Response(
    {kCommandIndex, Group("Card Status", "Status", kSdStatusHigh), Group("Card Status", "Status", kSdStatusLow), kCrc});
constexpr auto kSdR2Cid = Response({kCheckBits, Group("CID Register", "CID", kSdCid)});
constexpr auto kSdR2CsdVersion1 =
    Response({kCheckBits, Group("CSD Register", "CSD", kSdCsdHigh), Group("CSD Register", "CSD", kSdCsdVersion1),
              Group("CSD Register", "CSD", kSdCsdLow)});
constexpr auto kSdR2CsdVersion2 =
    Response({kCheckBits, Group("CSD Register", "CSD", kSdCsdHigh), Group("CSD Register", "CSD", kSdCsdVersion2),
              Group("CSD Register", "CSD", kSdCsdLow)});
constexpr auto kSdR3 =
    Response({Field("reserved", "r", 6), Group("OCR Register", "OCR", kSdOcr), Field("reserved", "r", 7)});
constexpr auto kSdR4 =
    Response({Field("reserved", "reserved", 6),
              Field("C", "C", 1, kGeneric, "Set to 1 if Card is ready to operate after initialization"),
              Field("Num. of I/O Func.", "I/O", 3, kGeneric,
                    "Indicates the total number of I/O functions supported by this card."),
              Field("Memory Present", "M", 1, kGeneric,
                    "Set to 1 if the card also contains SD memory. Set to 0 if the card is I/O only."),
              Field("s", "s", 2, kGeneric, "Stuff bits"),
              Field("S18A", "S", 1, kGeneric, "Switching to 1.8V Accepted (Supported in SD mode only)"),
              Group("I/O OCR Register", "OCR", kSdIoOcr), Field("reserved", "r", 7)});
constexpr auto kSdR5 = Response(
    {kCommandIndex, Named("Stuff bits", 8), Named("Stuff bits", 8), Field("COM_CRC_ERROR", "C", 1, kGeneric),
     Field("ILLEGAL_COMMAND", "I", 1, kGeneric),
     Field("IO_CURRENT_STATE", "I/O", 2, List(kIoState), "DIS = Disabled\nCMD = DAT lines free\nTRN = Transfer"),
     Field("ERROR", "E", 1, kGeneric, kGeneralError), Field("Reserved", "r", 1, kGeneric),
     Field("FUNCTION_NUMBER", "F", 1, kGeneric, "An invalid function number was requested"),
     Field("OUT_OF_RANGE", "O", 1, kGeneric),
     Named(
         "Read or Write Data", 8, kNone,
         "R/W = 1 & RAW = 1\nThe data contains the value read from the addressed register after the write of the data "
         "contained in the command.\n\nR/W = 1 & RAW = 0\nThe data in this field shall be identical to the data byte "
         "in the write command.\n\nR/W = 0\nThe actual value read from that I/O location is returned in this field."),
     kCrc});
constexpr auto kSdR6 = Response({kCommandIndex, Named("RCA[15:8]", 8, kNone, "New published RCA [31:16] of the card"),
                                 Named("RCA[7:0]", 8, kNone, "New published RCA [31:16] of the card"),
                                 Group("Card Status", "CS", kSdStatusLow), kCrc});
constexpr auto kSdR7 =
    Response({kCommandIndex, Field("reserved", "r", 8), Field("reserved", "r", 8), Field("reserved", "r", 4),
              Field("Voltage accepted", "V_Accept", 4), Field("Echo-back of check pattern", "Echo-back", 8), kCrc});

constexpr auto kEmmcR1 = Response({kCommandIndex, Group("Device Status", "Status", kEmmcStatusHigh),
                                   Group("Device Status", "Status", kEmmcStatusLow), kCrc});
constexpr auto kEmmcR2Cid = Response({kCheckBits, Group("CID Register", "CID", kEmmcCid)});
constexpr auto kEmmcR2Csd = Response({kCheckBits, Group("CSD Register", "CSD", kEmmcCsd)});
constexpr auto kEmmcR3 = Response({kCheckBits, Group("OCR Register", "OCR", kEmmcOcr),
                                   Fixed("Check bits", "Check", 7, "1111111b", SDF_NO_MENU | SDF_BINARY)});
constexpr auto kEmmcR4 =
    Response({Fixed("CMD 39", "CMD 39", 6, "27h"), Named("RCA[15:8]", 8, kNone, "Relative card address"),
              Named("RCA[7:0]", 8, kNone, "Relative card address"), Field("Status", "S", 1, kGeneric),
              Field("Register address", "R Addr", 7), Field("Read register contents", "Read Register", 8), kCrc});
constexpr auto kEmmcR5 =
    Response({Fixed("CMD 40", "CMD 40", 6, "28h"), Named("RCA[15:8]", 8, kNone, "RCA of winning Device or of the host"),
              Named("RCA[7:0]", 8, kNone, "RCA of winning Device or of the host"), Named("Not defined", 8),
              Named("Not defined", 8), kCrc});

constexpr auto kUser136 = Numbered(
    std::to_array<F>({kStart, Field("Transmission bit", "T", 1, kGeneric), Named("[133:128]", 6), Named("[127:120]", 8),
                      Named("[119:112]", 8), Named("[111:104]", 8), Named("[103:96]", 8), Named("[95:88]", 8),
                      Named("[87:80]", 8), Named("[79:72]", 8), Named("[71:64]", 8), Named("[63:56]", 8),
                      Named("[55:48]", 8), Named("[47:40]", 8), Group("COMMON", "COMMON", kCommon), kEnd}),
    135);

constexpr SD_FRAME_DEF kSdResponseList[] = {
    {"SD R1", kSdR1},
    {"SD R2(CID)", kSdR2Cid},
    {"SD R2(CSD Ver.1)", kSdR2CsdVersion1},
    {"SD R2(CSD Ver.2)", kSdR2CsdVersion2},
    {"SD R3(OCR)", kSdR3},
    {"SD R4(I/O OCR)", kSdR4},
    {"SD R5(IO_RW_DIRECT)", kSdR5},
    {"SD R6(RCA)", kSdR6},
    {"SD R7", kSdR7},
    {QT_TRANSLATE_NOOP("SD_Trigger", "User Defined(48bit)"), kUser48},
    {QT_TRANSLATE_NOOP("SD_Trigger", "User Defined(136bit)"), kUser136},
    {QT_TRANSLATE_NOOP("SD_Trigger", "Filter"), kFilter},
};

constexpr SD_FRAME_DEF kMmcResponseList[] = {
    {"MMC R1", kEmmcR1},
    {"MMC R2(CID)", kEmmcR2Cid},
    {"MMC R2(CSD)", kEmmcR2Csd},
    {"MMC R3(OCR)", kEmmcR3},
    {"MMC R4", kEmmcR4},
    {"MMC R5", kEmmcR5},
    {QT_TRANSLATE_NOOP("SD_Trigger", "User Defined(48bit)"), kUser48},
    {QT_TRANSLATE_NOOP("SD_Trigger", "User Defined(136bit)"), kUser136},
    {QT_TRANSLATE_NOOP("SD_Trigger", "Filter"), kFilter},
};

}  // namespace

SdFrameList SdResponseList(bool isSd) {
    return isSd ? SdFrameList(kSdResponseList) : SdFrameList(kMmcResponseList);
}

}  // namespace sd_frames

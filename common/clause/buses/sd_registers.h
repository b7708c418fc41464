#pragma once

#include "common/clause/buses/sd_frame_parts.h"

// The card registers as the responses and eMMC's CMD 1 carry them: CID, CSD and OCR of SD cards and eMMC devices, and
// the I/O OCR of SDIO cards. Numbered as the standards number their bits.

namespace sd_frames {

inline constexpr const char* kEccCode[] = {"Xh (Any)", "0h (None)", "1h (BCH)"};
inline constexpr const char* kSdCsdStructure[] = {"Xh (Any)", "0h (Verion 1.0)", "1h (Verion 2.0)"};
inline constexpr const char* kSdBlockLength[] = {"Xh (Any)", "9h (512 Bytes)", "Ah (1024 Bytes)", "Bh (2048 Bytes)"};
inline constexpr const char* kAccessMode[] = {"Xh (Any)", "0h (byte mode)", "2h (sector mode)"};
inline constexpr const char* kCurrentMax[] = {"Xh (Any)", "0h 1mA",  "1h 5mA",  "2h 10mA", "3h 25mA",
                                              "4h 35mA",  "5h 45mA", "6h 80mA", "7h 200mA"};
inline constexpr const char* kCurrentMin[] = {"Xh (Any)", "0h 0.5mA", "1h 1mA",  "2h 5mA",  "3h 10mA",
                                              "4h 25mA",  "5h 35mA",  "6h 60mA", "7h 100mA"};
inline constexpr const char* kDeviceType[] = {"Xh (Any)", "0h (Device, removable)", "1h (BGA, Discrete embedded)",
                                              "2h (POP)"};
inline constexpr const char* kEmmcCsdStructure[] = {"Xh (Any)", "0h (CSD version No. 1.0)", "1h (CSD version No. 1.1)",
                                                    "2h (CSD version No. 1.2)",
                                                    "3h (Version is coded in the EXT_CSD register)"};
inline constexpr const char* kEmmcBlockLength[] = {
    "Xh (Any)",        "0h (1 Byte)",     "1h (2 Bytes)",    "2h (4 Bytes)",   "3h (8 Bytes)",   "4h (16 Bytes)",
    "5h (32 Bytes)",   "6h (64 Bytes)",   "7h (128 Bytes)",  "8h (256 Bytes)", "9h (512 Bytes)", "Ah (1024 Bytes)",
    "Bh (2048 Bytes)", "Ch (4096 Bytes)", "Dh (8192 Bytes)", "Eh (16k Bytes)", "Fh (Extension)"};
inline constexpr const char* kMonth[] = {
    "Xh (Any)",  "1h (January)", "2h (February)",  "3h (March)",   "4h (April)",    "5h (May)",     "6h (June)",
    "7h (July)", "8h (August)",  "9h (September)", "Ah (October)", "Bh (November)", "Ch (December)"};
inline constexpr const char* kRateUnit[] = {"Xh (Any)", "0h (100kbit/s)", "1h (1Mbit/s)", "2h (10Mbit/s)",
                                            "3h (100Mbit/s)"};
inline constexpr const char* kTimeUnit[] = {"Xh (Any)",  "0h (1ns)",   "1h (10ns)", "2h (100ns)", "3h (1us)",
                                            "4h (10us)", "5h (100us)", "6h (1ms)",  "7h (10ms)"};
inline constexpr const char* kTimeValue[] = {"Xh (Any)", "1h (1.0)", "2h (1.2)", "3h (1.3)", "4h (1.5)", "5h (2.0)",
                                             "6h (2.5)", "7h (3.0)", "8h (3.5)", "9h (4.0)", "Ah (4.5)", "Bh (5.0)",
                                             "Ch (5.5)", "Dh (6.0)", "Eh (7.0)", "Fh (8.0)"};
inline constexpr const char* kYear[] = {
    "Xh (Any)",           "0h (1997, or 2013)", "1h (1998, or 2014)", "2h (1999, or 2015)", "3h (2000, or 2016)",
    "4h (2001, or 2017)", "5h (2002, or 2018)", "6h (2003, or 2019)", "7h (2004, or 2020)", "8h (2005, or 2021)",
    "9h (2006, or 2022)", "Ah (2007, or 2023)", "Bh (2008, or 2024)", "Ch (2009, or 2025)", "Dh (2010 only)",
    "Eh (2011 only)",     "Fh (2012 only)"};

inline constexpr const char* kMid = "An 8-bit binary number that identifies the card manufacturer.";
inline constexpr const char* kSdOid = "2-character ASCII string that identifies the card OEM and/or the card contents";
inline constexpr const char* kSdPnm = "The product name is a string, 5-character ASCII string";
inline constexpr const char* kEmmcPnm = "The product name is a string, 6-character ASCII string";
inline constexpr const char* kPrv =
    "The product revision is composed of two Binary Coded Decimal (BCD) digits, four "
    "bits each, representing an \"n.m\" revision number.";
inline constexpr const char* kPsn = "The Serial Number is 32 bits of binary number.";
inline constexpr const char* kMdt =
    "The manufacturing date is composed of two hexadecimal digits.\n[11:4] is the year "
    "code.\n[3:0] is the month code.";
inline constexpr const char* kCcc7 = "Bit 0 - Class 0\nBit 1 - Class 1\n\t.\n\t.\n\t.\nBit 7 - Class 7";
inline constexpr const char* kCcc11 = "Bit 8 - Class 8\nBit 9 - Class 9\n\t.\n\t.\n\t.\nBit 11 - Class 11";
inline constexpr const char* kMisalign = "Crossing physical block boundaries is \n0 Invalid\n1 Allowed";
inline constexpr const char* kDsr = "0 no DSR implemented\n1 DSR implemented";
inline constexpr const char* kMult =
    "0h MULT = 4\n1h MULT = 8\n2h MULT = 16\n3h MULT = 32\n4h MULT = 64\n5h MULT = "
    "128\n6h MULT = 256\n7h MULT = 512";
inline constexpr const char* kR2w =
    "Value\tMultiples of read\n\taccess time\n0\t1\n1\t2\n2\t4\n3\t8\n4\t16\n5\t32\n6,7\tReserved";
inline constexpr const char* kWbl = "9h (512 Bytes)\nAh (1024 Bytes)\nBh (2048 Bytes)";
inline constexpr const char* kFileFormat =
    "When FILE_FORMAT_GRP is 1, FILE_FORMAT is reserved\n\nWhen FILE_FORMAT_GRP is 0:\nFILE_FORMAT\n  0 = Hard "
    "disk-like\n  1 = DOS FAT\n  2 Universal File\n  3 Others/Unknown";

inline constexpr auto kSdCid = Numbered(
    std::to_array<F>({Field("Manufacturer ID", "MID", 8, kNone, kMid),
                      Field("OEM/Application ID\n[15:8]", "OID[15:8]", 8, kNone, kSdOid),
                      Field("OEM/Application ID\n[7:0]", "OID[7:0]", 8, kNone, kSdOid),
                      Field("Product name\n[39:32]", "PNM[39:32]", 8, kNone, kSdPnm),
                      Field("Product name\n[31:24]", "PNM[31:24]", 8, kNone, kSdPnm),
                      Field("Product name\n[23:16]", "PNM[23:16]", 8, kNone, kSdPnm),
                      Field("Product name\n[15:8]", "PNM[15:8]", 8, kNone, kSdPnm),
                      Field("Product name\n[7:0]", "PNM[7:0]", 8, kNone, kSdPnm),
                      Field("Product revision", "PRV", 8, kNone, kPrv),
                      Field("Product serial number\n[31:24]", "PSN[31:24]", 8, kNone, kPsn),
                      Field("Product serial number\n[23:16]", "PSN[23:16]", 8, kNone, kPsn),
                      Field("Product serial number\n[15:8]", "PSN[15:8]", 8, kNone, kPsn),
                      Field("Product serial number\n[7:0]", "PSN[7:0]", 8, kNone, kPsn), Field("reserved", "r", 4),
                      Field("Manufacturing date\n[11:8]", "MDT[11:8]", 4, kNone, kMdt),
                      Field("Manufacturing date\n[7:0]", "MDT[7:0]", 8, kNone, kMdt), Field("CRC", "CRC", 7)}),
    127);

// TAAC holds its value above its unit, as TRAN_SPEED does.
inline constexpr auto kSdCsdHigh = Numbered(
    std::to_array<F>(
        {Field("CSD_STRUCTURE", "CS", 2, List(kSdCsdStructure),
               "0h\nCSD Version 1.0\nStandard Capacity\n\n1h\nCSD Version 2.0\nHigh Capacity and Extended Capacity"),
         Field("reserved", "r", 6), Field("TAAC", "r", 1, kGeneric, "reserved"),
         Field("TAAC", "TAACV", 4, List(kTimeValue), "Time value"),
         Field("TAAC", "TAACU", 3, List(kTimeUnit), "Time unit"), Field("NSAC", "NSAC", 8),
         Field("TRAN_SPEED", "r", 1, kNone, "reserved"),
         Field("TRAN_SPEED", "TRANV", 4, List(kTimeValue), "Time value"),
         Field("TRAN_SPEED", "TRANU", 3, List(kRateUnit), "Transfer rate unit"),
         Field("Card Command Classes\n[7:0]", "CCC", 8, kNone, kCcc7),
         Field("Card Command Classes\n[11:8]", "CCC", 4, kNone, kCcc11),
         Field("READ_BL_LEN", "RBL", 4, List(kSdBlockLength)), Field("READ_BL_PARTIAL", "R", 1, kGeneric),
         Field("WRITE_BLK_MISALIGN", "W", 1, kGeneric, kMisalign),
         Field("READ_BLK_MISALIGN", "R", 1, kGeneric, kMisalign), Field("DSR_IMP", "D", 1, kGeneric, kDsr)}),
    127);

inline constexpr auto kSdCsdVersion1 = Numbered(
    std::to_array<F>(
        {Field("reserved", "r", 2), Field("C_SIZE[11:10]", "C", 2), Field("C_SIZE[9:2]", "CSIZE", 8),
         Field("C_SIZE[1:0]", "CSIZE", 2), Field("VDD_R_CURR_MIN", "VRMIN", 3, List(kCurrentMin)),
         Field("VDD_R_CURR_MAX", "VRMAX", 3, List(kCurrentMax)), Field("VDD_W_CURR_MIN", "VWMIN", 3, List(kCurrentMin)),
         Field("VDD_W_CURR_MAX", "VWMAX", 3, List(kCurrentMax)), Field("C_SIZE_MULT[2:1]", "CMUL", 2, kGeneric, kMult),
         Field("C_SIZE_MULT[0]", "C", 1, kGeneric, kMult)}),
    75);

inline constexpr auto kSdCsdVersion2 = Numbered(
    std::to_array<F>({Field("reserved", "r", 4), Field("reserved", "r", 2), Field("C_SIZE[21:16]", "CSIZE", 6),
                      Field("C_SIZE[15:8]", "CSIZE", 8), Field("C_SIZE[7:0]", "CSIZE", 8), Field("reserved", "r", 1)}),
    75);

inline constexpr auto kSdCsdLow = Numbered(
    std::to_array<F>(
        {Field("ERASE_BLK_EN", "E", 1, kGeneric), Field("SECTOR_SIZE[6:1]", "SECTOR_SIZE", 6),
         Field("SECTOR_SIZE[0]", "S", 1), Field("WP_GRP_SIZE", "WP_GRP_SIZE", 7),
         Field("WP_GRP_ENABLE", "W", 1, kGeneric), Field("reserved", "r", 2),
         Field("R2W_FACTOR", "R2W", 3, kGeneric, kR2w), Field("WRITE_BL_LEN[3:2]", "WBL", 2, kGeneric, kWbl),
         Field("WRITE_BL_LEN[1:0]", "WBL", 2, kGeneric, kWbl), Field("WRITE_BL_PARTIAL", "W", 1, kGeneric),
         Field("reserved", "r", 5), Field("FILE_FORMAT_GRP", "F", 1, kGeneric), Field("COPY", "C", 1, kGeneric),
         Field("PERM_WRITE_PROTECT", "P", 1, kGeneric), Field("TMP_WRITE_PROTECT", "T", 1, kGeneric),
         Field("FILE_FORMAT", "FF", 2, kGeneric, kFileFormat), Field("reserved", "r", 2), Field("CRC", "CRC", 7)}),
    46);

inline constexpr auto kSdOcr = Numbered(
    std::to_array<F>({Field("Card power up status bit", "C", 1, kGeneric,
                            "This bit is valid only when the card power up status bit is set."),
                      Field("Card Capacity Status", "C", 1, kGeneric,
                            "This bit is set to LOW if the card has not finished the power up routine."),
                      Field("reserved", "r", 5),
                      Field("Switching to 1.8V Accepted", "S", 1, kGeneric, "Only UHS-I card supports this bit."),
                      Field("3.5-3.6V", "VDD_VOLT", 1, kGeneric), Field("3.4-3.5V", nullptr, 1, kGeneric),
                      Field("3.3-3.4V", nullptr, 1, kGeneric), Field("3.2-3.3V", nullptr, 1, kGeneric),
                      Field("3.1-3.2V", nullptr, 1, kGeneric), Field("3.0-3.1V", nullptr, 1, kGeneric),
                      Field("2.9-3.0V", nullptr, 1, kGeneric), Field("2.8-2.9V", nullptr, 1, kGeneric),
                      Field("2.7-2.8V", "V", 1, kGeneric), Field("reserved", "r", 7), Field("reserved", "r", 8)}),
    31);

inline constexpr auto kSdIoOcr =
    Numbered(std::to_array<F>({Field("3.5-3.6V", "VDD_VOLT", 1, kGeneric), Field("3.4-3.5V", nullptr, 1, kGeneric),
                               Field("3.3-3.4V", nullptr, 1, kGeneric), Field("3.2-3.3V", nullptr, 1, kGeneric),
                               Field("3.1-3.2V", nullptr, 1, kGeneric), Field("3.0-3.1V", nullptr, 1, kGeneric),
                               Field("2.9-3.0V", nullptr, 1, kGeneric), Field("2.8-2.9V", nullptr, 1, kGeneric),
                               Field("2.7-2.8V", "VDD_VOLT", 1, kGeneric), Field("2.6-2.7V", nullptr, 1, kGeneric),
                               Field("2.5-2.6V", nullptr, 1, kGeneric), Field("2.4-2.5V", nullptr, 1, kGeneric),
                               Field("2.3-2.4V", nullptr, 1, kGeneric), Field("2.2-2.3V", nullptr, 1, kGeneric),
                               Field("2.1-2.2V", nullptr, 1, kGeneric), Field("2.0-2.1V", nullptr, 1, kGeneric),
                               Field("reserved", "r", 8)}),
             23);

inline constexpr const char* kEmmcOid =
    "OID is an 8-bit binary number that identifies the Device OEM and/or the Device contents.";
inline constexpr auto kEmmcCid = Numbered(
    std::to_array<F>(
        {Field("Manufacturer ID", "MID", 8, kNone, kMid), Field("reserved", "r", 6),
         Field("CBX", "CBX", 2, List(kDeviceType), "CBX indicates the device type."),
         Field("OEM/Application ID\n[7:0]", "OID[7:0]", 8, kNone, kEmmcOid),
         Field("Product name\n[47:40]", "PNM[47:40]", 8, kNone, kEmmcPnm),
         Field("Product name\n[39:32]", "PNM[39:32]", 8, kNone, kEmmcPnm),
         Field("Product name\n[31:24]", "PNM[31:24]", 8, kNone, kEmmcPnm),
         Field("Product name\n[23:16]", "PNM[23:16]", 8, kNone, kEmmcPnm),
         Field("Product name\n[15:8]", "PNM[15:8]", 8, kNone, kEmmcPnm),
         Field("Product name\n[7:0]", "PNM[7:0]", 8, kNone, kEmmcPnm), Field("Product revision", "PRV", 8, kNone, kPrv),
         Field("Product serial number\n[31:24]", "PSN[31:24]", 8, kNone, kPsn),
         Field("Product serial number\n[23:16]", "PSN[23:16]", 8, kNone, kPsn),
         Field("Product serial number\n[15:8]", "PSN[15:8]", 8, kNone, kPsn),
         Field("Product serial number\n[7:0]", "PSN[7:0]", 8, kNone, kPsn),
         Field("Manufacturing Month Code", "MDT[7:4]", 4, List(kMonth)),
         Field("Manufacturing Year Code", "MDT[3:0]", 4, List(kYear),
               "     EXT_CSD_REV[192] > 4\n0h 1997 or 2013\n1h 1998 or 2014\n2h 1999 or 2015\n3h 2000 or 2016\n4h "
               "2001 or 2017\n5h 2002 or 2018\n6h 2003 or 2019\n7h 2004 or 2020\n8h 2005 or 2021\n\t.\n\t."),
         Field("CRC", "CRC", 7)}),
    127);

inline constexpr auto kEmmcCsd = Numbered(
    std::to_array<F>(
        {Field("CSD_STRUCTURE", "CS", 2, List(kEmmcCsdStructure),
               "CSD_STRUCTURE describes the version of the CSD structure."),
         Field("SPEC_VERS", "S_VER", 4, kGeneric),
         Field("reserved", "r", 2),
         Field("TAAC", "r", 1, kGeneric, "reserved"),
         Field("TAAC", "TAACM", 4, List(kTimeValue),
               "Multiplier factor\n0 = reserved\n1 = 1.0, 2 = 1.2, 3 = 1.3\n4 = 1.5, 5 = 2.0, 6 = 2.5\n7 = 3.0, 8 = "
               "3.5, 9 = 4.0\nA = 4.5, B = 5.0, C = 5.5\nD = 6.0, E = 7.0, F = 8.0"),
         Field("TAAC", "TAACU", 3, List(kTimeUnit), "Time unit"),
         Field("NSAC", "NSAC", 8),
         Field("TRAN_SPEED", "r", 1, kNone, "reserved"),
         Field("TRAN_SPEED", "TRANF", 4, List(kTimeValue), "Frequency unit"),
         Field("TRAN_SPEED", "TRANM", 3, List(kRateUnit),
               "Multiplier factor\n0 = reserved\n1 = 1.0, 2 = 1.2, 3 = 1.3\n4 = 1.5, 5 = 2.0, 6 = 2.6\n7 = 3.0, 8 = "
               "3.5, 9 = 4.0\nA = 4.5, B = 5.2, C = 5.5\nD = 6.0, E = 7.0, F = 8.0"),
         Field("Card Command Classes\n[7:0]", "CCC", 8, kNone, kCcc7),
         Field("Card Command Classes\n[11:8]", "CCC", 4, kNone, kCcc11),
         Field(
             "READ_BL_LEN", "RBL", 4, List(kEmmcBlockLength),
             "0 (1 Byte), 1 (2 Bytes), 2 (4 Bytes)\n3 (8 Bytes), 4 (16 Bytes), 5 (32 Bytes)\n6 (64 Bytes), 7 (128 "
             "Bytes), 8 (256 Bytes)\n9 (512 Bytes), A (1024 Bytes), B (2048 Bytes)\nC (4096 Bytes), D (8192 Bytes), E "
             "(16k Bytes)\nF (Extension, New register TBD to EXT_CSD)"),
         Field("READ_BL_PARTIAL", "R", 1, kGeneric),
         Field("WRITE_BLK_MISALIGN", "W", 1, kGeneric, kMisalign),
         Field("READ_BLK_MISALIGN", "R", 1, kGeneric, kMisalign),
         Field("DSR_IMP", "D", 1, kGeneric, kDsr),
         Field("reserved", "r", 2),
         Field("C_SIZE[11:10]", "C", 2),
         Field("C_SIZE[9:2]", "CSize", 8),
         Field("C_SIZE[1:0]", "CSize", 2),
         Field("VDD_R_CURR_MIN", "VRMIN", 3, List(kCurrentMin)),
         Field("VDD_R_CURR_MAX", "VRMAX", 3, List(kCurrentMax)),
         Field("VDD_W_CURR_MIN", "VWMIN", 3, List(kCurrentMin)),
         Field("VDD_W_CURR_MAX", "VWMAX", 3, List(kCurrentMax)),
         Field("C_SIZE_MULT[2:1]", "CMUL", 2, kGeneric, kMult),
         Field("C_SIZE_MULT[0]", "C", 1, kGeneric, kMult),
         Field("ERASE_GRP_SIZE", "E_GRP_SIZE", 5),
         Field("ERASE_GRP_MULT", "E_GRP_MUL", 2),
         Field("ERASE_GRP_MULT", "E_GRP_MUL", 3),
         Field("WP_GRP_SIZE", "WP_SIZE", 5),
         Field("WP_GRP_ENABLE", "W", 1, kGeneric),
         Field("DEFAULT_ECC", "D", 2, kGeneric),
         Field("R2W_FACTOR", "R2W", 3, kGeneric, kR2w),
         Field("WRITE_BL_LEN[3:2]", "WBL", 2, kGeneric, kWbl),
         Field("WRITE_BL_LEN[1:0]", "WBL", 2, kGeneric, kWbl),
         Field("WRITE_BL_PARTIAL", "W", 1, kGeneric),
         Field("reserved", "r", 4),
         Field("CONTENT_PROT_APP", "C", 1, kGeneric),
         Field("FILE_FORMAT_GRP", "F", 1, kGeneric),
         Field("COPY", "C", 1, kGeneric),
         Field("PERM_WRITE_PROTECT", "P", 1, kGeneric),
         Field("TMP_WRITE_PROTECT", "T", 1, kGeneric),
         Field("FILE_FORMAT", "FF", 2, kGeneric, kFileFormat),
         Field("ECC", "ECC", 2, List(kEccCode)),
         Field("CRC", "CRC", 7)}),
    127);

inline constexpr auto kEmmcOcr =
    Numbered(std::to_array<F>({Field("Card power up status bit", "C", 1, kGeneric,
                                     "This bit is valid only when the card power up status bit is set."),
                               Field("Access mode", "A", 2, List(kAccessMode)),
                               Field("reserved", "r", 5),
                               Field("3.5-3.6V", "VDD_VOLT", 1, kGeneric),
                               Field("3.4-3.5V", nullptr, 1, kGeneric),
                               Field("3.3-3.4V", nullptr, 1, kGeneric),
                               Field("3.2-3.3V", nullptr, 1, kGeneric),
                               Field("3.1-3.2V", nullptr, 1, kGeneric),
                               Field("3.0-3.1V", nullptr, 1, kGeneric),
                               Field("2.9-3.0V", nullptr, 1, kGeneric),
                               Field("2.8-2.9V", nullptr, 1, kGeneric),
                               Field("2.7-2.8V", "VDD_VOLT", 1, kGeneric),
                               Field("2.5-2.6V", nullptr, 1, kGeneric),
                               Field("2.4-2.5V", nullptr, 1, kGeneric),
                               Field("2.3-2.4V", nullptr, 1, kGeneric),
                               Field("2.2-2.3V", nullptr, 1, kGeneric),
                               Field("2.1-2.2V", nullptr, 1, kGeneric),
                               Field("2.0-2.1V", nullptr, 1, kGeneric),
                               Field("1.9-2.0V", nullptr, 1, kGeneric),
                               Field("1.7-1.95V", "V", 1, kGeneric),
                               Field("reserved", "r", 7)}),
             31);

}  // namespace sd_frames

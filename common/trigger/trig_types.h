#pragma once

#include <array>

#include <QString>

/// Trigger type codes. A code names a plain type or a protocol; kTrigFromLaPod may be or-ed in.
/// The values are stored in files and sent by remote clients.
namespace TrigType {
enum : qint32 {
    Edge = 0,
    Video = 1,
    Width = 2,
    Runt = 3,
    Pattern = 4,
    State = 5,
    Timeout = 6,
    Transition = 7,
    SetupHold = 8,
    BTrig = 9,
    BEvent = 10,
    Window = 11,

    BissC = 0x1001,
    Can = 0x1002,
    Dali = 0x1003,
    DpAux = 0x1004,
    Emmc = 0x1005,
    Espi = 0x1006,
    HidOverI2c = 0x1007,
    I2c = 0x1008,
    I2s = 0x1009,
    I3c = 0x100A,
    Lin = 0x100B,
    Lpc = 0x100C,
    Mdio = 0x100D,
    Mii = 0x100E,
    MiniLed = 0x100F,
    Modbus = 0x1010,
    PmBus = 0x1011,
    Profibus = 0x1012,
    Rffe = 0x1013,
    Sd = 0x1014,
    Sent = 0x1015,
    SerialFlash = 0x1016,
    SmBus = 0x1017,
    SoundWire = 0x1018,
    Spi = 0x1019,
    Spmi = 0x101A,
    Svi2 = 0x101B,
    Svi3 = 0x101C,
    Svid = 0x101D,
    Uart = 0x101E,
    UsbPd = 0x101F,
    Usb11 = 0x1020,
    LaEdge = 0x1021,  ///< Single-level trigger on the logic inputs.
    TenBaseT1s = 0x1022,
};
}  // namespace TrigType

constexpr int kPlainTrigTypeCount = 12;
constexpr qint32 kTrigProtocolBit = 0x1000;
constexpr qint32 kTrigFromLaPod = 0x2000;
constexpr qint32 kTrigTypeMask = 0x1FFF;

/// The type that a code names, without the logic-pod bit.
constexpr qint32 TrigTypeOf(qint32 code) {
    return code & kTrigTypeMask;
}
constexpr bool IsProtocolTrig(qint32 code) {
    return (code & kTrigProtocolBit) != 0;
}
constexpr bool IsLaPodTrig(qint32 code) {
    return (code & kTrigFromLaPod) != 0;
}

/// Source code of the external trigger input; every other source is a channel index.
constexpr qint32 kTrigSourceExternal = 0x400;

/// Engine number of a protocol that the FPGA cannot trigger on.
constexpr int kNoTrigEngine = -1;

struct ProtocolTrigger {
    qint32 code;
    const char* name;
    const char* imageWord;  ///< The part of the FPGA image's file name that selects this protocol.
    int engine;             ///< Trigger engine number in the register image, or kNoTrigEngine.
};

/// Every protocol trigger, in the order in which files store their parameter objects.
inline constexpr auto kProtocolTriggers = std::to_array<ProtocolTrigger>({
    {TrigType::BissC, "BiSS-C", "BISS", 11},
    {TrigType::Can, "CAN 2.0B/CAN FD", "CANFD", 6},
    {TrigType::Dali, "DALI", "DALI", 8},
    {TrigType::DpAux, "DP Aux", "DPAUX", 12},
    {TrigType::Emmc, "eMMC 4.5", "MMC", 30},
    {TrigType::Espi, "eSPI", "eSpi", 17},
    {TrigType::HidOverI2c, "HID over I2C", "I2C", 3},
    {TrigType::I2c, "I2C", "I2C", 3},
    {TrigType::I2s, "I2S", "I2S", 7},
    {TrigType::I3c, "MIPI I3C", "I2C", 3},
    {TrigType::Lin, "LIN 2.2", "LIN", 20},
    {TrigType::Lpc, "LPC", "LPC", 21},
    {TrigType::Mdio, "MDIO", "MDIO", 9},
    {TrigType::Mii, "MII / RGMII / RMII", "MII", 23},
    {TrigType::MiniLed, "Mini/Micro LED", "MINILED", 27},
    {TrigType::Modbus, "Modbus", "UART", 4},
    {TrigType::PmBus, "PMBus", "I2C", 3},
    {TrigType::Profibus, "Profibus", "PROFI", 10},
    {TrigType::Rffe, "MIPI RFFE 2.1", "RFFE", 22},
    {TrigType::Sd, "SD 3.0 (SDIO 2.0)", "MMC", 30},
    {TrigType::Sent, "SENT", "SENT", 15},
    {TrigType::SerialFlash, "Serial Flash (SPI NAND)", "SFLASH", 26},
    {TrigType::SmBus, "SMBus", "I2C", 3},
    {TrigType::SoundWire, "SoundWire", "SoundWire", kNoTrigEngine},
    {TrigType::Spi, "SPI", "SPI", 5},
    {TrigType::Spmi, "MIPI SPMI 2.0", "SPMI", 18},
    {TrigType::Svi2, "SVI2", "SVI2", 19},
    {TrigType::Svi3, "SVI3", "SVI3", 28},
    {TrigType::Svid, "SVID", "SVID", 25},
    {TrigType::Uart, "UART (RS232)", "UART", 4},
    {TrigType::UsbPd, "USB PD 3.1", "USBPD", 14},
    {TrigType::Usb11, "USB 1.1", "USB11", 13},
    {TrigType::TenBaseT1s, "10BASE-T1S", "10BASE", 13},
    {TrigType::LaEdge, "Edge", "Multi", 2},
});

/// The row of a protocol code (the logic-pod bit is ignored); null for any other code.
const ProtocolTrigger* FindProtocolTrigger(qint32 code);

/// Display name of a plain type or a protocol; empty for any other code, also for one that still
/// carries the logic-pod bit.
QString TrigTypeName(quint32 code);

/// `TrigTypeName` in the user's language, as the screen shows it; bus names stay as they are.
QString TrigTypeText(quint32 code);

/// "EXT." for the external input, else "CH 3" or, without the prefix, "3".
QString TrigSourceName(quint32 source, bool withPrefix);

#pragma once

#include <QString>

/// The command names of IEC 62386 that the DALI trigger offers. A name may be empty: the code alone is then shown.
namespace DaliCommands {

constexpr int kGearSpecialRecords = 48;

/// Control gear ("102"): the command byte of a 16-bit forward frame.
QString Gear(int code);
/// Control gear special commands, record j standing for the address byte 0x81 + 2j.
int GearSpecialCode(int record);
QString GearSpecial(int record);
/// Control devices ("103"): device commands (instance byte 0xFE), instance commands, and the special commands whose
/// address byte is 0xC1, by the opcode or second byte.
QString Device(int opcode);
QString Instance(int opcode);
QString DeviceSpecial(int code);

}  // namespace DaliCommands

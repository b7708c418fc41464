#pragma once

#include <array>

#include <QByteArray>

class UnitPort;

/// Four words, written at manufacture, that every register image must carry.
using UnitWords = std::array<quint32, 4>;

/// Takes the unit words out of the 256 bytes at EEPROM address 0x400.
UnitWords ParseDeviceInfoBlock(QByteArray area);

/// Tries twice; all zero when the EEPROM cannot be read.
UnitWords ReadUnitWords(UnitPort& port);

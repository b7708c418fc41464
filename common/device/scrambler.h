#pragma once

#include <QByteArray>

/// Where scrambled bytes are kept. All three share one key and walk through it differently.
///
/// Scrambling is part of these formats and protects nothing.
enum class ScrambleScheme {
    FeatureTable,  ///< the trigger capability table
    PackName,      ///< the entry names of the firmware pack
    InfoBlock,     ///< the information block in a unit's EEPROM
};

/// Each stored byte is the plain byte XOR a key byte XOR the stored byte before it.
QByteArray Scramble(ScrambleScheme scheme, const QByteArray& plain);
QByteArray Unscramble(ScrambleScheme scheme, const QByteArray& stored);

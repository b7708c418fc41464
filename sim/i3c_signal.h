#pragma once

#include <optional>

#include <QString>

#include "sim/waveform.h"

namespace sim {

/// The traffic on an I3C bus, and the shape of its edges. Times are seconds. An SDR bit is SCL low and then high; the
/// controller moves SDA `dataDelay` after SCL falls, and in a legacy device's transfer after SCL has fallen, so that
/// the slow fall of Fast Mode does not eat up its hold time. Headers after a START, within ENTDAA and after a legacy
/// device's transfer are in open drain, other headers after a repeated START and data in push-pull, and the bytes of
/// legacy I2C devices, with the START or repeated START before them, in Fast Mode; acknowledges are open drain. In HDR
/// a bit or a ternary symbol takes half the push-pull period: an HDR-DDR or HDR-BT bit moves SDA `dataDelay` after one
/// SCL edge and is read at the next. The defaults are a sound pure bus at 1.8 V and 12.5 MHz with ENTDAA, a broadcast
/// command, a private write and an HDR-DDR write. On a mixed bus SCL's open-drain highs must stay short enough for the
/// legacy devices' spike filters, all but those of the broadcast address after a START, which the legacy devices must
/// see: give such a bus a short `openDrainHigh` and `restartHold`, and a single START with a 7E/W header a round.
struct I3cShape {
    /// Words between blanks: "S" a START, "R" a repeated START, "P" a STOP; "W" or "r" and two hexadecimal digits a
    /// header that writes to or reads from that address and is acknowledged, "N" and two digits a read header that is
    /// not; two digits a push-pull byte and its T bit; "L" and two digits a legacy byte and its acknowledge, "l" and
    /// two a legacy write header; "I" and sixteen digits the ID that a target sends in ENTDAA, "D" and two digits the
    /// dynamic address that it is given, with its parity and acknowledge.
    /// After an ENTHDR command: "C" and four digits an HDR-DDR command word, "Y" and four a data word, each with its
    /// preamble and parity, "K" and two digits a CRC word with that 5-bit CRC; "T" and four digits a ternary word with
    /// its parity; "B" and two digits an HDR-BT byte; "X" the exit pattern, with SCL low in HDR-DDR and HDR-BT and
    /// held in the ternary modes, which a STOP follows.
    QString traffic =
        "S W7E 07 R r7E I0123456789ABCDEF D52 R N7E R W7E 01 0B R W52 A5 3C P "
        "S W7E 20 C00A4 Y1234 Y5678 K0C X P";
    double pause = 4e-6;    ///< idle bus after the traffic
    double busFree = 2e-6;  ///< idle bus between a STOP and the next START
    double pushPullPeriod = 80e-9;
    double openDrainPeriod = 500e-9;
    double openDrainHigh = 220e-9;
    double initialHigh = 220e-9;  ///< of the seven address bits of an open-drain 7E/W header after a START
    /// From SCL's rise to SDA's fall, and on to SCL's fall, in a repeated START before a push-pull header
    double restartHold = 100e-9;
    double legacyPeriod = 2.6e-6;  ///< below the 400 kHz of Fast Mode by more than the scope's error
    double legacyHigh = 0.8e-6;
    double dataDelay = 20e-9;
    double clockEdge = 4e-9;  ///< the whole rise or fall of a line when driven, which is straight
    double openDrainRise = 60e-9;
    double legacyEdge = 60e-9;  ///< of SCL, and SDA's fall, in a transfer to a legacy device
    double lowVolts = 0.05;
    double highVolts = 1.75;
};

enum class I3cLine { Clock, Data };

/// Nothing when a word is unknown, the traffic does not start with a START, or an edge does not end before the next
/// begins.
std::optional<Waveform> MakeI3cWaveform(const I3cShape& shape, I3cLine line);

}  // namespace sim

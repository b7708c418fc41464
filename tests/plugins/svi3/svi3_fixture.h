#pragma once

#include <gmock/gmock.h>

#include "plugins/kit/host_messages.h"
#include "plugins/svi3/vrtable/vr_table_file.h"
#include "tests/support/decode/decoder_run.h"
#include "tests/support/test_files.h"

/// The real plug-in file. The test's own copy of the VR table code works on the same folder.
class Svi3Test : public testing::Test {
protected:
    Svi3Test() { kit::KeepHostMessage(kOvMsgWorkFolder, workFolder.toUtf8().constData()); }

    void Set(kit::SettingField field, uint32_t value) { field.Set(run.context, value); }

    const QString workFolder = ScratchPath() + '/';
    DecoderRun run{"SVI3", workFolder};
};

/// The bits followed by their CRC: the remainder of a long division by x^3 + x + 1.
inline QString WithCrc(const QString& bits) {
    uint32_t remainder = 0;
    const QString dividend = QString(bits).remove(' ') + "000";
    for (const QChar bit : dividend) {
        remainder = remainder << 1 | (bit == '1');
        remainder ^= remainder & 0b1000 ? 0b1011 : 0;
    }
    return bits + Bits(remainder, 3);
}

inline QString Idle(int cycles) {
    return QString(cycles, '1');
}

inline QString Command(const QString& payload, bool crc = true) {
    return "01" + (crc ? WithCrc(payload) : payload) + "10";
}

/// Address 3, VID A0h.
inline const QString kVidPayload = "1 000011 010100000";

/// SVD and SVT after four idle cycles and before eight.
inline BusBuilder Svi3Bus(const QString& svd, const QString& svt = {}) {
    return BusBuilder().Clocked({Idle(4) + svd + Idle(8), Idle(4) + svt + (svt.isEmpty() ? "" : Idle(8))});
}

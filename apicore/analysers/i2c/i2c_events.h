#pragma once

#include "apicore/analysers/common/decoder_runner.h"
#include "apicore/analysers/common/reports.h"
#include "common/validation/models/ev_i2c_struct.h"

// What the analysers of I2C and SMBus make of the items of the I2C decoder.

namespace ev {

/// The numbers are stored in test items. A phase starts at its first SCL rise; a START at its SDA fall. So the low time
/// and the SDA change that prepare a field's first bit still lie in the phase before it.
enum I2cPhase : int32_t {
    EVP_I2C_IDLE,
    EVP_I2C_START,
    EVP_I2C_RESTART,
    EVP_I2C_ADDRESS,
    EVP_I2C_RDWR,
    EVP_I2C_ACK,
    EVP_I2C_DATA,
    EVP_I2C_UNKNOWN,
    EVP_I2C_STOP,
};

struct I2cEvent {
    bool IsStart() const { return phase == EVP_I2C_START || phase == EVP_I2C_RESTART; }

    I2cPhase phase = EVP_I2C_IDLE;
    int transfer = -1;  ///< from 0; each START and repeated START begins one
    bool targetDrives = false;
    bool addressMatches = true;  ///< the transfer is with the one target that is to be judged
    bool included = true;        ///< the transfer passes the direction filter and is no controller code
};

/// An event for each item. The default settings include every transfer.
std::vector<I2cEvent> ReduceI2cItems(const BusItems& items, const EVI2C_GeneralBlock& general = {});

enum class AddressStyle { WithDirection, Plain };

/// Time, kind of START, address and data bytes of each transfer.
PacketTable DescribeI2cTransfers(const BusItems& items, AddressStyle style);

}  // namespace ev

#include "apicore/analysers/i2c/i2c_events.h"

#include <QCoreApplication>

#include "common/text/unit_scale.h"

namespace ev {
namespace {

/// A decoder's code has its kind in the top four bits and a value in the low byte.
I2cPhase PhaseOf(uint32_t code) {
    switch (code >> 28) {
    case 0x5:
    case 0x6:
    case 0x7:
    case 0xD: return EVP_I2C_ADDRESS;
    case 0x8: return EVP_I2C_STOP;
    case 0x9:
    case 0xA: return EVP_I2C_DATA;
    case 0xB: return EVP_I2C_ACK;
    case 0xC: return EVP_I2C_RDWR;
    case 0xE: return (code & 1) != 0 ? EVP_I2C_RESTART : EVP_I2C_START;
    case 0xF: return EVP_I2C_IDLE;
    default: return EVP_I2C_UNKNOWN;
    }
}

bool IsReadData(uint32_t code) {
    return code >> 28 == 0xA;
}

uint8_t ByteOf(uint32_t code) {
    return static_cast<uint8_t>(code);
}

/// The first byte of a 10-bit address carries the whole address, once the decoder has read its second byte.
constexpr uint32_t kTenBitAddress = 0x0100'0000;
constexpr int kTenBitShift = 8;
constexpr uint32_t kTenBitMask = 0x3FF;
constexpr uint32_t kSecondAddressByte = 0x5;

bool IsIncluded(uint8_t address, bool read, const EVI2C_GeneralBlock& general) {
    const int firstByte = address << 1 | read;
    const bool controllerCode = general.speedMode == I2cSpeedMode::HighSpeed &&
                                (firstByte & general.hsStartMask) == (general.hsStartValue & general.hsStartMask);
    const auto direction = read ? I2cFrameFilter::ReadOnly : I2cFrameFilter::WriteOnly;
    return !controllerCode && (general.frameFilter == I2cFrameFilter::ReadAndWrite ||
                               (static_cast<int>(general.frameFilter) & static_cast<int>(direction)) != 0);
}

class TransferTexts {
    Q_DECLARE_TR_FUNCTIONS(TransferTexts)

public:
    static QString Start(bool repeated) { return repeated ? tr("RESTART") : tr("START"); }
    static QString Direction(bool read) { return read ? tr("(Rd)") : tr("(Wr)"); }
};

}  // namespace

std::vector<I2cEvent> ReduceI2cItems(const BusItems& items, const EVI2C_GeneralBlock& general) {
    std::vector<I2cEvent> events;
    I2cEvent event;
    size_t transferStart = 0;
    uint8_t address = 0;
    bool read = false;
    int acknowledges = 0;
    for (const uint32_t code : items.codes) {
        event.phase = PhaseOf(code);
        event.targetDrives = event.phase == EVP_I2C_UNKNOWN && event.targetDrives;
        switch (event.phase) {
        case EVP_I2C_START:
        case EVP_I2C_RESTART:
            ++event.transfer;
            event.addressMatches = true;
            transferStart = events.size();
            acknowledges = 0;
            break;
        case EVP_I2C_ADDRESS:
            address = ByteOf(code);
            event.addressMatches = event.addressMatches && address == general.targetAddress;
            break;
        case EVP_I2C_RDWR:
            read = ByteOf(code) != 0;
            event.included = IsIncluded(address, read, general);
            for (I2cEvent& earlier : std::span(events).subspan(transferStart)) {
                earlier.included = event.included;
            }
            break;
        case EVP_I2C_ACK: event.targetDrives = acknowledges++ == 0 || !read; break;
        case EVP_I2C_DATA: event.targetDrives = IsReadData(code); break;
        default: break;
        }
        events.push_back(event);
    }
    return events;
}

PacketTable DescribeI2cTransfers(const BusItems& items, AddressStyle style) {
    constexpr int kAddressColumn = 2;
    constexpr int kDataColumn = 3;
    PacketTable table{.titles = PacketTitles({PacketColumn::TimeStamp, PacketColumn::Status, PacketColumn::Address,
                                              PacketColumn::DataBytes})};
    QString address;
    bool tenBit = false;
    for (size_t index = 0; index < items.codes.size(); ++index) {
        const uint32_t code = items.codes[index];
        const I2cPhase phase = PhaseOf(code);
        const auto hex = [code] { return QStringLiteral("%1").arg(ByteOf(code), 2, 16, QLatin1Char('0')).toUpper(); };
        if (phase == EVP_I2C_START || phase == EVP_I2C_RESTART) {
            const double timePs = static_cast<double>(items.positions[index]) * static_cast<double>(items.psPerSample);
            table.rows.append({FormatTimeValue(timePs), TransferTexts::Start(phase == EVP_I2C_RESTART), {}, {}});
        } else if (table.rows.isEmpty()) {
            continue;
        } else if (phase == EVP_I2C_ADDRESS && tenBit && code >> 28 == kSecondAddressByte) {
            continue;
        } else if (phase == EVP_I2C_ADDRESS) {
            tenBit = (code & kTenBitAddress) != 0;
            address =
                tenBit ? QStringLiteral("%1").arg(code >> kTenBitShift & kTenBitMask, 3, 16, QLatin1Char('0')).toUpper()
                       : hex();
            if (style == AddressStyle::Plain) {
                table.rows.last()[kAddressColumn] = address;
            }
        } else if (phase == EVP_I2C_RDWR && style == AddressStyle::WithDirection) {
            table.rows.last()[kAddressColumn] = address + TransferTexts::Direction((code & 1) != 0);
        } else if (phase == EVP_I2C_DATA) {
            table.rows.last()[kDataColumn] += hex() + ' ';
        }
    }
    return table;
}

}  // namespace ev

// The UART section of the settings document.

#include <cmath>

#include "common/validation/models/ev_json_section.h"
#include "common/validation/models/ev_uart_struct.h"

namespace {

using General = EVUART_GeneralBlock;

constexpr JsonWord kLines[] = {{"Data", 0}};
constexpr JsonWord kToleranceNames[] = {{"f_UART", 0}};
constexpr JsonWord kTimingNames[] = {
    {"t_r", UartTiming::Rise}, {"t_f", UartTiming::Fall}, {"t_high", UartTiming::High}, {"t_low", UartTiming::Low}};
constexpr JsonWord kVoltageNames[] = {{"V_Low", UartVoltage::Low}, {"V_High", UartVoltage::High}};
constexpr JsonLimitGroup kLimitGroups[] = {{"frequency", UartGroup::Tolerance, kToleranceNames},
                                           {"time", UartGroup::Timing, kTimingNames},
                                           {"voltage", UartGroup::Voltage, kVoltageNames}};
constexpr JsonSectionFormat kFormat{kLines, kLimitGroups};

constexpr JsonWord kBaudRates[] = {{"300", 300},      {"600", 600},       {"1200", 1200},     {"2400", 2400},
                                   {"4800", 4800},    {"9600", 9600},     {"19200", 19200},   {"38400", 38400},
                                   {"57600", 57600},  {"115200", 115200}, {"230400", 230400}, {"460800", 460800},
                                   {"921600", 921600}};
constexpr JsonWord kParities[] = {{"None", UartParity::None},
                                  {"Odd", UartParity::Odd},
                                  {"Even", UartParity::Even},
                                  {"Mark", UartParity::Mark},
                                  {"Space", UartParity::Space}};
constexpr JsonWord kPolarities[] = {{"Idle high", UartPolarity::IdleHigh}, {"Idle low", UartPolarity::IdleLow}};
constexpr JsonWord kStopBits[] = {{"1", 0}, {"1.5", 1}, {"2", 2}, {"2.5", 3},
                                  {"3", 4}, {"3.5", 5}, {"4", 6}, {"4.5", 7}};
constexpr JsonWord kBitOrders[] = {{"MSB first", 1}, {"LSB first", 0}};
constexpr int kWideReport = 32;
constexpr int kNarrowReport = 16;
constexpr int64_t kDefaultBaud = 9600;
/// What a data-bits member that is no integer stands for: 0 data bits.
constexpr uint8_t kDataBitsOfNonInteger = 252;

/// Millivolts in µV; a value that is no number counts as 0.
int64_t ReadLevel(JsonValue millivolts, int64_t whenAbsent) {
    if (!millivolts.IsPresent()) {
        return whenAbsent;
    }
    const double value = millivolts.IsNumber() ? std::trunc(millivolts.Number() * 1000) : 0;
    return static_cast<int64_t>(std::clamp(value, -9e18, 9e18));
}

/// A rate of the list by its name, or any other positive one as decimal text.
int64_t ReadBaudRate(EvJsonReader& reader, JsonValue value) {
    const int64_t named = reader.ReadJsonEnum<int64_t>(value, kBaudRates, 0);
    if (named > 0) {
        return named;
    }
    bool isNumber = false;
    const qlonglong decimal = value.String().value_or(QString()).trimmed().toLongLong(&isNumber, 10);
    return isNumber && decimal > 0 ? decimal : kDefaultBaud;
}

void ReadFormat(EvJsonReader& reader, JsonValue format, General& general) {
    general.baudRate = ReadBaudRate(reader, format["baudRate"]);
    const JsonValue dataBits = format["dataBits"];
    general.dataBitsCode = !dataBits.IsPresent()  ? General{}.dataBitsCode
                           : dataBits.IsInteger() ? static_cast<uint8_t>((dataBits.Integer() & 0xFF) - 4)
                                                  : kDataBitsOfNonInteger;
    general.parity = reader.ReadJsonEnum(format["parity"], kParities, UartParity::None);
    general.polarity = reader.ReadJsonEnum(format["polarity"], kPolarities, UartPolarity::IdleHigh);
    general.stopBits = reader.ReadJsonEnum<uint8_t>(format["stopBits"], kStopBits, 0);
}

void ReadDecode(EvJsonReader& reader, JsonValue decode, General& general) {
    const JsonValue format = decode["format"];
    general.SetFlag(General::kAutoBaud, !format.IsPresent());
    if (format.IsPresent()) {
        ReadFormat(reader, format, general);
    }
    general.SetFlag(General::kMsbFirst, reader.ReadJsonEnum(decode["bitOrder"], kBitOrders, 0) != 0);
    general.SetFlag(General::kInvertBits, decode["invertBits"].IsTrue());
    const JsonValue reportSize = decode["reportSize"];
    general.report32 = reportSize.IsInteger() && (reportSize.Integer() & 0xFF) == kWideReport ? 1 : 0;
}

}  // namespace

EvJsonError EVUART_Struct::ReadJson(JsonValue root) {
    SetDefaults();
    EvJsonReader reader(*this, root, kFormat);
    const int64_t high = ReadLevel(reader.General("voltageHigh"), general.voltageHigh);
    const int64_t low = ReadLevel(reader.General("voltageLow"), general.voltageLow);
    general.highVoltageCopy = general.voltageHigh = high;
    general.voltageLow = low;
    reader.ReadLimits();
    ReadDecode(reader, root["decode"], general);
    // The line's level is half of what it is handed: the middle of the two levels.
    reader.ReadChannels(high + low);
    reader.ReadCapture();
    return reader.Error();
}

EvJsonError EVUART_Struct::WriteJson(JsonWriter& root) {
    EvJsonWriter writer(*this, root, kFormat);
    writer.AddChannels();
    root.AddObject("decode", [&] {
        writer.AddWord("bitOrder", kBitOrders, general.HasFlag(General::kMsbFirst) ? 1 : 0);
        root.AddBool("invertBits", general.HasFlag(General::kInvertBits));
        root.AddInteger("reportSize", general.report32 == 1 ? kWideReport : kNarrowReport);
        if (!general.HasFlag(General::kAutoBaud)) {
            root.AddObject("format", [&] {
                const auto named = FindJsonWord(kBaudRates, QString::number(general.baudRate));
                root.AddString("baudRate",
                               named ? writer.WordOf(kBaudRates, *named) : QString::number(general.baudRate));
                root.AddInteger("dataBits", general.DataBits());
                writer.AddWord("parity", kParities, general.parity);
                writer.AddWord("polarity", kPolarities, general.polarity);
                writer.AddWord("stopBits", kStopBits, general.stopBits);
            });
        }
    });
    writer.AddValidation(std::nullopt, [&] {
        root.AddReal("voltageHigh", static_cast<double>(general.voltageHigh) / 1000);
        root.AddReal("voltageLow", static_cast<double>(general.voltageLow) / 1000);
    });
    return writer.Error();
}

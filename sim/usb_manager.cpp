// The entry points of the USB manager library. `index` counts the ports of the bench.

#include <utility>

#include "platform/export.h"
#include "sim/bench.h"

namespace {

constexpr int kProductId = 9;
constexpr int kTestCodeModel = 24;
constexpr int kTestCodeSerial = 25;
constexpr int kTextBytes = 32;

sim::Bench& bench = sim::SharedBench();
std::atomic<int> registeredProduct = 0;

/// Runs a transfer of `size` bytes on the unit at that port, if there is one.
template <typename Transfer>
bool WithUnit(int index, const void* bytes, int size, Transfer transfer) {
    const sim::Bench::Port port = bench.At(index);
    return port.unit && bytes && size >= 0 &&
           transfer(*port.unit, std::span(static_cast<uint8_t*>(const_cast<void*>(bytes)), size));
}

}  // namespace

namespace sim {

OSQ_EXPORT Bench& SharedBench() {
    static Bench shared;
    return shared;
}

}  // namespace sim

extern "C" {

OSQ_EXPORT void InitUSBMng() {
    bench.Open();
}

OSQ_EXPORT void CloseUSBMng() {
    bench.Close();
}

OSQ_EXPORT int32_t GetProcessIDCnt() {
    return bench.UserCount();
}

OSQ_EXPORT void RegProductID(int32_t productId) {
    registeredProduct = productId;
}

OSQ_EXPORT int32_t GetDeviceCnt() {
    return registeredProduct == kProductId ? bench.PortCount() : 0;
}

OSQ_EXPORT bool ConnectDev(int32_t index, uint8_t connect) {
    const sim::Bench::Port port = bench.At(index);
    if (port.unit) {
        port.unit->Connect(connect != 0);
    }
    return port.unit != nullptr;
}

OSQ_EXPORT bool IsConnect(int32_t index) {
    const sim::Bench::Port port = bench.At(index);
    return port.unit && port.unit->IsConnected();
}

OSQ_EXPORT int32_t GetUSBType(int32_t index) {
    const sim::Bench::Port port = bench.At(index);
    return port.spec ? port.spec->usbType : 0;
}

OSQ_EXPORT int32_t GetModelID(int32_t index) {
    const sim::Bench::Port port = bench.At(index);
    return port.spec ? port.spec->model : 0;
}

OSQ_EXPORT bool GetSN(int32_t index, char* text) {
    const sim::Bench::Port port = bench.At(index);
    return port.spec && text && qstrncpy(text, port.spec->serial.toLatin1().constData(), kTextBytes);
}

OSQ_EXPORT bool GetDeviceInfo(int32_t index, char* text) {
    return bench.At(index).spec && text && qstrncpy(text, "Simulated instrument", kTextBytes);
}

/// The simulated parts settle at once, so the driver can skip the rests that real ones need, unless the unit is to
/// be taken for a real one.
OSQ_EXPORT bool IsEmulated(int32_t index) {
    const sim::Bench::Port port = bench.At(index);
    return port.spec && port.spec->settlesAtOnce;
}

OSQ_EXPORT int32_t GetTestCode(int32_t index, int32_t code, char* text) {
    return code == kTestCodeModel ? GetModelID(index) : code == kTestCodeSerial && GetSN(index, text);
}

OSQ_EXPORT bool LoadFpgaFw(int32_t index, const void* image, int32_t size) {
    return WithUnit(index, image, size, [&](sim::Unit& unit, std::span<const uint8_t>) {
        return unit.LoadImage(QByteArray(static_cast<const char*>(image), size));
    });
}

OSQ_EXPORT bool WriteCmd(int32_t index, int32_t command, int32_t /*argument*/) {
    const sim::Bench::Port port = bench.At(index);
    return port.unit && port.unit->Command(command);
}

OSQ_EXPORT bool WriteData(int32_t index, const void* bytes, int32_t size) {
    return WithUnit(index, bytes, size,
                    [](sim::Unit& unit, std::span<const uint8_t> packet) { return unit.Write(packet); });
}

OSQ_EXPORT bool ReadData(int32_t index, void* bytes, int32_t* size) {
    return size && WithUnit(index, bytes, std::exchange(*size, 0), [size](sim::Unit& unit, std::span<uint8_t> target) {
               const std::optional<size_t> delivered = unit.Read(target);
               *size = static_cast<int32_t>(delivered.value_or(0));
               return delivered.has_value();
           });
}

OSQ_EXPORT bool ReadEeprom(int32_t index, uint32_t shiftedAddress, void* bytes, int32_t size) {
    return WithUnit(index, bytes, size, [&](sim::Unit& unit, std::span<uint8_t> target) {
        return unit.ReadEeprom(shiftedAddress, target);
    });
}

OSQ_EXPORT bool WriteEeprom(int32_t index, uint32_t shiftedAddress, void* bytes, int32_t size) {
    return WithUnit(index, bytes, size, [&](sim::Unit& unit, std::span<uint8_t> source) {
        return unit.WriteEeprom(shiftedAddress, source);
    });
}

OSQ_EXPORT bool RW_TCA(int32_t index, void* bytes, int32_t size, uint8_t address, int32_t parameter, int32_t mode) {
    return WithUnit(index, bytes, size, [&](sim::Unit& unit, std::span<uint8_t> data) {
        return unit.ProbeTransfer(data, address, parameter, mode);
    });
}

}  // extern "C"

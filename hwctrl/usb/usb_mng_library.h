#pragma once

#include <cstdint>

#include <QLibrary>

/// The entry points of the USB manager library. `unit` is the manager's index of a unit.
struct UsbMngApi {
    void (*InitUSBMng)();
    void (*CloseUSBMng)();
    int32_t (*GetProcessIDCnt)();
    bool (*GetDeviceInfo)(int32_t unit, char* text);
    void (*RegProductID)(int32_t productId);
    int32_t (*GetDeviceCnt)();
    bool (*ConnectDev)(int32_t unit, uint8_t connect);
    int32_t (*GetUSBType)(int32_t unit);
    /// Null in older managers.
    int32_t (*GetTestCode)(int32_t unit, int32_t code, char* text);
    bool (*GetSN)(int32_t unit, char* text);
    int32_t (*GetModelID)(int32_t unit);
    bool (*LoadFpgaFw)(int32_t unit, const void* image, int32_t size);
    bool (*WriteCmd)(int32_t unit, int32_t command, int32_t argument);
    bool (*WriteData)(int32_t unit, const void* bytes, int32_t size);
    bool (*ReadData)(int32_t unit, void* bytes, int32_t* size);
    bool (*IsConnect)(int32_t unit);
    bool (*ReadEeprom)(int32_t unit, uint32_t shiftedAddress, void* bytes, int32_t size);
    bool (*WriteEeprom)(int32_t unit, uint32_t shiftedAddress, void* bytes, int32_t size);
    bool (*RW_TCA)(int32_t unit, void* bytes, int32_t size, uint8_t address, int32_t parameter, int32_t mode);
    /// Null in the maker's managers. True for a unit that a program plays: it answers at once, and needs none of the
    /// rests that the parts of a real unit need.
    bool (*IsEmulated)(int32_t unit);
};

/// Loads the USB manager library and keeps it initialised for its own lifetime.
class UsbMngLibrary {
public:
    UsbMngLibrary(const QString& path, int productId);
    ~UsbMngLibrary();

    /// Null when the library is missing or lacks an entry point that the driver calls.
    const UsbMngApi* Api() const { return m_bound ? &m_api : nullptr; }

private:
    bool Bind();

    QLibrary m_library;
    UsbMngApi m_api{};
    bool m_bound = false;
};

#pragma once

#include <optional>

#include "hwctrl/driver/register_image.h"
#include "hwctrl/driver/status_block.h"
#include "hwctrl/hw_types.h"
#include "hwctrl/usb/usb3.h"

/// The transfers of one unit. A port without a USB binding, that of a demo unit or a closed one, fails them all.
class UnitPort {
public:
    UnitPort(cUSB3* usb, int index) : m_usb(usb), m_index(index) {}

    bool HasUsb() const { return m_usb != nullptr; }
    int Index() const { return m_index; }
    void MoveTo(int index) { m_index = index; }
    /// Disconnects the unit for good.
    void Release();

    bool Command(FpgaCommand command) { return m_usb && m_usb->WriteCmd(m_index, command); }
    bool SendRegisterImage(const RegisterImage& image);
    std::optional<StatusBlock> ReadStatus();

    /// Requests and reads sample data. False unless all of it arrived.
    bool ReadSamples(std::span<uint8_t> target, FetchProgress* progress = nullptr);
    /// The same for data that nobody wants.
    bool DropSamples(qint64 bytes);

    /// Raw transfers, for test images that speak in blocks of their own.
    bool WriteData(std::span<const std::byte> bytes) { return m_usb && m_usb->WriteData(m_index, bytes); }
    /// The number of bytes delivered, or -1.
    int ReadData(std::span<std::byte> bytes) { return m_usb ? m_usb->ReadData(m_index, bytes) : -1; }
    ImageLoad LoadImageBytes(const QByteArray& image) {
        return m_usb ? m_usb->LoadFpgaFw(m_index, image, true) : ImageLoad::Failed;
    }
    void ForgetImage() {
        if (m_usb) {
            m_usb->InvalidateFpgaImage(m_index);
        }
    }
    /// Where loose images lie, ending in "/".
    QString FirmwareFolder() const { return m_usb ? m_usb->FirmwareFolder() : QString(); }

    ImageLoad LoadImage(const QString& name, bool force) {
        return m_usb ? m_usb->LoadFpgaImage(m_index, name, force) : ImageLoad::Failed;
    }
    /// Lets a part of the unit settle. Only real hardware takes the time.
    void Rest(hwclock::Milliseconds time) {
        if (m_usb) {
            m_usb->Rest(m_index, time);
        }
    }
    bool ReadEeprom(quint16 address, std::span<std::byte> bytes) {
        return m_usb && m_usb->ReadEeprom(m_index, address, bytes);
    }
    bool ProbeTransfer(std::span<std::byte> bytes, quint8 address, int parameter, I2cMode mode) {
        return m_usb && m_usb->RW_TCA(m_index, bytes, address, parameter, mode);
    }

private:
    bool RequestSamples(qint64 bytes);
    bool ReadPiece(std::span<uint8_t> piece);

    cUSB3* m_usb;
    int m_index;
};

/// The image that a unit is left with when nobody uses it.
inline constexpr char kIdleImageName[] = "PX7K_Dummy.bin";

#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <span>

#include "hwctrl/usb/fw_pack_index.h"
#include "hwctrl/usb/hw_clock.h"
#include "hwctrl/usb/usb_mng_library.h"

inline constexpr char kUsbManagerFile[] = "libOvUSBMng64.so";
inline constexpr char kFirmwarePackFile[] = "RV7KFwPack.bin";

/// The single-word commands of the FPGA.
enum class FpgaCommand : int32_t {
    Initialise = 1,  ///< after a new image has got its first registers
    Close = 2,
    Arm = 4,
    Stop = 8,
    ForceTrigger = 16,
    LogicProbeOn = 32,
    LogicProbeOff = 64,
};

/// What a read request asks for.
enum class ReadKind : quint32 {
    Status = 0,
    Samples = 0x00010001,
};

/// The direction of a transfer on the logic probe's I2C bus.
enum class I2cMode : int32_t { Read = 0, Write = 1 };

/// How a request to load an FPGA image ended.
enum class ImageLoad { Failed, AlreadyLoaded, Downloaded };

/// Every byte to and from the instruments passes here: the USB manager's transfers, and on top of them the packets
/// that the FPGA speaks. `unit` is the manager's index; a negative one fails like an unplugged unit, and so does every
/// call when the manager is missing. Threads may work on different units at the same time.
class cUSB3 {
public:
    /// The firmware pack is the one in the working directory, or else the one beside this library.
    explicit cUSB3(int productId);

    /// The folder, ending in "/", of the firmware pack and of loose images. Set it before any unit is connected.
    void SetFirmwareFolder(const QString& folder);
    /// That folder, or else this library's own.
    QString FirmwareFolder() const;

    int GetDeviceCnt();
    /// Also forgets which image the unit holds.
    bool Connect(int unit);
    bool Disconnect(int unit);
    int GetModelID(int unit);
    int GetUSBType(int unit);
    /// Empty when it cannot be read.
    QString GetSN(int unit);

    bool WriteCmd(int unit, FpgaCommand command);
    bool WriteData(int unit, std::span<const std::byte> bytes);
    /// One transfer. Returns the number of bytes delivered, 0 when none were ready, or -1 when it failed.
    int ReadData(int unit, std::span<std::byte> bytes);

    /// Writes `values` to the registers from `first` on.
    bool WriteRegs(int unit, std::span<const quint32> values, int first = 0);
    /// Asks the FPGA to send `words` 32-bit words, to be taken with `ReadData`.
    bool RequestRead(int unit, ReadKind kind, quint32 words);
    /// Requests and reads `bytes`, waiting up to five seconds for them. True only when all arrived.
    bool ReadBlock(int unit, ReadKind kind, std::span<std::byte> bytes);
    /// Waits for a part of the unit to settle; an emulated unit needs no such rest.
    void Rest(int unit, hwclock::Milliseconds time);
    /// The EEPROM needs 2.5 s of rest before each call, so read all that is needed at once.
    bool ReadEeprom(int unit, quint16 address, std::span<std::byte> bytes);
    bool RW_TCA(int unit, std::span<std::byte> bytes, quint8 address, int parameter, I2cMode mode);

    /// Sends the image unless the unit already holds it and `force` is not set.
    ImageLoad LoadFpgaFw(int unit, const QByteArray& image, bool force);
    /// The same by name: a loose file in the working directory goes before the pack. Failures go to the debug output.
    ImageLoad LoadFpgaImage(int unit, const QString& name, bool force);
    /// Makes the next load send its image, whatever it is.
    void InvalidateFpgaImage(int unit);

    /// True when no transfer, to any unit, has succeeded for a second.
    bool IsWatchDogExpired() const;

private:
    struct ImageIdentity {
        quint32 checksum = 0;
        int length = 0;

        bool operator==(const ImageIdentity&) const = default;
    };

    const UsbMngApi* ApiFor(int unit) const { return unit >= 0 ? m_library.Api() : nullptr; }
    /// Passes the result of a transfer through and feeds the watchdog when it succeeded.
    bool Watched(bool succeeded);
    bool ReadEepromPiece(int unit, quint16 address, std::span<std::byte> piece);

    const UsbMngLibrary m_library;
    QString m_firmwareFolder;  ///< empty for the working directory
    std::optional<FwPackIndex> m_pack;
    hwclock::Watchdog m_watchdog;
    std::mutex m_imagesMutex;
    std::map<int, ImageIdentity> m_images;
};

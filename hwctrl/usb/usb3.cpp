#include "hwctrl/usb/usb3.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include <QFileInfo>
#include <QtEndian>

#include "common/io/safe_file.h"
#include "platform/system.h"

using namespace std::chrono_literals;

namespace {

constexpr int kTestCodeModel = 24;
constexpr int kTestCodeSerial = 25;
constexpr int kSerialBytes = 32;

constexpr size_t kMinPacketWords = 8;
constexpr quint32 kRegisterWriteTag = 0x57421206;
constexpr quint32 kReadRequestTag = 0x57423275;

constexpr auto kRetryPause = 10ms;
constexpr auto kReadTimeout = 5000ms;
constexpr auto kWatchdogTime = 1000ms;

constexpr auto kEepromRest = 2500ms;
constexpr size_t kEepromPieceBytes = 256;
constexpr int kEepromRetries = 3;
constexpr std::string_view kEepromRefusal = "EEP NG";

QString PackPath() {
    const QFileInfo inWorkingDirectory(kFirmwarePackFile);
    return inWorkingDirectory.isFile() ? inWorkingDirectory.absoluteFilePath()
                                       : platform::ModuleFolder() + kFirmwarePackFile;
}

quint32 FwImageChecksum(const QByteArray& image) {
    quint32 sum = 0xAA55AA55;
    for (int at = 0; at + 4 <= image.size(); at += 4) {
        sum += qFromLittleEndian<quint32>(image.constData() + at);
    }
    return sum;
}

ImageLoad LogFwLoadFailure(const QString& text) {
    platform::DebugOutput("Load F/W " + text);
    return ImageLoad::Failed;
}

}  // namespace

cUSB3::cUSB3(int productId)
    : m_library(platform::ModuleFolder() + kUsbManagerFile, productId), m_pack(std::in_place, PackPath()) {
    hwclock::Configure();
}

void cUSB3::SetFirmwareFolder(const QString& folder) {
    m_firmwareFolder = folder;
    m_pack.emplace(folder + kFirmwarePackFile);
}

QString cUSB3::FirmwareFolder() const {
    return m_firmwareFolder.isEmpty() ? platform::ModuleFolder() : m_firmwareFolder;
}

int cUSB3::GetDeviceCnt() {
    const int count = m_library.Api() ? m_library.Api()->GetDeviceCnt() : 0;
    return Watched(count > 0) ? count : 0;
}

bool cUSB3::Connect(int unit) {
    InvalidateFpgaImage(unit);
    const UsbMngApi* api = ApiFor(unit);
    return Watched(api && api->ConnectDev(unit, 1));
}

bool cUSB3::Disconnect(int unit) {
    const UsbMngApi* api = ApiFor(unit);
    return Watched(api && api->ConnectDev(unit, 0));
}

int cUSB3::GetModelID(int unit) {
    const UsbMngApi* api = ApiFor(unit);
    if (!api) {
        return 0;
    }
    return api->GetTestCode ? api->GetTestCode(unit, kTestCodeModel, nullptr) : api->GetModelID(unit);
}

int cUSB3::GetUSBType(int unit) {
    const UsbMngApi* api = ApiFor(unit);
    return api ? api->GetUSBType(unit) : 0;
}

QString cUSB3::GetSN(int unit) {
    const UsbMngApi* api = ApiFor(unit);
    char text[kSerialBytes] = {};
    if (!api || !(api->GetTestCode ? api->GetTestCode(unit, kTestCodeSerial, text) != 0 : api->GetSN(unit, text))) {
        return {};
    }
    return QString::fromLatin1(text, qstrnlen(text, kSerialBytes));
}

bool cUSB3::WriteCmd(int unit, FpgaCommand command) {
    const UsbMngApi* api = ApiFor(unit);
    return Watched(api && api->WriteCmd(unit, static_cast<int32_t>(command), 0));
}

bool cUSB3::WriteData(int unit, std::span<const std::byte> bytes) {
    const UsbMngApi* api = ApiFor(unit);
    return Watched(api && api->WriteData(unit, bytes.data(), static_cast<int32_t>(bytes.size())));
}

int cUSB3::ReadData(int unit, std::span<std::byte> bytes) {
    const UsbMngApi* api = ApiFor(unit);
    auto count = static_cast<int32_t>(bytes.size());
    if (!Watched(api && api->ReadData(unit, bytes.data(), &count))) {
        return -1;
    }
    return std::clamp(count, 0, static_cast<int32_t>(bytes.size()));
}

bool cUSB3::WriteRegs(int unit, std::span<const quint32> values, int first) {
    if (first < 0) {
        return false;
    }
    std::vector<quint32> packet(std::max(values.size() + 2, kMinPacketWords));
    packet[0] = kRegisterWriteTag;
    packet[1] = static_cast<quint32>(values.size() << 16 | first);
    std::ranges::copy(values, packet.begin() + 2);
    return WriteData(unit, std::as_bytes(std::span(packet)));
}

bool cUSB3::RequestRead(int unit, ReadKind kind, quint32 words) {
    const std::array<quint32, kMinPacketWords> packet{0,    0, 0, 0, 0, kReadRequestTag, static_cast<quint32>(kind),
                                                      words};
    return WriteData(unit, std::as_bytes(std::span(packet)));
}

bool cUSB3::ReadBlock(int unit, ReadKind kind, std::span<std::byte> bytes) {
    hwclock::Stopwatch stopwatch;
    if (!RequestRead(unit, kind, static_cast<quint32>(bytes.size() / sizeof(quint32)))) {
        // No answer can come. The pause keeps a caller that polls a lost unit from spinning.
        stopwatch.Sleep(kRetryPause);
        return false;
    }
    while (!bytes.empty()) {
        if (const int count = ReadData(unit, bytes); count > 0) {
            bytes = bytes.subspan(count);
        } else if (stopwatch.Elapsed() > kReadTimeout) {
            return false;
        } else {
            stopwatch.Sleep(kRetryPause);
        }
    }
    return true;
}

void cUSB3::Rest(int unit, hwclock::Milliseconds time) {
    const UsbMngApi* api = ApiFor(unit);
    if (!api || !api->IsEmulated || !api->IsEmulated(unit)) {
        hwclock::Rest(time);
    }
}

bool cUSB3::ReadEeprom(int unit, quint16 address, std::span<std::byte> bytes) {
    Rest(unit, kEepromRest);
    for (size_t done = 0; done < bytes.size(); done += kEepromPieceBytes) {
        const size_t size = std::min(kEepromPieceBytes, bytes.size() - done);
        if (!ReadEepromPiece(unit, static_cast<quint16>(address + done), bytes.subspan(done, size))) {
            return false;
        }
    }
    return true;
}

bool cUSB3::ReadEepromPiece(int unit, quint16 address, std::span<std::byte> piece) {
    const UsbMngApi* api = ApiFor(unit);
    const std::string_view text(reinterpret_cast<const char*>(piece.data()), piece.size());
    for (int retry = 0; api && retry <= kEepromRetries; ++retry) {
        if (Watched(api->ReadEeprom(unit, quint32{address} << 16, piece.data(), static_cast<int32_t>(piece.size()))) &&
            !text.starts_with(kEepromRefusal)) {
            return true;
        }
        hwclock::Sleep(kRetryPause);
    }
    return false;
}

bool cUSB3::RW_TCA(int unit, std::span<std::byte> bytes, quint8 address, int parameter, I2cMode mode) {
    const UsbMngApi* api = ApiFor(unit);
    return Watched(api && api->RW_TCA(unit, bytes.data(), static_cast<int32_t>(bytes.size()), address, parameter,
                                      static_cast<int32_t>(mode)));
}

ImageLoad cUSB3::LoadFpgaFw(int unit, const QByteArray& image, bool force) {
    const ImageIdentity identity{FwImageChecksum(image), image.size()};
    if (const std::scoped_lock lock(m_imagesMutex); !force && m_images[unit] == identity) {
        return ImageLoad::AlreadyLoaded;
    }
    const UsbMngApi* api = ApiFor(unit);
    const bool sent = Watched(api && api->LoadFpgaFw(unit, image.constData(), image.size()));
    const std::scoped_lock lock(m_imagesMutex);
    m_images[unit] = sent ? identity : ImageIdentity();
    return sent ? ImageLoad::Downloaded : ImageLoad::Failed;
}

ImageLoad cUSB3::LoadFpgaImage(int unit, const QString& name, bool force) {
    const std::optional<QByteArray> patch = ReadWholeFile(m_firmwareFolder + name, FwPackIndex::kMaxImageBytes);
    const QByteArray image = patch ? *patch : m_pack->Lookup(name);
    if (image.isEmpty()) {
        return LogFwLoadFailure(patch ? name + " (Patch): file is empty"
                                      : name + ": not found in " + kFirmwarePackFile);
    }
    const ImageLoad result = LoadFpgaFw(unit, image, force);
    if (result == ImageLoad::Failed) {
        return LogFwLoadFailure(name + (patch ? " (Patch)" : " (Origin)") + ": download failed");
    }
    return result;
}

void cUSB3::InvalidateFpgaImage(int unit) {
    const std::scoped_lock lock(m_imagesMutex);
    m_images.erase(unit);
}

bool cUSB3::IsWatchDogExpired() const {
    return m_watchdog.Elapsed() > kWatchdogTime;
}

bool cUSB3::Watched(bool succeeded) {
    if (succeeded) {
        m_watchdog.Restart();
    }
    return succeeded;
}

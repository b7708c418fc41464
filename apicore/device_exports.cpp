#include <algorithm>

#include <QFile>

#include "apicore/export_gate.h"

int GetErrorCode() {
    const OsqAPICore* core = OsqAPICore::Instance();
    return core != nullptr ? core->Error() : OSQ_ERROR_NO_CORE;
}

bool SetWorkingDirectory(const char* path) {
    const QString folder = QFile::decodeName(path);
    OsqAPICore& core = OsqAPICore::Create(nullptr, nullptr, folder);
    core.SetWorkingDirectory(folder);
    return core.SetError(OSQ_ERROR_NONE);
}

int ScanDeviceList() {
    OsqAPICore& core = OsqAPICore::Create(nullptr, nullptr, {});
    core.SetError(OSQ_ERROR_NONE);
    return core.Devices().Scan();
}

bool QueryDeviceSN(int index, char* buffer, int bufferBytes) {
    OsqAPICore* core = AnyCore();
    if (core == nullptr) {
        return false;
    }
    const std::optional<QString> serial = core->Devices().Serial(index);
    if (!serial) {
        return core->SetError(OSQ_ERROR_DEVICE_INDEX);
    }
    if (buffer == nullptr || serial->size() > bufferBytes) {
        return core->SetError(OSQ_ERROR_BUFFER_TOO_SMALL);
    }
    std::ranges::copy(serial->toLatin1(), buffer);
    return true;
}

bool InitDevice(const char* serialNumbers) {
    OsqAPICore* core = AnyCore();
    const QString serials = QString::fromLatin1(serialNumbers);
    return core != nullptr &&
           core->SetError(serials.isEmpty() ? OSQ_ERROR_INVALID_ARGUMENT : core->OpenDevices(serials));
}

bool SetOPMode(int mode) {
    OsqAPICore* core = AnyCore();
    if (core != nullptr) {
        core->SetMode(mode);
    }
    return core != nullptr;
}

bool ShutdownDevice() {
    OsqAPICore* core = AnyCore();
    if (core == nullptr) {
        return false;
    }
    core->Worker().Terminate(true);
    core->ReleaseDecoders();
    return core->Devices().Hardware().CloseAll();
}

#include "hwctrl/usb/usb_mng_library.h"

#include <type_traits>

UsbMngLibrary::UsbMngLibrary(const QString& path, int productId) : m_library(path) {
    m_bound = m_library.load() && Bind();
    if (m_bound) {
        m_api.InitUSBMng();
        m_api.RegProductID(productId);
    }
}

UsbMngLibrary::~UsbMngLibrary() {
    if (m_bound) {
        m_api.CloseUSBMng();
    }
}

bool UsbMngLibrary::Bind() {
    const auto bind = [this](auto& entry, const char* name) {
        entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(m_library.resolve(name));
        return entry != nullptr;
    };
    bind(m_api.GetProcessIDCnt, "GetProcessIDCnt");
    bind(m_api.GetDeviceInfo, "GetDeviceInfo");
    bind(m_api.GetTestCode, "GetTestCode");
    bind(m_api.IsConnect, "IsConnect");
    bind(m_api.WriteEeprom, "WriteEeprom");
    bind(m_api.IsEmulated, "IsEmulated");
    return bind(m_api.InitUSBMng, "InitUSBMng") && bind(m_api.CloseUSBMng, "CloseUSBMng") &&
           bind(m_api.RegProductID, "RegProductID") && bind(m_api.GetDeviceCnt, "GetDeviceCnt") &&
           bind(m_api.ConnectDev, "ConnectDev") && bind(m_api.GetUSBType, "GetUSBType") && bind(m_api.GetSN, "GetSN") &&
           bind(m_api.GetModelID, "GetModelID") && bind(m_api.LoadFpgaFw, "LoadFpgaFw") &&
           bind(m_api.WriteCmd, "WriteCmd") && bind(m_api.WriteData, "WriteData") && bind(m_api.ReadData, "ReadData") &&
           bind(m_api.ReadEeprom, "ReadEeprom") && bind(m_api.RW_TCA, "RW_TCA");
}

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

/// What the host has sent through `SetMsgInfo`; the message types tell what each field is.
struct HostMessages {
    std::string workFolder;  ///< UTF-8, ending in a separator; empty until sent
    std::vector<int32_t> valueList;
    std::array<int32_t, 25> channelValues{};
    int32_t value = 0;
    std::array<uint8_t, 32> block{};
    int64_t wideValue = 0;
    bool logicAnalyzerHost = false;
    bool flag = false;
    std::array<int32_t, 22> sizedBlock{};  ///< the first word is the size in bytes
};

/// The messages are kept once for each plug-in file. Any thread may call these two.
void KeepHostMessage(uint32_t type, const void* data);
HostMessages KeptHostMessages();

}  // namespace kit

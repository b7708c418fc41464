#include "plugins/kit/host_messages.h"

#include <cstring>
#include <mutex>

#include "common/decode/plugin_interface.h"

namespace kit {
namespace {

constexpr size_t kMaxListValues = 16;
constexpr int32_t kListEnd = -1;
constexpr std::string_view kLogicAnalyzerHostName = "Orvek Logic Analyzer";

std::mutex mutex;
HostMessages kept;

template <typename T>
T ReadAt(const void* data, size_t index = 0) {
    T value;
    std::memcpy(&value, static_cast<const char*>(data) + index * sizeof(T), sizeof(T));
    return value;
}

std::vector<int32_t> ReadList(const void* data) {
    std::vector<int32_t> values;
    do {
        values.push_back(ReadAt<int32_t>(data, values.size()));
    } while (values.back() != kListEnd && values.size() < kMaxListValues);
    return values;
}

void KeepSizedBlock(const void* data) {
    constexpr int32_t kSize = sizeof kept.sizedBlock;
    const auto length = ReadAt<int32_t>(data);
    std::memcpy(kept.sizedBlock.data(), data, size_t(length >= 1 && length <= kSize ? length : kSize));
    kept.sizedBlock[0] = kSize;
}

}  // namespace

void KeepHostMessage(uint32_t type, const void* data) {
    const uint32_t message = type & 0xFFFF;
    const uint32_t channel = type >> 16;
    if (!data && message != kOvMsgFlag)
        return;

    const std::lock_guard lock(mutex);
    switch (message) {
    case kOvMsgWorkFolder: kept.workFolder = static_cast<const char*>(data); break;
    case kOvMsgValueList: kept.valueList = ReadList(data); break;
    case kOvMsgChannelValue:
        if (channel < kept.channelValues.size())
            kept.channelValues[channel] = ReadAt<int32_t>(data);
        break;
    case kOvMsgValue: kept.value = ReadAt<int32_t>(data); break;
    case kOvMsgBlock: kept.block = ReadAt<decltype(kept.block)>(data); break;
    case kOvMsgWideValue: kept.wideValue = ReadAt<int64_t>(data); break;
    case kOvMsgHostName: kept.logicAnalyzerHost = static_cast<const char*>(data) == kLogicAnalyzerHostName; break;
    case kOvMsgFlag: kept.flag = true; break;
    case kOvMsgSizedBlock: KeepSizedBlock(data); break;
    default: break;
    }
}

HostMessages KeptHostMessages() {
    const std::lock_guard lock(mutex);
    return kept;
}

}  // namespace kit

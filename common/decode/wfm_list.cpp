#include "common/decode/wfm_list.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

int64_t PicosecondsPerSample(uint64_t samplesPerSecond) {
    constexpr double kPicosecondsPerSecond = 1e12;
    if (samplesPerSecond == 0)
        return 1;
    return std::max<int64_t>(1, int64_t(kPicosecondsPerSecond / double(samplesPerSecond)));
}

void GiveBackPages(void* block, size_t bytes) {
    static const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    if (block == nullptr || page == 0 || (page & (page - 1)) != 0)
        return;
    const auto start = reinterpret_cast<uintptr_t>(block);
    const uintptr_t begin = (start + page - 1) & ~(page - 1);
    const uintptr_t end = (start + bytes) & ~(page - 1);
    // The pages are private and about to be freed: what they held is dropped, and a later owner finds them zero. A
    // system that refuses only keeps them.
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

void WFM_LIST::Blocks::GiveBack() {
    for (std::unique_ptr<uint64_t[]>& block : times)
        GiveBackPages(block.get(), kEntriesABlock * sizeof(uint64_t));
    for (std::unique_ptr<uint16_t[]>& block : words)
        GiveBackPages(block.get(), kEntriesABlock * sizeof(uint16_t));
    *this = {};
}

size_t WFM_LIST::IndexAt(uint64_t timePs) const {
    size_t low = FirstKept();
    size_t high = Count();
    while (high - low > 1) {
        const size_t middle = low + (high - low) / 2;
        (TimeAt(middle) <= timePs ? low : high) = middle;
    }
    return low;
}

void WFM_LIST::Append(uint64_t timePs, std::span<const uint8_t> bytes) {
    const auto byte = [&](size_t index) { return index < bytes.size() ? bytes[index] : 0; };
    Append(timePs, uint16_t(byte(0) | byte(1) << 8));
}

void WFM_LIST::Grow(size_t count, uint64_t lastTimePs) {
    if (count == 0)
        return;
    m_times.Grow(count);
    m_words.Grow(count);
    m_lastTime = lastTimePs;
}

void WFM_LIST::AppendSamples(int64_t firstSample, std::span<const uint16_t> words, int64_t psPerSample) {
    constexpr size_t kStride = sizeof(uint64_t) / sizeof(uint16_t);
    constexpr uint64_t kEveryLane = 0x0001'0001'0001'0001;
    if (IsEmpty() && !words.empty())
        Append(uint64_t(firstSample * psPerSample), words[0]);

    uint16_t level = IsEmpty() ? 0 : WordAt(Count() - 1);
    for (size_t i = 0; i < words.size(); ++i) {
        // Most samples repeat the one before, so they are skipped four at a time.
        for (uint64_t four = 0; i + kStride < words.size(); i += kStride) {
            std::memcpy(&four, &words[i], sizeof four);
            if (four != level * kEveryLane)
                break;
        }
        if (words[i] != level) {
            level = words[i];
            Append(uint64_t((firstSample + int64_t(i)) * psPerSample), level);
        }
    }
}

void WFM_LIST::Close(int64_t sampleCount, int64_t psPerSample) {
    if (IsEmpty())
        Append(0, 0);
    Append(uint64_t(sampleCount * psPerSample), WordAt(Count() - 1));
}

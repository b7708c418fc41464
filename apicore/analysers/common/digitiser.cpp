#include "apicore/analysers/common/digitiser.h"

#include <algorithm>

namespace ev {

std::unique_ptr<WFM_LIST> BuildChangeList(std::span<const LineEdges> edges, std::span<const int> channels,
                                          int64_t sampleCount, int64_t psPerSample) {
    auto list = std::make_unique<WFM_LIST>();
    uint16_t word = 0;
    for (size_t line = 0; line < edges.size(); ++line) {
        word |= edges[line].startsHigh << channels[line];
    }
    std::vector<size_t> nextEdge(edges.size());
    for (int64_t sample = 0, following = 0; sample < sampleCount; sample = following) {
        following = sampleCount;
        for (size_t line = 0; line < edges.size(); ++line) {
            const std::vector<int64_t>& samples = edges[line].samples;
            size_t& next = nextEdge[line];
            for (; next < samples.size() && samples[next] <= sample; ++next) {
                word ^= 1 << channels[line];
            }
            following = next < samples.size() ? std::min(following, samples[next]) : following;
        }
        list->Append(sample * psPerSample, word);
    }
    list->Close(sampleCount, psPerSample);
    return list;
}

}  // namespace ev

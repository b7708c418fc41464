#pragma once

#include <random>

#include "sim/signal_chain.h"

namespace sim {

/// The ADCs and the logic receivers. Their noise is the same in every run.
class Converter {
public:
    /// The most samples that one call converts.
    static constexpr size_t kChunk = 4096;

    /// Left-justified 16-bit codes of a channel, from `start` on in steps of `step` seconds.
    void Analog(const SignalChain& chain, const AnalogPath& path, double start, double step, std::span<uint16_t> codes);
    /// Logic words, with input n in bit n.
    void Logic(const SignalChain& chain, double start, double step, std::span<uint16_t> words);

private:
    std::minstd_rand m_random;
    std::array<float, kChunk> m_volts{};
};

}  // namespace sim

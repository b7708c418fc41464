#pragma once

#include <utility>

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"
#include "common/clause/typed_pattern.h"

struct SPI_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{328, 4, 344, 424};
    static constexpr int kConditionLimit = 8;

    static constexpr int kMaxWordSize = 32;
    static constexpr int kMaxWords = 8;
    static constexpr int kMaxOutputDelay = 15;
    static constexpr int kOutputDelayStepNs = 5;
    static constexpr int kMaxGuardTimeNs = (1 << 18) - 1;

    enum Signal { kClock, kChipSelect, kMosi, kMiso };

    struct Settings {
        int WordSize() const { return wordSizeIndex + 1; }
        /// The words that one condition has room for.
        int WordLimit() const;

        std::array<int, 4> channels{1, 0, 2, 3};
        bool useChipSelect = true;
        int clockEdge = 0;         ///< 0 rising, 1 falling
        int chipSelectLevel = 0;   ///< when active
        int outputDelay = 0;       ///< steps
        int guardTimeNs = 10'000;  ///< the pause that ends a frame when there is no chip select
        bool guardShownInNs = false;
        int wordSizeIndex = 7;
    };

    struct Condition {
        /// Up to the last one that compares anything.
        int WordCount(const Settings& settings) const;
        /// The largest offset at which the pattern still ends within the bits that the engine counts.
        int OffsetLimit(const Settings& settings) const;

        int dataLine = 0;  ///< bit 0: sampled after the output delay; bit 1: on both lines
        bool fixedOffset = false;
        int offset = 0;  ///< words
        std::array<TypedPattern, kMaxWords> words;
    };

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);

    /// The record of condition `index`.
    static BlockCodec Record(const BlockCodec& io, int index);
    /// The value and the mask of word `word` of a condition with `count` words of `size` bits, in its record: the
    /// words form one pattern that ends in bit 0.
    static std::pair<BitField, BitField> WordFields(int word, int count, int size);
};

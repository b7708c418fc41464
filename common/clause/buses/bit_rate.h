#pragma once

#include "common/clause/block_codec.h"
#include "common/text/value_parse.h"

/// A typed bit rate such as "9600", "500 k" or "1,5 Mbps"; 0 for a text that is none.
inline quint32 ParseBitRateText(const QString& text) {
    return static_cast<quint32>(std::clamp<int64_t>(
        RoundToInt64(ReadTypedValue(text, "bps", kNoPrefix, kNoPrefix).value.value_or(0)), 0, UINT32_MAX));
}

/// Moves a typed bit rate to or from the 32 bits at `offset`, and returns it.
template <typename Format>
quint32 TransferBitRate(BlockCodec& io, QString& text, int offset, Format format) {
    quint32 rate = ParseBitRateText(text);
    io.Field(rate, {offset, 0, 32});
    if (!io.IsEncoding()) {
        text = format(rate);
    }
    return rate;
}

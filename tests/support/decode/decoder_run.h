#pragma once

#include <iosfwd>

#include "analysis/decode/la_decode_handler.h"
#include "analysis/decode/la_decode_info_loader.h"
#include "tests/support/decode/bus_builder.h"

struct DecodedItem {
    uint32_t code;
    int64_t position;

    bool operator==(const DecodedItem&) const = default;
};
std::ostream& operator<<(std::ostream& out, const DecodedItem& item);

/// A shipped decoder, found by the real catalogue and run by the real host, with its default settings.
class DecoderRun {
public:
    DecoderRun(const QString& decoderName, const QString& workFolder);

    /// Decodes with the settings in `context`.
    bool Decode(const BusBuilder& bus);
    /// Runs the settings dialog on `context`.
    bool Configure();

    std::vector<DecodedItem> Items() const;
    std::vector<uint32_t> Codes() const;
    /// The text of every item that is not idle.
    QStringList Labels(bool shortTexts = false) const;
    /// Each report row as its cells that are not blank, joined by "|".
    QStringList Rows(int firstColumn = 1) const;

    LaDecodeInfoLoader catalogue;
    LaDecodeHandler handler;
    _PLUGINCFG context;
};

#pragma once

#include <functional>
#include <optional>
#include <span>

#include <QByteArray>

#include "apicore/analysers/common/records.h"

// A spill file is a big-endian record count for every slot of every group, then the records in that order, each as its
// big-endian length and its memory image.

namespace ev {

/// Takes the next piece of a file; false stops the writing.
using SpillPieceWriter = std::function<bool(std::span<const char> piece)>;

/// Hands the file of the records of every slot of every group, in that order, to `write` piece by piece, so that no
/// image of the whole file is made. A file too large to be read back has no bytes. False when `write` refuses a piece.
bool WriteSpill(std::span<const std::span<const EVAcqRecord>> bySlot, const SpillPieceWriter& write);

QByteArray EncodeSpill(const FrameRecords& records, int groupCount);

/// The item's records of that acquisition; older files repeat those of earlier ones. Nothing for a damaged file.
std::optional<Records> DecodeSpill(const QByteArray& bytes, int groupCount, ItemRef item, int acquisition);
/// The same for every slot.
std::optional<FrameRecords> DecodeSpillFrame(const QByteArray& bytes, int groupCount, int acquisition);

}  // namespace ev

#pragma once

#include <optional>

#include <QByteArray>

#include "apicore/analysers/common/record_pieces.h"

// The images of the records of one acquisition, which saved states hold: a big-endian record count for every slot of
// every group, then the records in that order, each as its big-endian length and its 104-byte memory image. Spill
// files of older versions have this form too.

namespace ev {

/// Readers take a file as one array, so that no file of records, of this form or the spill files' own, is larger.
inline constexpr int64_t kLargestSpillBytes = 2'000'000'000;

/// The images of the records; empty when they would not fit a byte array.
QByteArray EncodeSpill(const SlotRecords& bySlot);
QByteArray EncodeSpill(const FrameRecords& records, int groupCount);

/// The item's records of that acquisition; a file of the images may repeat those of earlier acquisitions. Nothing
/// for a damaged file.
std::optional<Records> DecodeRecordImages(const QByteArray& bytes, int groupCount, ItemRef item, int acquisition);
/// The same for every slot.
std::optional<FrameRecords> DecodeRecordImagesFrame(const QByteArray& bytes, int groupCount, int acquisition);

}  // namespace ev

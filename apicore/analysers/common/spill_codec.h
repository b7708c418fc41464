#pragma once

#include <optional>

#include <QByteArray>

#include "apicore/analysers/common/records.h"

// A spill file is a big-endian record count for every slot of every group, then the records in that order, each as its
// big-endian length and its memory image.

namespace ev {

QByteArray EncodeSpill(const FrameRecords& records, int groupCount);

/// The item's records of that acquisition; older files repeat those of earlier ones. Nothing for a damaged file.
std::optional<Records> DecodeSpill(const QByteArray& bytes, int groupCount, ItemRef item, int acquisition);

}  // namespace ev

#pragma once

#include <type_traits>

#include <QList>

#include "common/io/compressed_data_stream.h"

/// Writes a big-endian int32 count, then the little-endian memory image of each item.
template <typename Item>
requires std::is_trivially_copyable_v<Item>
void WriteRawList(const QList<Item>& list, CompressedDataStream& stream) {
    stream.WriteInt32(list.size());
    for (const Item& item : list) {
        stream.WriteRaw(&item, sizeof item);
    }
}

/// Replaces the list by what `WriteRawList` wrote; it stays empty when the stream cannot hold that many items.
template <typename Item>
requires std::is_trivially_copyable_v<Item>
void ReadRawList(QList<Item>& list, CompressedDataStream& stream) {
    list.clear();
    for (int left = stream.Reader().ReadCount(sizeof(Item)); left > 0; --left) {
        Item item{};
        stream.ReadRaw(&item, sizeof item);
        list.append(item);
    }
}

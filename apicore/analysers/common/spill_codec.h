#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include <QByteArray>

#include "apicore/analysers/common/record_pieces.h"

// The compact form of the records of one acquisition, which the spill files hold, little-endian: the tag "OSQspil1",
// the number of slots and the number of lists, then a list for every slot that has records, in the order of the slots:
// its slot, its record count, its packer (0 none, 1 zstd with a checksum), its bytes before and after packing, and
// those bytes. Unpacked, a list is a column for each of the 13 eight-byte words of the record image, those of the start
// and end sample first, each in one of the forms of `ColumnCoding`, and it takes at least a byte a record. Every column
// gives back exactly the words that it was made of, so that the records read back are the records written, bit for bit.
//
// A file written in chunks while its acquisition is walked has the tag "OSQspil3" and the lists of "OSQspil1", but its
// lists may come in any order and a slot may have several, each with its place among them (from 0, after the slot in
// the list's head): the slot's records are those of its lists in the order of their places.
//
// A small file has the tag "OSQspil2" instead, the number of slots and of lists, the bytes of its lists before packing,
// and then its lists, each stored as it is, packed together in one zstd frame with a checksum.

namespace ev {

/// Takes the next piece of a file; false stops the writing.
using SpillPieceWriter = std::function<bool(std::span<const char> piece)>;

/// Hands the compact file of the records of every slot of every group to `write`. False when `write` refuses a piece
/// or when the file would be too large to be read back; then nothing, or not all of it, is written.
/// The bytes do not depend on where the pieces of a slot's records end.
bool WriteSpill(const SlotRecords& bySlot, const SpillPieceWriter& write);

/// The compact form, as `WriteSpill` writes it.
QByteArray EncodeCompactSpill(const FrameRecords& records, int groupCount);

/// The head of a file in chunks, with room for its count of lists, which is written at `ChunkedSpillListCountAt`
/// once the chunks are in.
void PutChunkedSpillHead(int groupCount, uint32_t listCount, std::vector<char>& out);
size_t ChunkedSpillListCountAt();
/// Told of the records [at, at + count) of a list being coded.
using SpillBlockVisitor = std::function<void(size_t at, size_t count)>;
/// Appends to `out` a list of a file in chunks: the item's records at that place among its lists. False, with nothing
/// appended, for no records or when they would be too large to be read back. `visit`, if given, is told of every record
/// once, in their order, a few hundred at a time, each run just before the coder reads its integer words, so that a
/// caller can take what it needs of them while they are in the cache. It may change those words, though not the
/// doubles, which the coder may look at sooner; a list that fails may not have been told of to its end.
bool CodeSpillChunk(ItemRef item, uint32_t place, std::span<const EVAcqRecord> records, std::vector<char>& out,
                    const SpillBlockVisitor* visit = nullptr);
/// Gives a list that `CodeSpillChunk` coded alone into `chunk` another place among its item's lists: a list coded
/// before the place is known. False when `chunk` is too short to be such a list.
bool SetSpillChunkPlace(std::span<char> chunk, uint32_t place);

/// Whether the bytes are of the compact form.
bool IsCompactSpill(const QByteArray& bytes);

/// The item's records of that acquisition, from the compact form or from the images (record_images.h). Nothing for a
/// damaged file.
std::optional<Records> DecodeSpill(const QByteArray& bytes, int groupCount, ItemRef item, int acquisition);
/// The same a block at a time, in their order: `take` has each block before the next is decoded, so that only one
/// list's columns and one block of its records are held at once. False for a damaged file, found once the blocks before
/// the damage are taken.
bool DecodeSpillInBlocks(const QByteArray& bytes, int groupCount, ItemRef item, int acquisition,
                         const std::function<void(std::span<const EVAcqRecord>)>& take);
/// The same for every slot.
std::optional<FrameRecords> DecodeSpillFrame(const QByteArray& bytes, int groupCount, int acquisition);

}  // namespace ev

#include "app/controls/language_catalogue.h"

#include <algorithm>
#include <array>

#include <QCryptographicHash>
#include <QFileInfo>
#include <QtEndian>

#include "common/io/safe_file.h"
#include "resources/built_catalogues.h"

namespace {

// The catalogue form: a 16-byte magic, then blocks of a tag byte, a big-endian 32-bit length and that many bytes.
constexpr std::array<uchar, 16> kMagic = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                          0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
constexpr int kBlockHeadBytes = 5;
enum BlockTag : uchar { kContexts = 0x2f, kHashes = 0x42, kMessages = 0x69, kDependencies = 0x96 };
/// A hash entry is a 32-bit hash and a 32-bit offset into the messages.
constexpr qint64 kHashEntryBytes = 8;
/// The fields of a message, each a tag byte; all but the end and the obsolete one carry a length and bytes.
enum MessageTag : uchar {
    kEnd = 1,
    kTranslation = 3,
    kObsolete = 5,
    kSourceText = 6,
    kContext = 7,
    kComment = 8,
};
constexpr qint64 kMaxCatalogueBytes = 64 << 20;

struct Block {
    const uchar* data = nullptr;
    qint64 size = 0;
};

quint32 Read32(const uchar* at) {
    return qFromBigEndian<quint32>(at);
}

/// As the translator walks a message from `at`, to its end field or the end of the table. A field of another kind is
/// refused, since what the translator does with it is not ours to know.
bool MessageHoldsTogether(const Block& messages, qint64 at) {
    while (at < messages.size) {
        const uchar tag = messages.data[at++];
        switch (tag) {
        case kEnd: return true;
        case kObsolete:
            if (messages.size - at < 4) {
                return false;
            }
            at += 4;
            break;
        case kTranslation:
        case kSourceText:
        case kContext:
        case kComment: {
            if (messages.size - at < 4) {
                return false;
            }
            const qint64 length = Read32(messages.data + at);
            at += 4;
            // A comment's first byte is looked at even when it is empty.
            const qint64 room = messages.size - at - (tag == kComment ? 1 : 0);
            if (length > room || (tag == kTranslation && length % 2 != 0)) {
                return false;
            }
            at += length;
            break;
        }
        default: return false;
        }
    }
    return true;
}

/// A table of 16-bit offsets after its 16-bit size, then the names as chains of length-prefixed texts, each ending
/// with a zero length.
bool ContextsHoldTogether(const Block& contexts) {
    if (contexts.size < 2) {
        return false;
    }
    const qint64 tableSize = qFromBigEndian<quint16>(contexts.data);
    const qint64 namesStart = 2 + 2 * tableSize;
    if (tableSize == 0 || namesStart > contexts.size) {
        return false;
    }
    for (qint64 slot = 0; slot < tableSize; ++slot) {
        const qint64 offset = qFromBigEndian<quint16>(contexts.data + 2 + 2 * slot);
        if (offset == 0) {
            continue;
        }
        for (qint64 at = namesStart + 2 * offset;;) {
            if (at >= contexts.size) {
                return false;
            }
            const qint64 length = contexts.data[at++];
            if (length == 0) {
                break;
            }
            if (length > contexts.size - at) {
                return false;
            }
            at += length;
        }
    }
    return true;
}

}  // namespace

bool CatalogueHoldsTogether(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 size = bytes.size();
    if (size < std::ssize(kMagic) || !std::equal(kMagic.begin(), kMagic.end(), data)) {
        return false;
    }
    // The blocks are found as the translator finds them: a later block of a tag takes the place of an earlier one.
    Block contexts;
    Block hashes;
    Block messages;
    for (qint64 at = std::ssize(kMagic); at < size - kBlockHeadBytes;) {
        const uchar tag = data[at];
        const qint64 length = Read32(data + at + 1);
        at += kBlockHeadBytes;
        if (tag == 0 || length == 0) {
            break;
        }
        if (length > size - at || tag == kDependencies) {
            return false;
        }
        const Block block{data + at, length};
        if (tag == kContexts) {
            contexts = block;
        } else if (tag == kHashes) {
            hashes = block;
        } else if (tag == kMessages) {
            messages = block;
        }
        at += length;
    }
    if (contexts.size > 0 && !ContextsHoldTogether(contexts)) {
        return false;
    }
    if (hashes.size % kHashEntryBytes != 0 || (hashes.size > 0 && !messages.data)) {
        return false;
    }
    for (qint64 entry = 0; entry < hashes.size; entry += kHashEntryBytes) {
        const qint64 offset = Read32(hashes.data + entry + 4);
        if (offset > messages.size || !MessageHoldsTogether(messages, offset)) {
            return false;
        }
    }
    return true;
}

std::optional<QByteArray> ReadCatalogue(const QString& path) {
    const QByteArray name = QFileInfo(path).fileName().toUtf8();
    const auto built =
        std::ranges::find_if(BuiltCatalogues(), [&](const BuiltCatalogue& each) { return name == each.fileName; });
    if (built == BuiltCatalogues().end() || built->bytes > kMaxCatalogueBytes) {
        return std::nullopt;
    }
    std::optional<QByteArray> bytes = ReadWholeFile(path, built->bytes);
    if (!bytes || bytes->size() != built->bytes ||
        QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex() != built->sha256 ||
        !CatalogueHoldsTogether(*bytes)) {
        return std::nullopt;
    }
    return bytes;
}

#include <QTranslator>
#include <QtEndian>

#include "app/controls/language_catalogue.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

struct Message {
    QByteArray context;
    QByteArray source;
    QByteArray comment;
};

/// The texts that the catalogue's messages name, so that the look-ups below find its entries and read them.
QList<Message> NamedTexts(const QByteArray& bytes) {
    QList<Message> messages;
    int at = 16;
    while (at + 5 <= bytes.size()) {
        const uchar tag = bytes[at];
        const qint64 length = qFromBigEndian<quint32>(bytes.constData() + at + 1);
        at += 5;
        if (length > bytes.size() - at) {
            break;
        }
        if (tag == 0x69) {
            Message message;
            for (qint64 field = at; field + 5 <= at + length;) {
                const uchar kind = bytes[int(field)];
                const qint64 size = qFromBigEndian<quint32>(bytes.constData() + field + 1);
                if (kind == 1 || size > at + length - field - 5) {
                    messages.append(message);
                    message = {};
                    field += 1;
                    continue;
                }
                const QByteArray text = bytes.mid(int(field + 5), int(size));
                (kind == 6 ? message.source : kind == 7 ? message.context : message.comment) = text;
                field += 5 + size;
            }
        }
        at += int(length);
    }
    return messages;
}

}  // namespace

// Checks a damaged catalogue as the program does before it installs one, and hands every one that passes to Qt's
// translator for look-ups: one that reads outside the catalogue is a fault of the check.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of its own, whose end the address sanitizer watches.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    if (!CatalogueHoldsTogether(bytes)) {
        return 0;
    }
    QTranslator translator;
    if (!translator.load(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size())) {
        return 0;
    }
    QList<Message> messages = NamedTexts(bytes);
    messages.append({"WindowChrome", "OSQ User Manual", ""});
    for (const Message& message : messages.mid(0, 200)) {
        for (const int count : {-1, 0, 1, 2}) {
            translator.translate(message.context.constData(), message.source.constData(), message.comment.constData(),
                                 count);
            translator.translate(message.context.constData(), message.source.constData(), nullptr, count);
        }
    }
    return 0;
}

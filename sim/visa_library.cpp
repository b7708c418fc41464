// The entry points of the VISA library, for the function generator of the bench. Sessions are numbers: the resource
// manager's and one for the instrument while it is open. Statuses below zero are errors.

#include <cstdarg>
#include <cstdio>

#include <QRegularExpression>

#include "platform/export.h"
#include "sim/bench.h"

namespace {

using ViStatus = int32_t;
using ViSession = uint32_t;

constexpr ViStatus kSuccess = 0;
constexpr ViStatus kNotFound = static_cast<ViStatus>(0xBFFF0011);
constexpr ViStatus kInvalidSession = static_cast<ViStatus>(0xBFFF000E);
constexpr ViStatus kNoAnswer = static_cast<ViStatus>(0xBFFF0015);

constexpr ViSession kResourceManager = 1;
constexpr ViSession kInstrument = 2;
constexpr char kResource[] = "USB0::0x0699::0x0346::SIMAFG01::INSTR";
constexpr int kDescriptorBytes = 256;
constexpr int kFormattedBytes = 4096;

std::mutex sessionsMutex;
bool managerOpen = false;
/// The generator behind the instrument session, while it is open.
std::shared_ptr<sim::Generator> openGenerator;

std::shared_ptr<sim::Generator> GeneratorOf(ViSession session) {
    const std::scoped_lock lock(sessionsMutex);
    return session == kInstrument ? openGenerator : nullptr;
}

/// A VISA expression: "?" stands for one character, "*" for any run of them.
bool Matches(const char* expression, const char* resource) {
    const QString pattern =
        QRegularExpression::escape(QString::fromLatin1(expression)).replace("\\?", ".").replace("\\*", ".*");
    return QRegularExpression("\\A" + pattern + "\\z", QRegularExpression::CaseInsensitiveOption)
        .match(QString::fromLatin1(resource))
        .hasMatch();
}

ViStatus Write(ViSession session, const QByteArray& text) {
    const std::shared_ptr<sim::Generator> generator = GeneratorOf(session);
    if (!generator) {
        return kInvalidSession;
    }
    generator->Execute(text);
    return kSuccess;
}

ViStatus Scan(ViSession session, const char* format, va_list values) {
    const std::shared_ptr<sim::Generator> generator = GeneratorOf(session);
    if (!generator) {
        return kInvalidSession;
    }
    const QByteArray answer = generator->TakeAnswer();
    if (answer.isEmpty()) {
        return kNoAnswer;
    }
    return std::vsscanf(answer.constData(), format, values) > 0 ? kSuccess : kNoAnswer;
}

QByteArray Formatted(const char* format, va_list values) {
    char text[kFormattedBytes];
    const int length = std::vsnprintf(text, sizeof text, format, values);
    return QByteArray(text, std::clamp(length, 0, kFormattedBytes - 1));
}

}  // namespace

extern "C" {

OSQ_EXPORT ViStatus viOpenDefaultRM(ViSession* session) {
    if (!session) {
        return kInvalidSession;
    }
    const std::scoped_lock lock(sessionsMutex);
    if (!std::exchange(managerOpen, true)) {
        sim::SharedBench().Open();
    }
    *session = kResourceManager;
    return kSuccess;
}

OSQ_EXPORT ViStatus viFindRsrc(ViSession session, const char* expression, uint32_t* list, uint32_t* count,
                               char* descriptor) {
    if (session != kResourceManager || !expression) {
        return kInvalidSession;
    }
    const bool found = sim::SharedBench().FindGenerator() && Matches(expression, kResource);
    if (list) {
        *list = 0;
    }
    if (count) {
        *count = found ? 1 : 0;
    }
    if (found && descriptor) {
        qstrncpy(descriptor, kResource, kDescriptorBytes);
    }
    return found ? kSuccess : kNotFound;
}

OSQ_EXPORT ViStatus viOpen(ViSession session, const char* resource, uint32_t /*mode*/, uint32_t /*timeoutMs*/,
                           ViSession* instrument) {
    if (session != kResourceManager || !resource || !instrument) {
        return kInvalidSession;
    }
    std::shared_ptr<sim::Generator> generator = sim::SharedBench().FindGenerator();
    if (!generator || QByteArray(resource).compare(kResource, Qt::CaseInsensitive) != 0) {
        return kNotFound;
    }
    const std::scoped_lock lock(sessionsMutex);
    openGenerator = std::move(generator);
    *instrument = kInstrument;
    return kSuccess;
}

OSQ_EXPORT ViStatus viClose(ViSession session) {
    const std::scoped_lock lock(sessionsMutex);
    if (session == kInstrument && openGenerator) {
        openGenerator.reset();
        return kSuccess;
    }
    if (session == kResourceManager && std::exchange(managerOpen, false)) {
        openGenerator.reset();
        sim::SharedBench().Close();
        return kSuccess;
    }
    return kInvalidSession;
}

OSQ_EXPORT ViStatus viSetAttribute(ViSession session, uint32_t /*attribute*/, uint64_t /*value*/) {
    return session == kResourceManager || GeneratorOf(session) ? kSuccess : kInvalidSession;
}

OSQ_EXPORT ViStatus viWrite(ViSession session, const unsigned char* bytes, uint32_t size, uint32_t* written) {
    if (!bytes) {
        return kInvalidSession;
    }
    const ViStatus status = Write(session, QByteArray(reinterpret_cast<const char*>(bytes), static_cast<int>(size)));
    if (written) {
        *written = status == kSuccess ? size : 0;
    }
    return status;
}

OSQ_EXPORT ViStatus viRead(ViSession session, unsigned char* bytes, uint32_t size, uint32_t* received) {
    const std::shared_ptr<sim::Generator> generator = GeneratorOf(session);
    if (!generator || !bytes) {
        return kInvalidSession;
    }
    const QByteArray answer = generator->TakeAnswer().left(static_cast<int>(size));
    std::copy(answer.cbegin(), answer.cend(), bytes);
    if (received) {
        *received = static_cast<uint32_t>(answer.size());
    }
    return answer.isEmpty() ? kNoAnswer : kSuccess;
}

OSQ_EXPORT ViStatus viPrintf(ViSession session, const char* format, ...) {
    if (!format) {
        return kInvalidSession;
    }
    va_list values;
    va_start(values, format);
    const QByteArray text = Formatted(format, values);
    va_end(values);
    return Write(session, text);
}

OSQ_EXPORT ViStatus viScanf(ViSession session, const char* format, ...) {
    if (!format) {
        return kInvalidSession;
    }
    va_list values;
    va_start(values, format);
    const ViStatus status = Scan(session, format, values);
    va_end(values);
    return status;
}

/// Writes the first format as it stands, as the generator's queries take no arguments, then reads into the arguments
/// with the second.
OSQ_EXPORT ViStatus viQueryf(ViSession session, const char* writeFormat, const char* readFormat, ...) {
    if (!writeFormat || !readFormat) {
        return kInvalidSession;
    }
    const ViStatus written = Write(session, writeFormat);
    if (written != kSuccess) {
        return written;
    }
    va_list values;
    va_start(values, readFormat);
    const ViStatus status = Scan(session, readFormat, values);
    va_end(values);
    return status;
}

OSQ_EXPORT ViStatus viFlush(ViSession session, uint16_t /*mask*/) {
    return GeneratorOf(session) ? kSuccess : kInvalidSession;
}

OSQ_EXPORT ViStatus viSetBuf(ViSession session, uint16_t /*mask*/, uint32_t /*size*/) {
    return GeneratorOf(session) ? kSuccess : kInvalidSession;
}

}  // extern "C"

#include "common/trigger/trig_types.h"

#include <algorithm>

#include <QCoreApplication>

namespace {

constexpr std::array<const char*, kPlainTrigTypeCount> kPlainTypeNames = {
    "Edge",    "Video",      "Width",      "Runt",      "Pattern", "State",
    "Timeout", "Transition", "Setup/Hold", "B-Trigger", "B-Event", "Window",
};

}  // namespace

const ProtocolTrigger* FindProtocolTrigger(qint32 code) {
    const auto row = std::ranges::find(kProtocolTriggers, TrigTypeOf(code), &ProtocolTrigger::code);
    return row == kProtocolTriggers.end() ? nullptr : &*row;
}

QString TrigTypeName(quint32 code) {
    if (code < kPlainTypeNames.size())
        return QString::fromLatin1(kPlainTypeNames[code]);
    const ProtocolTrigger* protocol = code <= kTrigTypeMask ? FindProtocolTrigger(qint32(code)) : nullptr;
    return protocol ? QString::fromLatin1(protocol->name) : QString();
}

QString TrigSourceName(quint32 source, bool withPrefix) {
    if (source & kTrigSourceExternal)
        return QCoreApplication::translate("TrigSource", "EXT.");
    return withPrefix ? QStringLiteral("CH %1").arg(source + 1) : QString::number(source + 1);
}

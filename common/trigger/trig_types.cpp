#include "common/trigger/trig_types.h"

#include <algorithm>

#include <QCoreApplication>

namespace {

constexpr std::array<const char*, kPlainTrigTypeCount> kPlainTypeNames = {
    QT_TRANSLATE_NOOP("TrigType", "Edge"),       QT_TRANSLATE_NOOP("TrigType", "Video"),
    QT_TRANSLATE_NOOP("TrigType", "Width"),      QT_TRANSLATE_NOOP("TrigType", "Runt"),
    QT_TRANSLATE_NOOP("TrigType", "Pattern"),    QT_TRANSLATE_NOOP("TrigType", "State"),
    QT_TRANSLATE_NOOP("TrigType", "Timeout"),    QT_TRANSLATE_NOOP("TrigType", "Transition"),
    QT_TRANSLATE_NOOP("TrigType", "Setup/Hold"), QT_TRANSLATE_NOOP("TrigType", "B-Trigger"),
    QT_TRANSLATE_NOOP("TrigType", "B-Event"),    QT_TRANSLATE_NOOP("TrigType", "Window"),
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

QString TrigTypeText(quint32 code) {
    if (code < kPlainTypeNames.size())
        return QCoreApplication::translate("TrigType", kPlainTypeNames[code]);
    return TrigTypeName(code);
}

QString TrigSourceName(quint32 source, bool withPrefix) {
    if (source & kTrigSourceExternal)
        return QCoreApplication::translate("TrigSource", "EXT.");
    return withPrefix ? QStringLiteral("CH %1").arg(source + 1) : QString::number(source + 1);
}

#include "common/powerseq/ps_cells.h"

#include <QtEndian>

namespace {

constexpr int kRuleValueOffset = sizeof(qint32);
constexpr int kRuleBytes = kRuleValueOffset + sizeof(double);

}  // namespace

QVariant PsRule::ToCell() const {
    QByteArray bytes(kRuleBytes, '\0');
    qToLittleEndian(static_cast<qint32>(code), bytes.data());
    qToLittleEndian(value, bytes.data() + kRuleValueOffset);
    return bytes;
}

PsRule PsRule::FromCell(const QVariant& cell) {
    const QByteArray bytes = cell.toByteArray();
    if (bytes.size() < kRuleBytes) {
        return {};
    }
    return {static_cast<PsRuleCode>(qFromLittleEndian<qint32>(bytes.constData())),
            qFromLittleEndian<double>(bytes.constData() + kRuleValueOffset)};
}

QString PsDecodeText(const QString& text) {
    const QString decoded = QString::fromUtf8(text.toLatin1());
    return QString::fromLatin1(decoded.toUtf8()) == text ? decoded : text;
}

#include "app/validation/results/instance_table_model.h"

#include <cmath>

#include <QColor>
#include <QCoreApplication>

#include "common/text/value_format.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(OvEVDetailDialog)
};

/// EVAcqMark::markKind of a value that is a frequency.
constexpr int kFrequencyKind = 2;
constexpr double kPsPerSecond = 1e12;
constexpr int kDecimals = 3;
constexpr int kVoltageStepUv = 1000;
constexpr QChar kDelta(0x0394);
constexpr QChar kMicroSign(0x03BC);
constexpr QRgb kPassGround = qRgb(0, 225, 0);

QString TimeText(double ps) {
    return FormatTime(ps, kDecimals, false);
}

QString VoltageText(double uv) {
    return FormatVoltage(uv, kVoltageStepUv, true);
}

QString PairText(const QString& first, const QString& second) {
    return '(' + first + ", " + second + ')';
}

/// The flag comes from files as a byte, which may hold anything.
std::optional<bool> Passed(const EVAcqMark& record) {
    const auto byte = *reinterpret_cast<const unsigned char*>(&record.pass);
    return byte <= 1 ? std::optional(byte == 1) : std::nullopt;
}

}  // namespace

void InstanceTableModel::SetRecords(const QList<EVAcqMark>& records, qint64 sampleRate) {
    beginResetModel();
    m_records = records;
    m_samplePeriodPs = sampleRate > 0 ? std::trunc(kPsPerSecond / static_cast<double>(sampleRate)) : 0;
    m_excluded.clear();
    endResetModel();
}

void InstanceTableModel::SetExcludedRows(const QSet<int>& rows) {
    m_excluded = rows;
    if (!m_records.isEmpty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, kResult));
    }
}

bool InstanceTableModel::IsFrequency() const {
    return !m_records.isEmpty() && m_records.first().markKind == kFrequencyKind;
}

double InstanceTableModel::DurationPs(const EVAcqMark& record) const {
    return m_samplePeriodPs * record.endSample - m_samplePeriodPs * record.startSample;
}

QString InstanceTableModel::Text(const EVAcqMark& record, int column) const {
    const double duration = DurationPs(record);
    switch (column) {
    case kTimes:
        return PairText(TimeText(m_samplePeriodPs * record.startSample), TimeText(m_samplePeriodPs * record.endSample));
    case kDuration:
        return IsFrequency() && duration > 0 ? FormatFrequency(kPsPerSecond / duration, kDecimals, 1)
                                             : TimeText(duration);
    case kLevels: return PairText(VoltageText(record.startLevel), VoltageText(record.endLevel));
    case kSwing: return VoltageText(record.endLevel - record.startLevel);
    default: return !Passed(record) ? "---" : *Passed(record) ? "Pass" : "Fail";
    }
}

QString InstanceTableModel::DurationTip(const EVAcqMark& record) const {
    const QString exact = QString::number(DurationPs(record), 'f', kDecimals);
    return IsFrequency() ? Texts::tr("Period: %1 (%2 ps)").arg(TimeText(DurationPs(record)), exact) : exact + " ps";
}

QVariant InstanceTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const EVAcqMark& record = m_records[index.row()];
    const bool excluded = m_excluded.contains(index.row());
    const bool verdict = index.column() == kResult;
    switch (role) {
    case Qt::DisplayRole: return Text(record, index.column());
    case Qt::ToolTipRole: return index.column() == kDuration ? DurationTip(record) : QVariant();
    case Qt::FontRole: {
        QFont font = m_font;
        font.setStrikeOut(excluded);
        return font;
    }
    case Qt::ForegroundRole:
        return QColor(verdict ? (Passed(record) == false ? Qt::white : Qt::black) : excluded ? Qt::red : Qt::black);
    case Qt::BackgroundRole:
        if (!verdict) {
            return {};
        }
        return !Passed(record) ? QColor(Qt::white) : *Passed(record) ? QColor(kPassGround) : QColor(Qt::red);
    default: return {};
    }
}

QVariant InstanceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const QString duration = IsFrequency() ? Texts::tr("Frequency") : kDelta + QStringLiteral("Time");
    return QStringList{"Time", duration, "Volt", kDelta + QStringLiteral("Volt"), "Result"}.value(section);
}

QByteArray InstanceTableModel::ToCsv() const {
    QStringList fields;
    for (int column = 0; column < kColumnCount; ++column) {
        fields.append(headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    }
    QString csv = fields.join(',') + '\n';
    for (int row = 0; row < m_records.size(); ++row) {
        if (!m_excluded.contains(row)) {
            for (int column = 0; column < kColumnCount; ++column) {
                fields[column] = '"' + Text(m_records[row], column).replace('"', "\"\"").replace(kMicroSign, 'u') + '"';
            }
            csv += fields.join(',') + '\n';
        }
    }
    return csv.toUtf8();
}

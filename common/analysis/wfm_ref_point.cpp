#include "common/analysis/wfm_ref_point.h"

#include <QDataStream>

namespace {

constexpr qint64 kPointBytes = 48;

template <typename Point, typename Visit>
void VisitFields(Point& point, Visit visit) {
    qint16 padding = 0;
    visit(point.channel1, point.channel2, point.position1, point.position2, point.levelUv1, point.levelUv2, point.style,
          point.shown, point.kind, padding);
}

}  // namespace

QByteArray EncodeRefPoints(const QList<WfmRefPoint>& points) {
    QByteArray block;
    QDataStream stream(&block, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << static_cast<qint32>(points.size());
    for (const WfmRefPoint& point : points) {
        VisitFields(point, [&](const auto&... fields) { (stream << ... << fields); });
    }
    return block;
}

QList<WfmRefPoint> DecodeRefPoints(const QByteArray& block) {
    QDataStream stream(block);
    stream.setVersion(QDataStream::Qt_5_15);
    qint32 count = 0;
    stream >> count;
    if (count > stream.device()->bytesAvailable() / kPointBytes) {
        return {};
    }
    QList<WfmRefPoint> points;
    for (int i = 0; i < count; ++i) {
        WfmRefPoint point;
        VisitFields(point, [&](auto&... fields) { (stream >> ... >> fields); });
        points.append(point);
    }
    return points;
}

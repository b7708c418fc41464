#include "common/panel/panel_item_forms.h"

#include <algorithm>
#include <cstring>

#include "common/io/bounded_reader.h"

namespace {

/// The type that the stream has an operator for.
template <typename T>
using WireType = std::conditional_t<std::is_enum_v<T>, qint32, std::conditional_t<std::is_same_v<T, long>, qint64, T>>;

class ItemWriter {
public:
    explicit ItemWriter(QByteArray* bytes) : m_stream(bytes, QIODevice::WriteOnly) {
        m_stream.setVersion(kStreamVersion);
    }

    template <typename... Members>
    void operator()(const Members&... members) {
        (m_stream << ... << static_cast<WireType<Members>>(members));
    }

private:
    QDataStream m_stream;
};

class ItemReader {
public:
    explicit ItemReader(const QByteArray& bytes) : m_reader(bytes) {}

    template <typename... Members>
    void operator()(Members&... members) {
        (Read(members), ...);
    }

private:
    void Read(QString& member) { member = m_reader.ReadString(); }

    template <typename T>
    void Read(T& member) {
        const auto value = m_reader.Read<WireType<T>>();
        if (m_reader.Ok()) {
            member = static_cast<T>(value);
        }
    }

    BoundedReader m_reader;
};

void TransferMeasure(auto& m, auto&& transfer, int form) {
    transfer(m.name, m.rangeOn, m.rangeStart, m.rangeEnd, m.refPosOn, m.refPos, m.source1, m.type, m.useSource2,
             m.source2);
    transfer(m.level1[kHighLevel], m.level1[kLowLevel], m.level2[kHighLevel], m.level2[kLowLevel]);
    transfer(m.levelUnit1[kHighLevel], m.levelUnit1[kLowLevel], m.levelUnit2[kHighLevel], m.levelUnit2[kLowLevel]);
    transfer(m.edge1, m.edge2, m.edgePassCount, m.edgeDirection);
    if (form >= 1) {
        transfer(m.entireWaveform);
    }
    if (form >= 3) {
        transfer(m.slewLevelUnit, m.slewTimeUnit);
        // Older writers of this form end here.
        transfer(m.level1[kMiddleLevel], m.level2[kMiddleLevel], m.levelUnit1[kMiddleLevel],
                 m.levelUnit2[kMiddleLevel]);
    }
}

void TransferMath(auto& m, auto&& transfer) {
    transfer(m.name, m.source1, m.source2, m.mathType, m.spare1, m.voltDiv, m.offset, m.spare2, m.spare3, m.enabled);
}

void TransferFft(auto& f, auto&& transfer) {
    transfer(f.name, f.source, f.window, f.scale, f.spare1, f.spare2, f.startFreq, f.endFreq, f.spare3, f.centerFreq,
             f.enabled, f.peakOn, f.peakCount, f.peakUnit, f.freqPerDiv);
    for (int scale = 0; scale < kFftScaleCount; ++scale) {
        transfer(f.refLevel[scale], f.scalePerDiv[scale]);
    }
}

}  // namespace

QByteArray SaveMeasureItem(const _OneMeasureSettings& item) {
    QByteArray bytes;
    TransferMeasure(item, ItemWriter(&bytes), kMeasureItemForm);
    return bytes;
}

_OneMeasureSettings LoadMeasureItem(const QByteArray& bytes, int form) {
    _OneMeasureSettings item;
    TransferMeasure(item, ItemReader(bytes), form);
    return item;
}

QByteArray SaveMathItem(const _OneMathSettings& item) {
    QByteArray bytes;
    TransferMath(item, ItemWriter(&bytes));
    return bytes;
}

_OneMathSettings LoadMathItem(const QByteArray& bytes) {
    _OneMathSettings item;
    TransferMath(item, ItemReader(bytes));
    return item;
}

QByteArray SaveFftItem(const _OneFFTSettings& item) {
    QByteArray bytes;
    TransferFft(item, ItemWriter(&bytes));
    return bytes;
}

_OneFFTSettings LoadFftItem(const QByteArray& bytes) {
    _OneFFTSettings item;
    TransferFft(item, ItemReader(bytes));
    return item;
}

LA_CH_SETTING LoadLaLane(const QByteArray& bytes) {
    LA_CH_SETTING lane;
    std::memcpy(static_cast<void*>(&lane), bytes.constData(), std::min<size_t>(bytes.size(), sizeof lane));
    lane.name.back() = '\0';
    lane.bitCount = std::min<quint8>(lane.bitCount, LA_CH_SETTING::kMaxBits);
    return lane;
}

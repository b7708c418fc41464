#include "display/render/handler_lanes.h"

#include "analysis/decode/la_decode_handler.h"

namespace {

QColor FromBgr(uint32_t word) {
    return {qBlue(word), qGreen(word), qRed(word)};
}

class HandlerLane final : public DecodedLane {
public:
    explicit HandlerLane(const LaDecodeHandler& handler) : m_handler(handler) {}

    bool IsBusy() const override { return m_handler.IsDecodeProcessing(); }
    bool IsSelfDrawn() const override { return m_handler.IsDecodeNeedDraw(); }
    int64_t WaveFirstPs() const override { return m_handler.GetWaveFirstTS(); }
    int64_t WaveLastPs() const override { return m_handler.GetWaveLastTS(); }

    std::optional<ItemRange> ItemsBetween(int64_t fromPs, int64_t toPs) const override {
        ItemRange items{};
        if (!m_handler.GetDecodeCvtRange(std::max<int64_t>(fromPs, 0), std::max<int64_t>(toPs, 0), &items.first,
                                         &items.end) ||
            !m_handler.PreCheckDecodeData()) {
            return std::nullopt;
        }
        return items;
    }

    Group GroupAt(uint32_t item) const override {
        if (item >= static_cast<uint32_t>(m_handler.GetDecodeInfoCnt())) {
            return {};
        }
        const DECODE_PROCESS_DATA& info = m_handler.GetDecodeInfo()[item];
        return {info.groupSize, info.idle};
    }

    int64_t TimeOf(uint32_t item) const override { return m_handler.GetTimestamp(item); }

    Label LabelOf(uint32_t item) const override {
        LA_DECODE_DATA data;
        m_handler.GetDecodeData(item, data);
        return {data.text, FromBgr(data.textColour), FromBgr(data.backColour)};
    }

    QString ShortTextOf(uint32_t item) const override { return m_handler.GetDecodeData_Reduced(item); }

private:
    const LaDecodeHandler& m_handler;
};

}  // namespace

DecodedLanes LanesOf(const QList<LaDecodeHandler*>& handlers, const QList<_BUS_DECODE_CFG>& buses) {
    DecodedLanes lanes;
    int missing = buses.size() - handlers.size();
    for (const LaDecodeHandler* handler : handlers) {
        for (; missing > 0 && handler && buses[int(lanes.size())].ReportName() != handler->GetDecodeRptName();
             --missing) {
            lanes.push_back(nullptr);
        }
        lanes.push_back(handler ? std::make_unique<HandlerLane>(*handler) : nullptr);
    }
    return lanes;
}

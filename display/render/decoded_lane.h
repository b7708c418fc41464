#pragma once

#include <cstdint>
#include <optional>

#include <QColor>
#include <QString>

/// What the renderer asks of one bus decoder. Times are in ps from the first sample of the record. Items that share a
/// time form a group, which lasts until the next one.
class DecodedLane {
public:
    struct ItemRange {
        uint32_t first;
        uint32_t end;
    };
    struct Group {
        uint32_t size = 0;  ///< 0 past the last item
        bool idle = false;  ///< a gap between packets
    };
    struct Label {
        QString text;
        QColor textColor;
        QColor fillColor;
    };

    virtual ~DecodedLane() = default;

    virtual bool IsBusy() const = 0;
    /// The decoder draws by itself, so its lane stays empty.
    virtual bool IsSelfDrawn() const = 0;
    virtual int64_t WaveFirstPs() const = 0;
    virtual int64_t WaveLastPs() const = 0;

    /// The items that cover a span of time; nothing when the decoder has no usable result.
    virtual std::optional<ItemRange> ItemsBetween(int64_t fromPs, int64_t toPs) const = 0;
    virtual Group GroupAt(uint32_t item) const = 0;
    /// 0 past the last item.
    virtual int64_t TimeOf(uint32_t item) const = 0;
    virtual Label LabelOf(uint32_t item) const = 0;
    virtual QString ShortTextOf(uint32_t item) const = 0;
};

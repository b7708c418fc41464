#include "common/validation/ev_settings.h"

#include "common/io/bounded_reader.h"
#include "common/io/tagged_records.h"

namespace {

constexpr qint32 kChannelItemTag = 2000;

// Both lists are in the order of the stored form, which has the channel items between them.
std::array<TaggedField, 13> ScalarFields(EV_SETTINGS& settings) {
    EvCommonSettings& common = settings.common;
    return {{
        {100, settings.protocolId},
        {101, settings.lineCount},
        {102, common.clockCount},
        {104, common.sampleRate},
        {103, common.autoCaptureLength},
        {105, common.clockPeriod},
        {106, common.autoClockCount},
        {107, common.auxValueA},
        {108, common.vScaleMaxDivs},
        {109, common.vScaleMinDivs},
        {110, common.auxValueB},
        {111, common.verticalPosition},
        {112, common.triggerPosition},
    }};
}

std::array<TaggedField, 3> AreaFields(EV_SETTINGS& settings) {
    return {{
        {3000, settings.generalArea, TagLength::AtMost},
        {4000, settings.limitArea, TagLength::AtMost},
        {5000, settings.triggerArea, TagLength::AtMost},
    }};
}

std::optional<TaggedField> FindField(EV_SETTINGS& settings, qint32 tag) {
    const auto scalars = ScalarFields(settings);
    const auto areas = AreaFields(settings);
    const TaggedField* field = FindTaggedField(scalars, tag);
    if (field == nullptr) {
        field = FindTaggedField(areas, tag);
    }
    return field != nullptr ? std::optional(*field) : std::nullopt;
}

}  // namespace

QByteArray EvPatternEntry::Save() const {
    QByteArray form;
    QDataStream stream(&form, QIODevice::WriteOnly);
    stream << sourceIndex << auxFlag << qint64{level} << levelPercent << static_cast<quint8>(probeType) << probeFactor;
    return form;
}

void EvPatternEntry::Load(const QByteArray& form) {
    BoundedReader reader(form);
    sourceIndex = reader.Read<int16_t>();
    auxFlag = reader.Read<uint8_t>();
    level = reader.Read<int64_t>();
    levelPercent = reader.Read<uint8_t>();
    probeType = static_cast<EvProbeType>(reader.Read<uint8_t>());
    probeFactor = reader.Read<uint8_t>();
}

QByteArray EV_SETTINGS::Save() const {
    EV_SETTINGS source = *this;
    QByteArray form;
    for (const TaggedField& field : ScalarFields(source)) {
        field.AppendTo(form);
    }
    for (const EvPatternEntry& item : channelItems) {
        AppendTaggedRecord(form, kChannelItemTag, item.Save());
    }
    for (const TaggedField& field : AreaFields(source)) {
        field.AppendTo(form);
    }
    return form;
}

bool EV_SETTINGS::Load(const QByteArray& form) {
    const auto records = SplitTaggedRecords(form);
    if (!records || records->empty() || !FindField(*this, records->front().tag) || !Assign(*records)) {
        return false;
    }
    isDefault = 0;
    return true;
}

bool EV_SETTINGS::Assign(std::span<const TaggedRecord> records) {
    EV_SETTINGS loaded = *this;
    size_t itemCount = 0;
    for (const TaggedRecord& record : records) {
        if (record.tag == kChannelItemTag && itemCount < channelItems.size()) {
            loaded.channelItems[itemCount++].Load(record.value);
        } else if (const auto field = FindField(loaded, record.tag); field && !field->Assign(record.value)) {
            return false;
        }
    }
    if (itemCount < channelItems.size()) {
        return false;
    }
    *this = loaded;
    return true;
}

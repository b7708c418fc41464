// The tagged form of CtrlPanelParam.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "common/io/bounded_reader.h"
#include "common/io/tagged_records.h"
#include "common/panel/ctrl_panel_param.h"
#include "common/panel/panel_item_forms.h"

namespace {

constexpr qint32 kFirstTag = 1000;
constexpr qint32 kLastTag = 1081;
/// Older files hold the mode flags and the automation mode in this one record.
constexpr qint32 kCombinedFlagsTag = 1022;
/// Stands in the cursor group's place until a stream supplies it; streams without it know only one group.
constexpr quint8 kNoCursorGroup = 0xFF;

/// The records that occur once for each element of a list, still encoded.
struct RepeatedRecords {
    QList<QByteArray> labels;
    QList<QByteArray> lanes;
    QList<QByteArray> measurements;
    QList<QByteArray> maths;
    QList<QByteArray> spectra;
};

/// Lists the records in their stored order, for writing and for reading.
template <typename Form>
void ListRecords(CtrlPanelParam& p, RepeatedRecords& repeated, Form& form) {
    constexpr TagLength kAtMost = TagLength::AtMost;
    form.Field({1001, p.channelCount});
    form.Field({1002, p.unitCount});
    form.Field({1059, p.memoryDepth});
    form.DeviceTable(1003, p.adcModeTable);
    form.DeviceTable(1004, p.timeDivTable);
    form.DeviceTable(1005, p.recordLengthTable);
    form.DeviceTable(1006, p.voltDivTable);
    form.DeviceTable(1007, p.offsetMaxTable);
    form.DeviceTable(1008, p.offsetMinTable);
    form.DeviceTable(1009, p.offsetTable3);
    form.DeviceTable(1010, p.sampleRateTable);
    form.DeviceTable(1011, p.laRateTable);
    form.DeviceTable(1012, QList<qint64>{p.maxLaRate});
    form.Field({1013, p.stopWindowStart});
    form.Field({1014, p.stopWindowEnd});
    form.Field({1015, p.displayWordA});
    form.Field({1016, p.displayWordB});
    form.Field({1017, p.displayWordC});
    form.Field({1018, p.currentChannel});
    form.Field({1078, p.zoomViewMode});
    form.Field({1019, p.horizontalMode});
    form.Field({1020, p.horizontalWord});
    form.Field({1021, p.runState});
    form.Field({1076, p.flags});
    form.Field({1077, p.apiModeSelector});
    form.Field({1023, p.sampleRate});
    form.Field({1024, p.timeDiv});
    form.Field({1025, p.recordLength});
    form.Field({1026, p.horzPosition});
    form.Flag(1027, p.laTrigSource);
    form.Field({1028, p.trigType});
    form.List(1029, p.trigTypeList);
    form.Field({1031, p.trigSweep});
    form.Field({1032, p.trigHoldoff});
    form.Field({1033, p.trigCoupling});
    form.Field({1073, p.acqMode});
    form.Field({1074, p.averageCount});
    form.Field({1075, p.hiResBits});
    form.Field({1034, p.adcBits});
    form.Repeated(1062, repeated.labels, /*countsAsContent=*/true);
    form.Field({1035, p.voltDiv, kAtMost});
    form.Field({1036, p.vertOffset, kAtMost});
    form.Field({1037, p.channelWord, kAtMost});
    form.Field({1038, p.probeCode, kAtMost});
    form.Field({1039, p.probeRatio, kAtMost});
    form.Field({1040, p.channelVisible, kAtMost});
    form.Field({1041, p.cursorMode, kAtMost});
    form.Field({1060, p.cursorOptA, kAtMost});
    form.Field({1061, p.cursorOptB, kAtMost});
    form.Field({1042, p.ampCursor1, kAtMost});
    form.Field({1043, p.ampCursor2, kAtMost});
    form.Field({1044, p.timeCursor1, kAtMost});
    form.Field({1045, p.timeCursor2, kAtMost});
    form.Field({1079, p.cursorLayout});
    form.Field({1080, p.cursorSource, kAtMost});
    form.Field({1046, p.hurWord});
    form.Field({1047, p.reservedWords, kAtMost});
    form.Field({1048, p.laRate});
    form.Field({1049, p.laZone});
    form.Flag(1050, p.laOn);
    form.Flag(1063, p.laPodOption);
    form.Field({1051, p.laRowHeight});
    form.Field({1052, p.laBlockPos});
    form.Field({1053, p.laThreshold, kAtMost});
    form.Repeated(1054, repeated.lanes);
    form.Field({1055, p.decodeZone});
    form.Field({1056, p.decodeRowHeight});
    form.Field({1057, p.decodeBlockPos});
    form.List(1058, p.decodeList);
    form.Flag(1064, p.measSettings.spareFlag);
    form.Field({1065, p.measSettings.spare1});
    form.Field({1066, p.measSettings.spare2});
    form.Field({1072, p.measFormVersion});
    form.Field({1070, p.mathFormVersion});
    form.Field({1071, p.fftFormVersion});
    form.Repeated(1067, repeated.measurements);
    form.Repeated(1068, repeated.maths);
    form.Repeated(1069, repeated.spectra);
}

template <typename T>
QByteArray MemoryImage(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

struct FormWriter {
    void Field(const TaggedField& field) { field.AppendTo(bytes); }
    void Flag(qint32 tag, bool& flag) { Field({tag, flag}); }

    template <typename T>
    void List(qint32 tag, const QList<T>& list) {
        QByteArray value;
        for (const T& element : list) {
            value += MemoryImage(element);
        }
        AppendTaggedRecord(bytes, tag, value);
    }

    template <typename T>
    void DeviceTable(qint32 tag, const QList<T>& table) {
        List(tag, table);
    }

    void Repeated(qint32 tag, const QList<QByteArray>& values, bool /*countsAsContent*/ = false) {
        for (const QByteArray& value : values) {
            AppendTaggedRecord(bytes, tag, value);
        }
    }

    QByteArray bytes;
};

enum class Outcome {
    Taken,
    Passed,  ///< Says nothing about whether the stream is a valid one.
    Refused,
};

/// Offers one record to every entry of the list; the one with its tag takes it.
struct RecordReader {
    void Field(const TaggedField& field) {
        if (field.tag == record.tag) {
            outcome = field.Assign(record.value) ? Outcome::Taken : Outcome::Refused;
        }
    }

    void Flag(qint32 tag, bool& flag) {
        quint8 byte = flag;
        Field({tag, byte});
        flag = byte != 0;
    }

    template <typename T>
    void List(qint32 tag, QList<T>& list) {
        if (tag != record.tag) {
            return;
        }
        list.clear();
        constexpr int kSize = sizeof(T);
        outcome = record.value.size() % kSize == 0 ? Outcome::Taken : Outcome::Refused;
        for (int at = 0; outcome == Outcome::Taken && at < record.value.size(); at += kSize) {
            T element;
            std::memcpy(&element, record.value.constData() + at, kSize);
            list.append(element);
        }
    }

    /// A loaded record keeps the tables of the units that are open now.
    template <typename T>
    void DeviceTable(qint32 /*tag*/, const QList<T>& /*table*/) {}

    void Repeated(qint32 tag, QList<QByteArray>& values, bool countsAsContent = false) {
        if (tag == record.tag) {
            values.append(record.value);
            outcome = countsAsContent ? Outcome::Taken : Outcome::Passed;
        }
    }

    const TaggedRecord& record;
    Outcome outcome = Outcome::Passed;
};

Outcome ReadRecord(const TaggedRecord& record, CtrlPanelParam& p, RepeatedRecords& repeated) {
    RecordReader reader{record};
    if (record.tag == kCombinedFlagsTag) {
        struct {
            quint32 flags;
            ApiMode mode;
        } combined{p.flags, p.apiModeSelector};
        reader.Field({kCombinedFlagsTag, combined});
        p.flags = combined.flags;
        p.apiModeSelector = combined.mode;
    } else {
        ListRecords(p, repeated, reader);
    }
    return reader.outcome;
}

/// Gathers the tags of the list.
struct TagLister {
    void Field(const TaggedField& field) { tags.insert(field.tag); }
    void Flag(qint32 tag, bool& /*flag*/) { tags.insert(tag); }
    template <typename T>
    void List(qint32 tag, const QList<T>& /*list*/) {
        tags.insert(tag);
    }
    template <typename T>
    void DeviceTable(qint32 tag, const QList<T>& /*table*/) {
        tags.insert(tag);
    }
    void Repeated(qint32 tag, const QList<QByteArray>& /*values*/, bool /*countsAsContent*/ = false) {
        tags.insert(tag);
    }

    std::set<qint32> tags{kCombinedFlagsTag};
};

/// Of the panel's range, but listed for no setting.
bool IsTakenByNone(qint32 tag) {
    static const std::set<qint32> kListed = [] {
        CtrlPanelParam probe;
        RepeatedRecords repeated;
        TagLister lister;
        ListRecords(probe, repeated, lister);
        return lister.tags;
    }();
    return !kListed.contains(tag);
}

bool ReadRecords(const QByteArray& bytes, CtrlPanelParam& p, RepeatedRecords& repeated,
                 std::vector<UnreadBytes>& unread) {
    BoundedReader stream(bytes);
    bool valid = false;
    while (!stream.AtEnd()) {
        const qint64 offset = bytes.size() - stream.BytesLeft();
        TaggedRecord record{stream.Read<qint32>()};
        // Where the tags end, the records end: what follows is not read, and is named as such.
        if (stream.Ok() && (record.tag < kFirstTag || record.tag > kLastTag)) {
            unread.push_back({offset, bytes.size() - offset});
            break;
        }
        record.value = stream.ReadBytes(stream.ReadCount(1));
        if (stream.Ok() && IsTakenByNone(record.tag)) {
            unread.push_back({offset, bytes.size() - stream.BytesLeft() - offset});
        }
        const Outcome outcome = stream.Ok() ? ReadRecord(record, p, repeated) : Outcome::Refused;
        valid = outcome == Outcome::Taken || (valid && outcome == Outcome::Passed);
        if (!valid) {
            break;
        }
    }
    return valid;
}

template <typename Item, typename Range, typename Convert>
QList<Item> Converted(const Range& range, Convert convert) {
    QList<Item> items;
    for (const auto& element : range) {
        items.append(convert(element));
    }
    return items;
}

void AdoptRepeated(const RepeatedRecords& repeated, CtrlPanelParam& p) {
    p.laChannelList = Converted<LA_CH_SETTING>(repeated.lanes, LoadLaLane);
    p.measSettings.items = Converted<_OneMeasureSettings>(repeated.measurements, [&](const QByteArray& item) {
        return LoadMeasureItem(item, quint8(p.measFormVersion));
    });
    p.measSettings.itemState =
        Converted<MeasItemState>(repeated.measurements, [](const QByteArray&) { return MeasItemState::Added; });
    p.mathSettings.items = Converted<_OneMathSettings>(repeated.maths, LoadMathItem);
    if (p.mathSettings.items.isEmpty()) {
        p.mathSettings.items.append(_OneMathSettings());
    }
    p.fftSettings.items = Converted<_OneFFTSettings>(repeated.spectra, LoadFftItem);
    if (p.fftSettings.items.isEmpty()) {
        p.fftSettings.items.append(_OneFFTSettings());
    }
    for (int channel = 0; channel < kMaxChannels; ++channel) {
        p.SetChannelLabel(channel, QString::fromUtf8(repeated.labels.value(channel).constData()));
    }
}

/// Replaces what would make a reader of the record index outside an array, divide by zero or overflow.
void RepairLoadedValues(CtrlPanelParam& p) {
    static const CtrlPanelParam kDefaults;
    constexpr qint64 kLargestMagnitude = 100'000'000'000'000'000;
    const auto keepWithin = [&p]<typename T>(T CtrlPanelParam::*field, T low, T high) {
        if (!(p.*field >= low && p.*field <= high)) {
            p.*field = kDefaults.*field;
        }
    };
    keepWithin(&CtrlPanelParam::channelCount, 0, kMaxChannels);
    keepWithin(&CtrlPanelParam::unitCount, 0, kMaxChannels);
    keepWithin(&CtrlPanelParam::currentChannel, 0, kMaxChannels - 1);
    keepWithin(&CtrlPanelParam::displayWordB, 1, kMaxDisplayRows);
    keepWithin(&CtrlPanelParam::hiResBits, 0, 30);
    for (const auto zone : {&CtrlPanelParam::laZone, &CtrlPanelParam::decodeZone}) {
        keepWithin(zone, quint8(0), quint8(kMaxDisplayRows - 1));
    }
    keepWithin(&CtrlPanelParam::cursorLayout, quint8(0), quint8(kCursorGroups - 1));
    for (const auto positive : {&CtrlPanelParam::sampleRate, &CtrlPanelParam::laRate, &CtrlPanelParam::timeDiv,
                                &CtrlPanelParam::recordLength}) {
        keepWithin(positive, qint64(1), kLargestMagnitude);
    }
    for (const auto time : {&CtrlPanelParam::horzPosition, &CtrlPanelParam::stopWindowStart,
                            &CtrlPanelParam::stopWindowEnd, &CtrlPanelParam::trigHoldoff}) {
        keepWithin(time, -kLargestMagnitude * kHorzDivisions, kLargestMagnitude * kHorzDivisions);
    }
    for (const auto divisions : {&CtrlPanelParam::laRowHeight, &CtrlPanelParam::laBlockPos,
                                 &CtrlPanelParam::decodeRowHeight, &CtrlPanelParam::decodeBlockPos}) {
        keepWithin(divisions, -1e6, 1e6);
    }
    for (int channel = 0; channel < kMaxChannels; ++channel) {
        if (!IsProbeRatio(p.probeRatio[channel]) || p.voltDiv[channel] <= 0) {
            p.probeRatio[channel] = kDefaults.probeRatio[channel];
            p.voltDiv[channel] = kDefaults.voltDiv[channel];
        }
        if (!std::isfinite(p.vertOffset[channel])) {
            p.vertOffset[channel] = kDefaults.vertOffset[channel];
        }
    }
}

}  // namespace

QByteArray CtrlPanelParam::Save() const {
    RepeatedRecords repeated{
        Converted<QByteArray>(channelLabel, [](const auto& label) { return MemoryImage(label); }),
        Converted<QByteArray>(laChannelList, MemoryImage<LA_CH_SETTING>),
        Converted<QByteArray>(measSettings.items, SaveMeasureItem),
        Converted<QByteArray>(mathSettings.items, SaveMathItem),
        Converted<QByteArray>(fftSettings.items, SaveFftItem),
    };
    CtrlPanelParam stored = *this;
    stored.measFormVersion = kMeasureItemForm;
    stored.mathFormVersion = 0;
    stored.fftFormVersion = 0;

    FormWriter writer;
    ListRecords(stored, repeated, writer);
    return writer.bytes;
}

bool CtrlPanelParam::Load(const QByteArray& bytes, std::vector<UnreadBytes>* unread) {
    cursorLayout = kNoCursorGroup;
    RepeatedRecords repeated;
    std::vector<UnreadBytes> passed;
    const bool valid = ReadRecords(bytes, *this, repeated, passed);
    if (unread) {
        unread->insert(unread->end(), passed.begin(), passed.end());
    }

    AdoptRepeated(repeated, *this);
    if (cursorLayout == kNoCursorGroup) {
        cursorLayout = 0;
        cursorSource.fill(kCurrentChannel);
        for (int group = 1; group < kCursorGroups; ++group) {
            ResetCursorGroup(group);
        }
    }
    RepairLoadedValues(*this);
    UpdateRateTables();
    return valid;
}

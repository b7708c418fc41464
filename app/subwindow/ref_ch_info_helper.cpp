#include "app/subwindow/ref_ch_info_helper.h"

#include <algorithm>

namespace {

/// A reference can be shown at these scales, in µV per division, whatever instrument took it.
constexpr qint64 kRefVoltDivs[] = {50'000'000, 20'000'000, 10'000'000, 5'000'000, 2'000'000, 1'000'000, 500'000,
                                   200'000,    100'000,    50'000,     20'000,    10'000,    5'000,     2'000};
constexpr int kMaskBits = 64;

bool IsSlot(int index) {
    return index >= 0 && index < kRefChannelCount;
}

}  // namespace

RefChInfoHelper::RefChInfoHelper() {
    m_slots.Set(QVector<REF_CH_INFO>(kRefChannelCount).toList());
}

bool RefChInfoHelper::SetRefChInfo(int index, const REF_CH_INFO& info) {
    if (!IsSlot(index))
        return false;
    if (info.flags & REF_CH_INFO::kRemove)
        return Store(index, {});

    const REF_CH_INFO held = GetRefChInfo(index);
    if (info.filePath == held.filePath) {
        // The record may come from ReadRefFileInfo, which leaves the samples out.
        REF_CH_INFO changed = info;
        changed.frame = held.frame;
        return Store(index, changed);
    }

    std::optional<REF_CH_INFO> loaded = Load(info.sourceChannel, info.filePath);
    if (!loaded)
        return false;
    loaded->color = info.color;
    loaded->rowMask = info.rowMask;
    loaded->label = info.label;
    return Store(index, *loaded);
}

bool RefChInfoHelper::LoadRefFromFile(int index, int sourceChannel, const QString& path) {
    const std::optional<REF_CH_INFO> loaded = IsSlot(index) ? Load(sourceChannel, path) : std::nullopt;
    return loaded && Store(index, *loaded);
}

void RefChInfoHelper::SetOffset(int index, double offset) {
    if (IsSlot(index))
        m_slots.Update([&](QList<REF_CH_INFO>& list) { list[index].offset = offset; });
}

REF_CH_INFO RefChInfoHelper::Read(const QString& path, bool withSamples) const {
    REF_CH_INFO info;
    const std::optional<RefFileContent> file = m_readFile ? m_readFile(path, withSamples) : std::nullopt;
    if (!file)
        return info;
    if (file->projectFile) {
        info.flags = REF_CH_INFO::kProjectFile;
        return info;
    }

    info.filePath = path;
    info.flags = REF_CH_INFO::kLoaded | REF_CH_INFO::kShown;
    info.frame = file->frame;
    info.timeDiv = file->settings.timeDiv;
    info.fileParam = file->settings;
    info.unreadSettings = file->unreadSettings;
    info.fileParam.AdoptTrigParams({}, {});
    info.fileParam.voltDivTable = QList<qint64>(std::begin(kRefVoltDivs), std::end(kRefVoltDivs));
    for (int channel = 0; channel < std::min(info.frame.chDataType.size(), kMaskBits); ++channel) {
        if (info.frame.chDataType[channel] != 0)
            info.availableChannels |= quint64{1} << channel;
    }
    return info;
}

std::optional<REF_CH_INFO> RefChInfoHelper::Load(int sourceChannel, const QString& path) const {
    if (sourceChannel < 0 || sourceChannel >= kMaxChannels)
        return std::nullopt;

    const QList<REF_CH_INFO> held = GetRefChInfoList();
    const auto sameFile = std::ranges::find(held, path, &REF_CH_INFO::filePath);
    REF_CH_INFO info = Read(path, sameFile == held.end());
    // The samples are shared only if the file has not been written anew since they were read.
    if (info.IsLoaded() && sameFile != held.end()) {
        if (info.frame.timeStamp == sameFile->frame.timeStamp)
            info.frame = sameFile->frame;
        else
            info = Read(path, true);
    }
    if (!info.IsLoaded())
        return std::nullopt;

    info.sourceChannel = sourceChannel;
    info.voltDiv = info.fileParam.voltDiv[sourceChannel];
    info.offset = info.fileParam.vertOffset[sourceChannel];
    return info;
}

bool RefChInfoHelper::Store(int index, const REF_CH_INFO& info) {
    m_slots.Update([&](QList<REF_CH_INFO>& list) { list[index] = info; });
    return true;
}

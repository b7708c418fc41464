#include "apicore/base/virtual_ev.h"

#include <algorithm>

#include <QDir>

#include "apicore/base/spill_files.h"
#include "common/text/path_text.h"

VirtualEV::VirtualEV(EvAnalyserType type, const QString& workingDirectory)
    : m_type(type), m_tempFolder(NormalizePath(workingDirectory + "Temp/EV/")) {
    QDir().mkpath(m_tempFolder);
}

void VirtualEV::TrimResults(int count) {
    if (TrimAcquisitions(count)) {
        ResetDerivedAggregates();
        GetOverviewReport();
    }
}

void VirtualEV::SetDerivedItemList(const QList<DerivedItem>& items) {
    m_derivedItems = items;
    ClearAggregates();
}

std::optional<ValueLocation> VirtualEV::GetItemAggregates(Extreme extreme, int item) {
    if (!IsDerivedItem(item)) {
        return GetItemStatistics(extreme, item);
    }
    if (!HasDerivedAggregate(item)) {
        GetItemHistogram(item, kHistogramBins);
    }
    return FindDerivedAggregate(item, extreme);
}

QString VirtualEV::SpillFilePath(int acquisition) const {
    return QStringLiteral("%1EV_%2.tmp").arg(m_tempFolder, QString::number(acquisition));
}

std::set<int> VirtualEV::SpillFileAcquisitions() const {
    std::set<int> acquisitions;
    for (const QString& name : QDir(m_tempFolder).entryList({QStringLiteral("EV_*.tmp")}, QDir::Files)) {
        bool isNumber = false;
        const int acquisition = name.mid(3, name.size() - 7).toInt(&isNumber);
        // Only the name that `SpillFilePath` gives, so "EV_007.tmp" is no file of acquisition 7.
        if (isNumber && SpillFilePath(acquisition).endsWith(name)) {
            acquisitions.insert(acquisition);
        }
    }
    return acquisitions;
}

bool VirtualEV::RemoveTempFolder() const {
    return ResetSpillFolder(m_tempFolder);
}

bool VirtualEV::IsDerivedItem(int item) const {
    return std::ranges::any_of(m_derivedItems, [&](const DerivedItem& entry) { return entry.item == item; });
}

bool VirtualEV::IsDerivedRecord(int item, const ValueLocation& location) const {
    return std::ranges::any_of(m_derivedItems, [&](const DerivedItem& entry) {
        return entry.item == item && entry.acquisition == location.acquisition && entry.packet == location.packet &&
               (entry.occurrence == DerivedItem::kEveryOccurrence || entry.occurrence == location.occurrence);
    });
}

std::optional<ValueLocation> VirtualEV::FindDerivedAggregate(int item, Extreme extreme) const {
    return m_aggregates.value(item)[extreme == Extreme::Maximum ? 0 : 1];
}

EvSettingsRefusal RefusalOfRun(VirtualEV& analyser, const CtrlPanelParam& panel, int64_t memoryBytes) {
    if (analyser.GetOverviewReport()->rowCount() == 0) {
        return EvSettingsRefusal::NothingToJudge;
    }
    if (const EvSettingsRefusal items = analyser.RefusalOfItems(); items != EvSettingsRefusal::None) {
        return items;
    }
    // A clock needs a sample in each of its halves at the least.
    constexpr int64_t kFewestSamplesAClock = 2;
    const int64_t psPerSample = panel.sampleRate > 0 ? PicosecondsPerSample(panel.sampleRate) : 0;
    if (analyser.Settings().common.clockPeriod < kFewestSamplesAClock * psPerSample) {
        return EvSettingsRefusal::ClockSpeed;
    }
    if (!analyser.CaptureHoldsItsItems(panel)) {
        return EvSettingsRefusal::CaptureTooShort;
    }
    // Else the run grows until the system ends the program. The memory is judged before the run's first acquisition:
    // after it the program holds what judging took and takes it again for the next, where the memory available then
    // leaves it out, so that a run that fits would be refused halfway. Between acquisitions the run's host watches it.
    if (analyser.GetTestCount() > 0) {
        return EvSettingsRefusal::None;
    }
    return analyser.MemoryOfCapture(panel) > memoryBytes ? EvSettingsRefusal::CaptureMemory : EvSettingsRefusal::None;
}

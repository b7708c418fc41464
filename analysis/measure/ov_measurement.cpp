#include "analysis/measure/ov_measurement.h"

#include <QCoreApplication>
#include <QStandardItemModel>

#include "analysis/measure/meas_texts.h"

const QStringList OvMeasurement::pMeasureName = [] {
    QStringList names;
    for (const MeasTypeInfo& info : MeasTypes()) {
        names.append(info.shortName);
    }
    return names;
}();

const QStringList OvMeasurement::pMeasureHeader = {"Type",    "Current", "Average",      "Minimum",
                                                   "Maximum", "STD",     "Ref. Counter", "Acq. Counter"};

namespace {

QString ClippedReason(const ClipSides& sides, bool statistics) {
    if (statistics) {
        return QCoreApplication::translate("OvMeasurement",
                                           "Clipped: in at least one frame of these statistics the signal reached the "
                                           "edge of the input's range, so they include values of a signal that was "
                                           "cut off.");
    }
    if (sides.lowest && sides.highest) {
        return QCoreApplication::translate("OvMeasurement",
                                           "Clipped: the signal reached both the top and the bottom of the input's "
                                           "range, so it was cut off there and this value is not the signal's own.");
    }
    return sides.highest ? QCoreApplication::translate("OvMeasurement",
                                                       "Clipped: the signal reached the top of the input's range, so "
                                                       "it was cut off there and this value is not the signal's own.")
                         : QCoreApplication::translate("OvMeasurement",
                                                       "Clipped: the signal reached the bottom of the input's range, "
                                                       "so it was cut off there and this value is not the signal's "
                                                       "own.");
}

/// The value cells of an amplitude item whose source reached the end of its codes. Columns as in the header.
void MarkClipped(const _OneMeasureData& item, const QList<QStandardItem*>& cells) {
    const auto mark = [&](int column, const ClipSides& sides, bool statistics) {
        if (sides.Any() && column < cells.size() && cells[column]->text() != kNoValueText) {
            cells[column]->setData(true, kClippedRole);
            cells[column]->setToolTip(ClippedReason(sides, statistics));
        }
    };
    mark(1, item.statistics.valid ? item.clipped : ClipSides(), false);
    for (const int column : {2, 3, 4, 5}) {
        mark(column, item.clippedStatistics, true);
    }
}

}  // namespace

OvMeasurement::OvMeasurement(MeasurementServices services) : m_services(std::move(services)) {}

OvMeasurement::~OvMeasurement() {
    Stop(true);
}

template <typename Edit>
void OvMeasurement::EditList(Edit edit) {
    const std::lock_guard listLock(m_listMutex);
    edit(m_list);
    const std::lock_guard resultLock(m_resultMutex);
    m_results = m_list.Items();
    m_shownResults = m_list.ShownItems();
    m_resultBlock = m_list.SaveResultData();
}

void OvMeasurement::run() {
    ClearAllMeasure();
    if (m_singleRun) {
        RunPass({});
        SetBusy(false);
    } else {
        VirtualAnalysisTh::run();
    }
}

void OvMeasurement::runSettingsOnly() {
    SetBusy(true);
    ClearAllMeasure();
    RunPass({.settingsOnly = true});
    SetBusy(false);
    WaitForStopRequest();
}

void OvMeasurement::RunPass(PassRequest request) {
    if (request.settingsOnly) {
        TakeOverSettings();
    } else if (!MeasureFrame()) {
        return;
    }
    if (request.notify && m_services.resultReady) {
        m_services.resultReady();
    }
}

bool OvMeasurement::MeasureFrame() {
    const WAVE_DATA frame = m_services.frame();
    if (!IsUsableFrame(frame)) {
        TakeOverSettings();
        return false;
    }
    const CtrlPanelParam panel = m_services.panel();
    const bool reset = m_services.resetStatistics && m_services.resetStatistics();
    const MEAS_SETTINGS settings = m_services.settings();
    const QByteArray savedBlock = SavedBlock();
    m_channelCount = std::min(frame.chScale.size(), kMaxChannels);

    EditList([&](MeasItemList& list) {
        if (reset) {
            list.ClearAllStaticData();
        }
        list.BeginFrame(panel, frame);
        if (list.Apply(settings, savedBlock)) {
            list.AdoptFrame(frame);
        } else {
            list.StartCal(panel, frame);
        }
        list.DescribeSources(panel, m_channelCount);
    });
    return true;
}

void OvMeasurement::TakeOverSettings() {
    const CtrlPanelParam panel = m_services.panel();
    const bool reset = m_services.resetStatistics && m_services.resetStatistics();
    const MEAS_SETTINGS settings = m_services.settings();
    const QByteArray savedBlock = SavedBlock();
    m_channelCount = std::min(panel.channelCount, kMaxChannels);

    EditList([&](MeasItemList& list) {
        if (reset) {
            list.ClearAllStaticData();
        }
        list.Apply(settings, savedBlock);
        list.InvalidateCurrentValues();
        list.DescribeSources(panel, m_channelCount);
    });
}

QByteArray OvMeasurement::SavedBlock() const {
    return m_services.resultBlock ? m_services.resultBlock() : QByteArray();
}

void OvMeasurement::ResultsShown(const WAVE_DATA& frame) {
    EditList([id = MeasFrameId::Of(frame)](MeasItemList& list) { list.FrameShown(id); });
}

std::unique_ptr<QStandardItemModel> OvMeasurement::GetModel() const {
    const std::lock_guard lock(m_resultMutex);
    if (m_results.empty()) {
        return nullptr;
    }
    auto model = std::make_unique<QStandardItemModel>();
    model->setHorizontalHeaderLabels(pMeasureHeader);
    for (const _OneMeasureData& item : m_results) {
        QList<QStandardItem*> cells;
        for (const QString& text : MeasureResultRow(item)) {
            cells.append(new QStandardItem(text));
        }
        if (!item.marks.isEmpty()) {
            cells.first()->setData(EncodeRefPoints(item.marks), kRefPointRole);
        }
        MarkClipped(item, cells);
        model->appendRow(cells);
    }
    if (const QCoreApplication* application = QCoreApplication::instance()) {
        model->moveToThread(application->thread());
    }
    return model;
}

QString OvMeasurement::GetVISAData(int item, int column, bool plain) const {
    const std::lock_guard lock(m_resultMutex);
    if (item < 0 || item >= std::ssize(m_shownResults)) {
        return kNoValueText;
    }
    return MeasQueryText(m_shownResults[item], static_cast<MeasColumn>(column), plain);
}

bool OvMeasurement::GetResultData(int source, MeasType type, QString* text) const {
    const std::lock_guard lock(m_resultMutex);
    const auto found = std::ranges::find_if(m_results, [=](const _OneMeasureData& item) {
        return item.settings.source1 == source && item.settings.type == type;
    });
    if (found == m_results.end() || !text) {
        return false;
    }
    *text = MeasTableText(*found, MeasColumn::Current);
    return true;
}

QByteArray OvMeasurement::GetResultData() const {
    const std::lock_guard lock(m_resultMutex);
    return m_resultBlock;
}

void OvMeasurement::SetResultData(const QByteArray& block) {
    const std::lock_guard lock(m_resultMutex);
    m_resultBlock = block;
}

MeasUnit OvMeasurement::GetUnitType(int item) const {
    const std::lock_guard lock(m_resultMutex);
    const bool known = item >= 0 && item < std::ssize(m_results) && m_channelCount > 0;
    return known ? m_results[item].statistics.unit : MeasUnit::Count;
}

bool OvMeasurement::GetMeasureName(MeasType type, QString* name) {
    if (!name || !FindMeasType(type)) {
        return false;
    }
    *name = MeasShortName(type);
    return true;
}

bool OvMeasurement::LoadResultData(const QByteArray& block) {
    bool loaded = false;
    EditList([&](MeasItemList& list) { loaded = list.LoadResultData(block); });
    return loaded;
}

void OvMeasurement::ClearStaticData(int item) {
    EditList([item](MeasItemList& list) { list.ClearStaticData(item); });
}

void OvMeasurement::ClearAllStaticData() {
    EditList([](MeasItemList& list) { list.ClearAllStaticData(); });
}

bool OvMeasurement::ClearAllMeasure() {
    bool hadItems = false;
    EditList([&](MeasItemList& list) {
        hadItems = !list.Items().empty();
        list.Clear();
    });
    return hadItems;
}

bool OvMeasurement::Initial(int channels) {
    if (channels < 0 || channels > kMaxChannels) {
        return false;
    }
    ClearAllMeasure();
    return true;
}

bool OvMeasurement::BuildMeasSettings(MEAS_SETTINGS* configuration, int index, const _OneMeasureSettings& request) {
    if (!configuration || index < 0 || index > configuration->items.size()) {
        return false;
    }
    if (index == configuration->items.size()) {
        configuration->Append({});
    } else if (configuration->itemState[index] != MeasItemState::Added) {
        configuration->itemState[index] = MeasItemState::Modified;
    }
    _OneMeasureSettings& item = configuration->items[index];
    const _OneMeasureSettings old = std::exchange(item, request);
    item.name = request.name.isEmpty() ? MeasShortName(request.type) : request.name;
    item.rangeOn = false;
    item.refPosOn = false;
    item.refPos = 0;
    item.entireWaveform = old.entireWaveform;
    item.slewLevelUnit = old.slewLevelUnit;
    item.slewTimeUnit = old.slewTimeUnit;
    return true;
}

#include "analysis/decode/la_decode_handler.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include "analysis/decode/decoded_items.h"
#include "analysis/decode/decoder_library.h"
#include "analysis/decode/la_decode_info_loader.h"
#include "analysis/decode/report_transport.h"
#include "analysis/decode/running_decode.h"
#include "common/decode/fixed_text.h"

namespace {

constexpr int kStateStarted = 0;
constexpr int kStateDone = 1;
constexpr int kStopPollMs = 5;

constexpr DECODE_QUICKSET kSdioQuickSet = {6, 800};
constexpr uint32_t kDefaultQuickValue = 1600;

}  // namespace

uint32_t LaDecodeHandler::m_fForceStop = 0;

LaDecodeHandler::LaDecodeHandler(const QString& workFolder, const QString& tempFolder,
                                 const LaDecodeInfoLoader* catalogue)
    : m_workFolder(workFolder),
      m_catalogue(catalogue),
      m_library(std::make_unique<DecoderLibrary>()),
      m_items(std::make_unique<DecodedItems>()),
      m_transport(std::make_unique<ReportTransport>(tempFolder)) {
    ResetContext();
}

LaDecodeHandler::~LaDecodeHandler() {
    StopDecode();
    ClearDecodeData();
}

void LaDecodeHandler::ResetContext() {
    constexpr uint32_t kHostWord = 4;
    m_context = {.size = sizeof(_PLUGINCFG),
                 .sampleAccess = &RunningDecode::SampleAccess,
                 .noDataCheck = &RunningDecode::NoDataCheck,
                 .reportLineSink = m_context.reportLineSink,
                 .hostWord = kHostWord};
}

void LaDecodeHandler::Configure(const _BUS_DECODE_CFG& entry) {
    const QString name = entry.DecoderName();
    SetDecodeName(entry.ReportName(), m_catalogue ? m_catalogue->GetDLLNameFromDecodeName(name) : QString(), name);
    SetDecodeData(entry.optionFlags, entry.sampleRate, entry.pluginSettings, entry.channelMap, entry.channelCount,
                  entry.analogSource != 0);
}

void LaDecodeHandler::StoreSettings(_BUS_DECODE_CFG& entry) {
    int channelCount = 0;
    std::copy_n(GetDecodeChannel(&channelCount), kOvChannelMapEntries, entry.channelMap);
    entry.channelCount = uint16_t(channelCount);
    entry.optionFlags = m_context.optionFlags;
    entry.sampleRate = m_context.sampleRate;
    std::ranges::copy(m_context.pluginSettings, entry.pluginSettings);
}

void LaDecodeHandler::SetDecodeName(const QString& reportName, const QString& pluginFile, const QString& decoderName) {
    m_reportName = reportName;
    m_decoderName = decoderName;
    const bool wasBound = IsBound();
    if (wasBound && m_library->File() == pluginFile)
        return;

    if (wasBound)
        ClearDecodeData();
    *m_library = DecoderLibrary(pluginFile);
    SetMessageInfoForDLL();
    if (wasBound)
        DefaultSetting();
    m_context.reportLineSink = (m_library->Info().flags & kOvInfoLineSink) ? &RunningDecode::LineSink : nullptr;
}

bool LaDecodeHandler::IsBound() const {
    return m_library->IsLoaded();
}

void LaDecodeHandler::SetMessageInfoForDLL() {
    if (!m_library->setMsgInfo)
        return;
    // Plug-ins may copy a whole classic path buffer; a longer folder still goes uncut.
    constexpr int kPathBytes = 260;
    QByteArray folder = m_workFolder.toUtf8().leftJustified(kPathBytes, '\0');
    m_library->setMsgInfo(kOvMsgWorkFolder, folder.data());
    int32_t emptyList[16] = {-1};
    m_library->setMsgInfo(kOvMsgValueList, emptyList);
}

void LaDecodeHandler::SetDecodeData(uint16_t optionFlags, uint64_t sampleRate, const uint32_t* settings,
                                    const int32_t* channelMap, int channelCount, bool analog) {
    _PLUGINCFG stored{.flags = analog ? uint32_t{kOvFlagAnalog} : 0,
                      .channelCount = channelCount,
                      .sampleRate = sampleRate,
                      .optionFlags = optionFlags};
    if (settings)
        std::copy_n(settings, kOvSettingsEntries, stored.pluginSettings);
    if (channelMap)
        std::copy_n(channelMap, kOvChannelMapEntries, stored.channelMap);
    ResetContext();
    SetDecodeSetting(&stored);
}

void LaDecodeHandler::SetDecodeSetting(const _PLUGINCFG* stored) {
    m_context.optionFlags = stored->optionFlags;
    m_context.sampleRate = stored->sampleRate;
    m_context.channelCount = stored->channelCount;
    m_context.flags = stored->flags;
    std::ranges::copy(stored->pluginSettings, m_context.pluginSettings);
    std::ranges::copy(stored->channelMap, m_context.channelMap);
}

void LaDecodeHandler::SetDecodeChannel(const int* channels, int count) {
    std::copy_n(channels, std::clamp<int>(count, 0, kOvChannelMapEntries), m_context.channelMap);
    m_channelsSetByHost = true;
}

const int* LaDecodeHandler::GetDecodeChannel(int* count) {
    const int used = m_context.channelCount != 0 ? m_context.channelCount : int(m_library->Info().channelCount);
    *count = std::clamp<int>(used, 0, kOvChannelMapEntries);
    return m_context.channelMap;
}

int LaDecodeHandler::GetDecodeChannel(const QString& pluginFile) {
    return int(DecoderLibrary(pluginFile).Info().channelCount);
}

void LaDecodeHandler::SetWaveData(const WFM_LIST* wave, bool, uint64_t sampleRate, int64_t timeOffsetPs) {
    const bool hasEntries = wave && !wave->IsEmpty();
    m_wave = wave;
    m_timeOffsetPs = timeOffsetPs;
    m_psPerSample = PicosecondsPerSample(sampleRate);
    m_waveFirstPs = hasEntries ? int64_t(wave->TimeAt(0)) : 0;
    m_waveLastPs = hasEntries ? int64_t(wave->LastTime()) : 0;

    m_context.sampleRate = sampleRate;
    m_context.itemCount = hasEntries ? int64_t(wave->Count()) : 0;
    m_context.firstSample = m_waveFirstPs / m_psPerSample;
    m_context.lastSample = m_context.positions[0] = m_waveLastPs / m_psPerSample;
}

void LaDecodeHandler::DefaultSetting() {
    if (!m_library->defaultSettings)
        return;
    m_context.channelCount = 0;
    const auto hostChannels = std::to_array(m_context.channelMap);
    m_library->defaultSettings(&m_context);
    if (std::exchange(m_channelsSetByHost, false))
        std::ranges::copy(hostChannels, m_context.channelMap);
}

bool LaDecodeHandler::ConfigDialog(QWidget*, bool decodeAgain) {
    if (!m_library->configDialog)
        return false;
    SetMessageInfoForDLL();
    m_context.dialogResult = kOvDialogUnanswered;
    m_library->configDialog(&m_context);
    return m_context.dialogResult == kOvDialogConfirmed && (!decodeAgain || StartDecode(nullptr, true));
}

bool LaDecodeHandler::StartDecode(uint32_t* stopFlag, bool readReport) {
    uint32_t neverRaised = 0;
    m_stoppable = stopFlag == &m_fForceStop;
    m_running = true;
    ClearDecodeData();
    const bool decoded = Decode(stopFlag ? stopFlag : &neverRaised, readReport);
    // A report being written reads the context: the flag went before it began.
    if (m_context.stopFlag != nullptr)
        m_context.stopFlag = nullptr;
    m_running = false;
    return decoded;
}

bool LaDecodeHandler::Decode(uint32_t* stopFlag, bool readReport) {
    if (!IsBound())
        return false;
    if (!m_wave || m_wave->IsEmpty()) {
        m_ready = true;
        emit sig_DecodeProgress(kOvProgressDone, kStateDone);
        return false;
    }

    ToFixedText(m_transport->NewMappingName(QFileInfo(m_library->File()).fileName(), !m_context.reportLineSink),
                m_context.mappingName);
    m_context.resultCodes = nullptr;
    m_context.resultPositions = nullptr;
    m_context.textColour = m_context.backColour = m_context.textWidth = 0;
    m_context.reserved252 = m_context.reserved400 = 0;
    std::ranges::fill(m_context.reserved312, 0);
    m_context.stopFlag = stopFlag;
    m_context.progress = 0;
    emit sig_DecodeProgress(0, kStateStarted);

    const int count = m_library->analysis ? RunPlugin(stopFlag, readReport) : 0;
    if (count == 0) {
        DropReport();
        m_items->Clear();
        m_context.hostCodes = nullptr;
        m_context.hostPositions = nullptr;
        if (std::exchange(m_reportLoaded, false))
            m_report->ClearReport();
        m_transport->Clear();
        return false;
    }
    if (readReport)
        Publish(count);
    return true;
}

int LaDecodeHandler::RunPlugin(uint32_t* stopFlag, bool readReport) {
    const uint32_t info = m_library->Info().flags;
    const bool inOrder = (info & kOvInfoReadsInOrder) != 0;
    // This host answers each thread from a place of its own; a plug-in reads on several only where both say so.
    const bool onThreads = (info & kOvInfoReadsOnThreads) != 0;
    // The report is left to come only where it is read from its file, and this host takes it beside its own work.
    const bool after = m_reportAfter && readReport && (info & kOvInfoReportAfter) != 0 && m_library->writeReport &&
                       m_context.reportLineSink && m_library->getPluginInfo;
    m_context.flags = (m_context.flags & ~uint32_t{kOvFlagReadsOnThreads | kOvFlagReportAfter}) |
                      (onThreads ? kOvFlagReadsOnThreads : 0) | (after ? kOvFlagReportAfter : 0);
    auto turn = std::make_unique<RunningDecode>(*m_wave, m_psPerSample, *m_transport,
                                                inOrder ? std::exchange(m_waveLetGo, nullptr) : nullptr, onThreads);
    std::atomic_ref{m_fForceStop}.store(0);
    // The plug-in keeps one work folder, and a handler of another owner may have sent its own since the binding.
    SetMessageInfoForDLL();

    const int count = m_library->analysis(&m_context);
    if (count <= 0 || !m_context.resultCodes || !m_context.resultPositions)
        return 0;
    m_items->Assign({m_context.resultPositions, size_t(count)}, {m_context.resultCodes, size_t(count)});
    m_context.hostCodes = m_items->Codes();
    m_context.hostPositions = m_items->Positions();
    // A plug-in whose labels need nothing but their arguments, and which leaves the drawing to the host, needs nothing
    // of its result once the items are copied: a long decode's, its items and its report's rows, would otherwise stay
    // in the plug-in beside the next decode.
    if (m_library->deleteNotify && m_library->labelsOnAnyThread && m_library->labelsOnAnyThread() != 0 &&
        (m_context.flags & kOvFlagOwnDrawing) == 0) {
        m_library->deleteNotify(&m_context);
        m_context.resultCodes = nullptr;
        m_context.resultPositions = nullptr;
    }
    const auto besideLabels = [this] {
        if (m_besideLabels)
            m_besideLabels({m_items->Positions(), m_items->Count()}, {m_items->Codes(), m_items->Count()});
    };
    // Labels that come from their codes alone leave the items as they are.
    const bool asideOfLabels = m_besideLabels && m_library->labelsOnAnyThread && m_library->labelsOnAnyThread() != 0;
    if (after) {
        // The plug-in writes the report while the items are labelled, and the table, made here in its parent's thread,
        // reads it once the handler has settled in the thread where it stays (`WriteReportBeside`). The writing asks
        // nothing of a stop: the flag is the caller's only while the decode runs.
        Report();
        m_reportLoaded = true;
        m_context.stopFlag = nullptr;
        RunningDecode& reading = *turn;
        {
            const std::lock_guard lock(m_reportMutex);
            m_reportTurn = std::move(turn);
            m_reportMayLoad = false;
            m_reportWriting = std::thread([this] {
                m_library->writeReport(&m_context);
                m_reportLoadBegins.acquire();
                LoadReport();
                // The turn ends on this thread.
                m_reportTurn.reset();
            });
        }
        if (asideOfLabels && m_workers.forEach) {
            m_workers.forEach(
                1, [&](size_t) { besideLabels(); }, [this, count] { ProcessDecodeData(count); });
        } else {
            ProcessDecodeData(count);
            besideLabels();
        }
        // As the turn would at its end; the report's thread touches it only once it may read the report.
        reading.EndReadings();
    } else if (readReport && m_workers.forEach && m_library->getPluginInfo &&
               uint32_t(count) >= 2 * DecodedItems::kLeastItemsAPiece) {
        // The report needs nothing of the labels, nor the labels of the report: a lent thread reads a long one while
        // this one labels, as a plug-in that labels on one thread asks, and another does the owner's work.
        Report();
        if (asideOfLabels && m_prepareBesideLabels)
            m_prepareBesideLabels(m_items->Count());
        m_workers.forEach(
            asideOfLabels ? 2 : 1,
            [&](size_t piece) {
                if (piece == 0) {
                    LoadReport();
                } else {
                    besideLabels();
                }
            },
            [this, count] { ProcessDecodeData(count); });
        m_reportLoaded = true;
        if (!asideOfLabels)
            besideLabels();
    } else {
        ProcessDecodeData(count);
        besideLabels();
    }
    return IsRaised(stopFlag) || IsRaised(&m_fForceStop) ? 0 : count;
}

void LaDecodeHandler::ProcessDecodeData(int count) {
    const bool anyThread = m_library->labelsOnAnyThread && m_library->labelsOnAnyThread() != 0;
    m_items->Summarise(uint32_t(std::max(count, 0)), {m_library->dataConv, &m_context, anyThread},
                       m_workers.forEach ? &m_workers : nullptr);
}

void LaDecodeHandler::onThreadFinished(QObject*, int count) {
    Publish(IsRaised(&m_fForceStop) ? 0 : count);
    m_running = false;
}

void LaDecodeHandler::Publish(int count) {
    m_count = std::min(uint32_t(std::max(count, 0)), m_items->Count());
    m_convertedRange.reset();
    if (m_library->getPluginInfo) {
        m_ownDrawing = (m_context.flags & kOvFlagOwnDrawing) != 0;
        if (!std::exchange(m_reportLoaded, false))
            LoadReport();
        m_ready = true;
    }
    emit sig_DecodeProgress(kOvProgressDone, kStateDone);
}

LaDecodeReport& LaDecodeHandler::Report() {
    if (!m_report) {
        // A child must be made in its parent's thread, which the decode need not run on.
        m_report = new LaDecodeReport;
        m_report->moveToThread(thread());
        m_report->setParent(this);
    }
    return *m_report;
}

void LaDecodeHandler::LoadReport() {
    const bool colourHeader = (m_library->Info().flags & kOvInfoColourHeader) != 0;
    std::string_view text = m_context.reportLineSink ? m_transport->MapFile() : m_transport->TakeSharedMemory();
    // A long text's rows were found as it went to its file, which is then not read through.
    std::optional<ReportTransport::RowStarts> rows =
        m_context.reportLineSink ? m_transport->TakeRowStarts() : std::nullopt;
    if (rows)
        text = text.substr(0, rows->textBytes);
    Report().LoadReport(text, colourHeader, m_psPerSample, m_timeOffsetPs, rows ? &rows->starts : nullptr);
    m_transport->LetReadPagesGo();
}

void LaDecodeHandler::WriteReportBeside() {
    const std::lock_guard lock(m_reportMutex);
    LetReportLoad();
}

void LaDecodeHandler::LetReportLoad() {
    if (m_reportWriting.joinable() && !std::exchange(m_reportMayLoad, true))
        m_reportLoadBegins.release();
}

void LaDecodeHandler::DropReport() {
    // A report being written is written whole, and then cleared with the rest.
    JoinReport();
}

void LaDecodeHandler::JoinReport() {
    const std::lock_guard lock(m_reportMutex);
    LetReportLoad();
    if (m_reportWriting.joinable())
        m_reportWriting.join();
}

void LaDecodeHandler::StopDecode() {
    if (!m_running || !m_stoppable)
        return;
    while (m_running) {
        // Raised on every turn: the decode clears the flag when it begins.
        std::atomic_ref{m_fForceStop}.store(1);
        QCoreApplication::processEvents();
        QThread::msleep(kStopPollMs);
    }
    ClearDecodeData();
}

bool LaDecodeHandler::ClearDecodeData() {
    DropReport();
    m_ready = false;
    m_reportLoaded = false;
    m_count = 0;
    m_nextTextIndex = 0;
    m_convertedRange.reset();
    m_items->Clear();
    m_context.hostCodes = nullptr;
    m_context.hostPositions = nullptr;
    if (m_report)
        m_report->ClearReport();
    m_transport->Clear();
    if (m_library->deleteNotify)
        m_library->deleteNotify(&m_context);
    return true;
}

bool LaDecodeHandler::PreCheckDecodeData() const {
    return m_ready && HasLabels(0);
}

bool LaDecodeHandler::HasLabels(uint32_t index) const {
    return index < m_count && m_library->dataConv;
}

LA_DECODE_DATA LaDecodeHandler::LabelGroup(uint32_t index, uint32_t size) const {
    LA_DECODE_DATA item = m_items->Label(index, size, {m_library->dataConv, &m_context});
    item.time *= m_psPerSample;
    return item;
}

int64_t LaDecodeHandler::GroupEndPs(uint32_t nextIndex) const {
    return nextIndex < m_count ? GetTimestamp(nextIndex) : m_waveLastPs;
}

const int64_t* LaDecodeHandler::GetEVPBoundary() const {
    return m_items->Positions();
}

const uint32_t* LaDecodeHandler::GetEVPData() const {
    return m_items->Codes();
}

uint32_t* LaDecodeHandler::GetEVPData() {
    return m_items->Codes();
}

const DECODE_PROCESS_DATA* LaDecodeHandler::GetDecodeInfo() const {
    return m_items->Summary().data();
}

int LaDecodeHandler::GetDecodeInfoCnt() const {
    return int(m_items->Summary().size());
}

int64_t LaDecodeHandler::GetDecodeFirstTS() const {
    return PreCheckDecodeData() ? GetTimestamp(0) : 0;
}

int64_t LaDecodeHandler::GetTimestamp(uint32_t index) const {
    return index < m_count ? m_items->Positions()[index] * m_psPerSample : 0;
}

bool LaDecodeHandler::GetDecodeData(uint32_t index, LA_DECODE_DATA& out) const {
    if (!HasLabels(index) || index >= m_items->Summary().size())
        return false;
    const DECODE_PROCESS_DATA summary = m_items->Summary()[index];
    out = LabelGroup(index, std::min<uint32_t>(summary.groupSize, m_count - index));
    out.time = m_items->Positions()[index];
    out.idle = summary.idle;
    return true;
}

bool LaDecodeHandler::GetDecodeData(uint32_t index, QString& text) const {
    if (!HasLabels(index))
        return false;
    text = LabelGroup(index, m_items->GroupSize(index, m_count)).text;
    return true;
}

QString LaDecodeHandler::GetDecodeData_Reduced(uint32_t index) const {
    LA_DECODE_DATA item;
    m_context.flags |= kOvFlagShortText;
    GetDecodeData(index, item);
    m_context.flags &= ~uint32_t{kOvFlagShortText};
    return item.text;
}

bool LaDecodeHandler::GetDecodeDataCvt(uint32_t& index, uint32_t limit, LA_DECODE_DATA& out) const {
    if (!m_ready || index >= m_count || index > limit)
        return false;
    if (!m_library->dataConv)
        return true;
    const uint32_t size = m_items->GroupSize(index, std::min(limit, m_count));
    out = size > 0 ? LabelGroup(index, size) : LA_DECODE_DATA{.time = GetTimestamp(index)};
    index += std::max(size, 1u);
    return true;
}

bool LaDecodeHandler::GetDecodeFast(uint32_t& index, uint32_t limit, int64_t time, LA_DECODE_DATA& out, uint64_t& end,
                                    bool noSearch) const {
    limit = std::min(limit, m_count);
    if (!PreCheckDecodeData() || index >= limit)
        return false;
    if (!noSearch)
        index = FindWFMStart(m_items->Positions(), index, limit, time / m_psPerSample);
    if (index >= limit)
        return false;
    const uint32_t size = m_items->GroupSize(index, limit);
    out = LabelGroup(index, size);
    index += size;
    end = uint64_t(GroupEndPs(index));
    return true;
}

const QList<LA_DECODE_DATA>* LaDecodeHandler::DecodeDataCvt(uint64_t from, uint64_t to) const {
    if (m_convertedRange == std::pair(from, to))
        return &m_converted;
    m_converted.clear();
    uint32_t index = 0;
    uint32_t last = 0;
    const auto toSigned = [](uint64_t time) { return int64_t(std::min<uint64_t>(time, INT64_MAX)); };
    if (PreCheckDecodeData() && GetDecodeCvtRange(toSigned(from), toSigned(to), &index, &last)) {
        for (LA_DECODE_DATA item; index < last && GetDecodeDataCvt(index, last, item);)
            m_converted.append(item);
        m_convertedRange = {from, to};
    }
    return &m_converted;
}

bool LaDecodeHandler::GetDecodeCvtRange(int64_t from, int64_t to, uint32_t* first, uint32_t* last) const {
    if (!m_ready || m_count == 0)
        return false;
    std::tie(*first, *last) = CoveringRange({m_items->Positions(), m_count}, from / m_psPerSample, to / m_psPerSample);
    return true;
}

uint32_t LaDecodeHandler::FindWFMStart(const int64_t* positions, uint32_t low, uint32_t high, int64_t value) {
    return uint32_t(std::lower_bound(positions + low, positions + std::max(low, high), value) - positions);
}

int LaDecodeHandler::SearchProtocolPos(const int64_t* positions, const uint32_t* codes, int end, int start,
                                       uint32_t* out) {
    out[0] = start >= 0 && start < end ? GroupSizeAt({positions, size_t(end)}, uint32_t(start)) : 0;
    std::copy_n(codes + start, out[0], out + 1);
    return int(out[0]);
}

bool LaDecodeHandler::SeekBackOneIndex(uint32_t& index) const {
    const uint32_t ownStart = index < m_count ? m_items->RunStart(index) : m_count;
    index = ownStart > 0 ? m_items->RunStart(ownStart - 1) : 0;
    return true;
}

int64_t LaDecodeHandler::FindTextBoundary(uint64_t time, bool forward, const QString& text, int& index,
                                          bool& found) const {
    std::optional<uint32_t> match;
    if (PreCheckDecodeData()) {
        const int last = int(m_count) - 1;
        const int start = found ? std::clamp(index, 0, last) : forward ? 0 : last;
        const auto position = int64_t(std::min<uint64_t>(time / uint64_t(m_psPerSample), INT64_MAX));
        match = FindGroup({m_items->Positions(), m_count}, uint32_t(start), position, forward, [&](uint32_t group) {
            QString label;
            return GetDecodeData(group, label) && label.contains(text);
        });
    }
    found = match.has_value();
    if (!match)
        return -1;
    index = int(*match);
    return GetTimestamp(*match);
}

bool LaDecodeHandler::GetDecodeGetNextText(DECODE_DATA_LITE* entry) {
    if (!entry) {
        m_nextTextIndex = 0;
        return true;
    }
    LA_DECODE_DATA item;
    uint64_t end = 0;
    if (!GetDecodeFast(m_nextTextIndex, m_count, 0, item, end, true))
        return false;
    entry->start = item.time;
    entry->end = int64_t(end);
    ToFixedText(item.text.size() < int(sizeof entry->text) ? item.text : QString(), entry->text);
    return true;
}

int LaDecodeHandler::GetPluginInfo(_OVPLUGIN* info) const {
    info->identityOrWidths = OV_HOST_IDENTITY;
    return m_library->getPluginInfo ? m_library->getPluginInfo(info) : 0;
}

const int* LaDecodeHandler::GetDecodeTableSize() const {
    return reinterpret_cast<const int*>(m_library->Info().identityOrWidths);
}

char* LaDecodeHandler::FetchCustomizeReport(bool&) const {
    m_library->Info();
    return nullptr;
}

QString LaDecodeHandler::GetReportColumnString(_PLUGINCFG* context) const {
    char text[kOvColumnTextBytes] = {};
    const bool written = m_library->getReportColumnStr && m_library->getReportColumnStr(context, text, sizeof text);
    return written ? FromFixedText(text) : QString();
}

QString LaDecodeHandler::GetDecodeChName(int input) const {
    char text[kOvItemTextBytes] = {};
    const bool written = m_library->channelName && m_library->channelName(&m_context, input, text, sizeof text);
    return written ? FromFixedText(text) : QString();
}

QString LaDecodeHandler::GetDecodeChName_Pure(int input) const {
    const QString name = GetDecodeChName(input);
    return name.mid(name.indexOf(' ') + 1);
}

bool LaDecodeHandler::GetDecodeQuickSet(const QString& decoderName, DECODE_QUICKSET* out) const {
    if (decoderName.compare("SDIO", Qt::CaseInsensitive) == 0) {
        *out = kSdioQuickSet;
        return true;
    }
    const DecoderLibrary library(m_catalogue ? m_catalogue->GetDLLNameFromDecodeName(decoderName) : QString());
    if (library.getQuickSetInfo) {
        out->channelCount = OV_QUICKSET_MARKER;
        out->reserved = 0;
        library.getQuickSetInfo(out);
    } else if (library.getPluginInfo) {
        *out = {library.Info().channelCount, kDefaultQuickValue};
    }
    return library.getQuickSetInfo || library.getPluginInfo;
}

#include <algorithm>
#include <set>

#include <QFile>

#include "apicore/analysers/common/bus_analyser.h"
#include "apicore/analysers/common/record_images.h"

// What the analyser keeps of its results, and how they are saved, loaded, trimmed and cleared.

namespace ev {

std::optional<Records> BusAnalyser::ReadSpillFile(int acquisition, ItemRef item) {
    // A held acquisition's records are those of its file, and those of one whose file could not be written.
    if (m_store.IsHeld(acquisition)) {
        Records unused;
        const auto held = m_store.RecordsOf(item, acquisition, unused);
        return held ? Records(held->begin(), held->end()) : Records();
    }
    return m_files.ReadItem(acquisition, item, m_store.GroupCount());
}

QByteArray BusAnalyser::SaveState() {
    m_files.WaitAll();
    // Listed once: a counter far beyond the acquisitions would otherwise be a look-up for every number.
    std::set<int> filed = SpillFileAcquisitions();
    for (const int unwritten : m_files.Unwritten()) {
        filed.insert(unwritten);
    }
    const int groups = m_store.GroupCount();
    // The state holds each file as the images of its records, whatever form the file has.
    return EncodeState(m_store, m_traits.state, filed, [&](int acquisition) {
        return m_store.IsHeld(acquisition) ? EncodeSpill(m_store.SlotRecordsOf(acquisition))
                                           : m_files.ReadImages(acquisition, groups);
    });
}

std::vector<int> BusAnalyser::UnfiledAcquisitions() {
    return m_files.Unwritten();
}

std::vector<int> BusAnalyser::LostAcquisitions() {
    // A file being written is not lost yet. An acquisition without records has nothing to lose.
    m_files.WaitAll();
    const std::set<int> filed = SpillFileAcquisitions();
    std::set<int> lost;
    for (const ItemSlot& slot : m_store.Slots()) {
        for (const auto& entry : slot.acquisitions) {
            if (!filed.contains(entry.first) && !m_store.IsHeld(entry.first)) {
                lost.insert(entry.first);
            }
        }
    }
    return {lost.begin(), lost.end()};
}

bool BusAnalyser::LoadState(const QByteArray& state) {
    std::optional<DecodedState> decoded = DecodeState(state, m_traits.state, m_store);
    if (!decoded) {
        return false;
    }
    // A file for each one that the state holds a file of or that has records; not one for each number, which a counter
    // beyond the records would make millions of.
    std::set<int> acquisitions = std::move(decoded->filed);
    for (const ItemSlot& slot : decoded->store.Slots()) {
        for (const auto& [acquisition, values] : slot.acquisitions) {
            acquisitions.insert(acquisition);
        }
    }
    // The earlier store's writes are done before its files are written over, and what failed of them goes with it.
    m_files.WaitAll();
    m_files.Forget(0);
    ResultStore& loaded = decoded->store;
    loaded.AttachFiles(&m_files);
    for (const int acquisition : acquisitions) {
        loaded.File(acquisition);
    }
    m_files.WaitAll();
    // Once a file is written over, the earlier results no longer match their files: the loaded ones take their place
    // even when some of their files could not be written, and those stay in memory and are reported as unwritten.
    const bool whole = std::ranges::all_of(acquisitions, [&](int each) { return m_files.Wait(each); });
    // Files of an earlier run would stand for acquisitions of which the state holds none.
    for (const int stale : SpillFileAcquisitions()) {
        if (stale >= 1 && stale <= decoded->store.acqCount && !acquisitions.contains(stale)) {
            QFile::remove(SpillFilePath(stale));
        }
    }
    m_store = std::move(loaded);
    m_store.Release();
    SetItems({});
    m_digitised.reset();
    m_measuredOfFrame.reset();
    ClearAggregates();
    return whole;
}

bool BusAnalyser::ClearResult() {
    m_store.Clear();
    m_measuredOfFrame.reset();
    m_files.Forget(0);
    ClearAggregates();
    RemoveTempFolder();
    return false;
}

bool BusAnalyser::TrimAcquisitions(int count) {
    ClearAggregates();
    if (!m_store.Trim(count)) {
        return false;
    }
    m_files.Forget(count + 1);
    return true;
}

void BusAnalyser::TrimRecords(ItemRef item, size_t count) {
    ClearAggregates();
    m_store.TrimRecords(item, count);
}

}  // namespace ev

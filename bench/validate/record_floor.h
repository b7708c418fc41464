#pragma once

// What keeping an acquisition's values costs by itself, with nothing else done: each value is a 104-byte record
// appended to its item's list, and the acquisition's spill file holds a big-endian count for every slot of every group,
// then for each record its big-endian length and its image. This does exactly that for the record counts of a real
// acquisition, as plainly as it can be done: lists that keep their room from one acquisition to the next, the file's
// bytes built in one reused buffer and handed to the system in one write, a new file for each acquisition.
//
// The store writes each file on a thread of its own while the next acquisition is judged, so the row times that too:
// the records appended into the lists of the acquisition two before, and the file written from them piece by piece by
// the store's own writer while the next acquisition's records are appended. Done one after the other, records and
// file take longer than that; the program says how long on its error output.

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>

#include "apicore/analysers/common/record_files.h"
#include "apicore/analysers/common/records.h"
#include "bench/benchmark.h"
#include "tests/apicore/analysers/bus_bench.h"

namespace bench {

class RecordFloor {
public:
    /// For the records of one acquisition, by slot; files go into `folder`, which must exist.
    RecordFloor(std::span<const std::span<const ev::EVAcqRecord>> bySlot, std::string folder)
        : m_lists(bySlot.size()), m_folder(std::move(folder)) {
        size_t bytes = bySlot.size() * kWordBytes;
        for (const std::span<const ev::EVAcqRecord> list : bySlot) {
            m_counts.push_back(list.size());
            m_values += list.size();
            bytes += list.size() * (kWordBytes + sizeof(ev::EVAcqRecord));
        }
        m_file.resize(bytes);
    }

    size_t Values() const { return m_values; }
    size_t FileBytes() const { return m_file.size(); }
    int Acquisitions() const { return static_cast<int>(m_acquisition); }

    /// One acquisition: the records appended to their lists, then the file written. False when it could not be.
    bool Acquire() {
        Append();
        return Write();
    }

    /// The records of the next acquisition appended to their lists, and the file's bytes made from them.
    void Append() {
        ++m_acquisition;
        Fill(m_lists);
        char* at = m_file.data();
        for (const std::vector<ev::EVAcqRecord>& list : m_lists) {
            qToBigEndian(static_cast<qint32>(list.size()), at);
            at += kWordBytes;
        }
        for (const std::vector<ev::EVAcqRecord>& list : m_lists) {
            for (const ev::EVAcqRecord& record : list) {
                qToBigEndian(static_cast<qint32>(sizeof(record)), at);
                std::memcpy(at + kWordBytes, &record, sizeof(record));
                at += kWordBytes + sizeof(record);
            }
        }
    }

    /// The file of the last acquisition appended, under a name of its own. False when it could not be written whole.
    bool Write() {
        const std::string path = m_folder + "/floor-" + std::to_string(++m_files) + ".dat";
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (file < 0) {
            return false;
        }
        const bool whole = ::write(file, m_file.data(), m_file.size()) == static_cast<ssize_t>(m_file.size());
        return ::close(file) == 0 && whole;
    }

    /// One acquisition as the store makes it: the records appended into the lists of the acquisition two before, and
    /// the file handed to `files`, whose thread writes it from them. The lists of the acquisition before go to the next
    /// one once its file is whole. False when that file could not be written whole.
    bool AcquireAsTheStore(ev::RecordFiles& files) {
        ++m_acquisition;
        std::vector<ev::Records> lists = std::move(m_spare);
        lists.resize(m_counts.size());
        Fill(lists);
        files.Write(static_cast<int>(m_acquisition), {lists.begin(), lists.end()});
        const bool whole = files.Wait(static_cast<int>(m_acquisition) - 1);
        m_spare = std::exchange(m_writing, std::move(lists));
        return whole;
    }

private:
    static constexpr size_t kWordBytes = sizeof(qint32);

    void Fill(std::vector<ev::Records>& lists) const {
        for (size_t slot = 0; slot < lists.size(); ++slot) {
            ev::Records& list = lists[slot];
            list.clear();
            for (size_t index = 0; index < m_counts[slot]; ++index) {
                ev::EVAcqRecord& record = list.emplace_back();
                record.anchor = static_cast<double>(index);
                record.value = static_cast<double>(index + slot);
                record.acqNumber = m_acquisition;
                record.packetIndex = static_cast<int32_t>(index);
                record.pass = 1;
            }
        }
    }

    std::vector<size_t> m_counts;
    std::vector<std::vector<ev::EVAcqRecord>> m_lists;
    /// Of the acquisition whose file is being written, and of the one before, which the next one takes.
    std::vector<ev::Records> m_writing;
    std::vector<ev::Records> m_spare;
    std::vector<char> m_file;
    std::string m_folder;
    size_t m_values = 0;
    int64_t m_acquisition = 0;
    int64_t m_files = 0;
};

/// Prints the floor's row for the newest acquisition that `run` has judged, against `baselineMs`, and what it holds.
inline bool PrintFloor(const char* name, const BusBench& run, const QTemporaryDir& work, double baselineMs) {
    const ev::ResultStore& store = run->Results();
    const std::vector<std::span<const ev::EVAcqRecord>> bySlot = store.SlotRecordsOf(store.acqCount);
    if (!QDir(work.path()).mkpath("floor")) {
        return false;
    }
    RecordFloor floor(bySlot, work.filePath("floor").toStdString());
    bool written = true;
    ev::RecordFiles files([&](int acquisition) { return work.filePath(QString("floor/%1.spill").arg(acquisition)); });
    const double floorMs =
        BestMsEach([&] { written = floor.AcquireAsTheStore(files) && written; }, [&] { files.WaitAll(); });
    written = files.Wait(floor.Acquisitions()) && written;
    const double inTurnMs = BestMsEach([&] { written = floor.Acquire() && written; }, [] {});
    // Each half by itself.
    const double recordsMs = BestMsEach([&] { floor.Append(); }, [] {});
    const double fileMs = BestMsEach([&] { written = floor.Write() && written; }, [] {});
    if (floor.Values() == 0 || !written) {
        std::fputs("no records, or no file written\n", stderr);
        return false;
    }
    PrintRow(name, floorMs, baselineMs);
    std::fprintf(
        stderr,
        "%zu values, a file of %zu bytes: records and the file's bytes %.3f ms, its write %.3f ms, both in one "
        "thread %.3f ms\n",
        floor.Values(), floor.FileBytes(), recordsMs, fileMs, inTurnMs);
    return true;
}

}  // namespace bench

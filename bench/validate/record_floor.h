#pragma once

// What keeping an acquisition's values costs at the least that the analysers' interface fixes, with nothing else
// done: a spill file of the acquisition's own after it. How the records are kept in memory and what their file holds
// are the analysers' own, so the row makes no records and writes nothing into the file. The store makes each file on
// a thread of its own while the next acquisition is judged, and so does the row, from no records.
//
// So that the writer can be timed alone, the program also says on its error output what the store's own file of the
// acquisition's records costs, made in one thread as the store's writer makes it.
//
// A saved state holds the 104-byte images of every record, a big-endian count for every slot of every group and then
// for each record its big-endian length and its image: that is fixed too, but only for a state, not for each
// acquisition, so the program says on its error output what the images of this acquisition take.

#include <fcntl.h>
#include <unistd.h>

#include <span>
#include <string>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

#include "apicore/analysers/common/record_files.h"
#include "apicore/analysers/common/record_images.h"
#include "apicore/analysers/common/record_pieces.h"
#include "apicore/analysers/common/records.h"
#include "apicore/analysers/common/spill_codec.h"
#include "apicore/base/spill_files.h"
#include "bench/benchmark.h"
#include "tests/apicore/analysers/bus_bench.h"

namespace bench {

class RecordFloor {
public:
    /// For the records of one acquisition, by slot; files go into `folder`, which must exist.
    RecordFloor(const ev::SlotRecords& bySlot, int groupCount, std::string folder)
        : m_groupCount(groupCount), m_folder(std::move(folder)) {
        for (size_t slot = 0; slot < bySlot.SlotCount(); ++slot) {
            bySlot.Of(slot).ForEachPiece([&](std::span<const ev::EVAcqRecord> piece) {
                ev::Records& list = m_records[ev::ItemRef::OfSlot(static_cast<int>(slot))];
                list.insert(list.end(), piece.begin(), piece.end());
                m_values += piece.size();
            });
        }
    }

    size_t Values() const { return m_values; }
    size_t ImageBytes() const { return m_imageBytes; }
    int Acquisitions() const { return static_cast<int>(m_acquisition); }

    /// The images of the acquisition's records, as a saved state holds them.
    void MakeImages() {
        const QByteArray images = ev::EncodeSpill(m_records, m_groupCount);
        m_imageBytes = static_cast<size_t>(images.size());
        Keep(images);
    }

    /// A new file of the acquisition's own, made in this thread. False when it could not be made.
    bool MakeFile() {
        const std::string path = m_folder + "/floor-" + std::to_string(++m_files) + ".dat";
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        return file >= 0 && ::close(file) == 0;
    }

    /// The store's own file of the acquisition's records, written in this thread as its writer writes it: a new file
    /// each call. False when it could not be written.
    bool WriteStoreFile(const ev::SlotRecords& bySlot) {
        const QString path = QString::fromStdString(m_folder + "/store-" + std::to_string(++m_files) + ".spill");
        return WriteFileWithRetry(path, [&](const FilePieceWriter& write) { return ev::WriteSpill(bySlot, write); });
    }

    /// One acquisition as the store makes it: its file handed to the store's writer, which makes it while the next
    /// acquisition is judged. False when the file of the one before could not be made.
    bool AcquireAsTheStore(ev::RecordFiles& files) {
        ++m_acquisition;
        files.Write(static_cast<int>(m_acquisition), {});
        return files.Wait(static_cast<int>(m_acquisition) - 1);
    }

private:
    ev::FrameRecords m_records;
    int m_groupCount;
    std::string m_folder;
    size_t m_values = 0;
    size_t m_imageBytes = 0;
    int64_t m_acquisition = 0;
    int64_t m_files = 0;
};

/// Prints the floor's row for the newest acquisition that `run` has judged, against `baselineMs`, and what it holds.
inline bool PrintFloor(const char* name, const BusBench& run, const QTemporaryDir& work, double baselineMs) {
    const ev::ResultStore& store = run->Results();
    const ev::SlotRecords bySlot = store.SlotRecordsOf(store.acqCount);
    if (!QDir(work.path()).mkpath("floor")) {
        return false;
    }
    RecordFloor floor(bySlot, store.GroupCount(), work.filePath("floor").toStdString());
    bool made = true;
    ev::RecordFiles files([&](int acquisition) { return work.filePath(QString("floor/%1.spill").arg(acquisition)); });
    const double floorMs = BestMsEach([&] { made = floor.AcquireAsTheStore(files) && made; }, [&] { files.WaitAll(); });
    made = files.Wait(floor.Acquisitions()) && made;
    const double fileMs = BestMsEach([&] { made = floor.MakeFile() && made; }, [] {});
    const double imagesMs = BestMsEach([&] { floor.MakeImages(); }, [] {});
    const double storeFileMs = BestMsEach([&] { made = floor.WriteStoreFile(bySlot) && made; }, [] {});
    if (floor.Values() == 0 || !made) {
        std::fputs("no records, or no file made\n", stderr);
        return false;
    }
    PrintRow(name, floorMs, baselineMs);
    std::fprintf(stderr,
                 "%zu values: a new file %.3f ms in one thread, the store's file of them %.3f ms; for a saved state, "
                 "their images of %zu bytes %.3f ms\n",
                 floor.Values(), fileMs, storeFileMs, floor.ImageBytes(), imagesMs);
    return true;
}

}  // namespace bench

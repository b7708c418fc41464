#include "app/validation/run/project_file.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtEndian>

#include "app/subwindow/frame_spool.h"
#include "common/frame/wave_data_stream.h"
#include "common/io/block_inflater.h"
#include "common/io/compressed_data_stream.h"
#include "common/io/safe_file.h"

namespace {

constexpr char kEvMagic[] = "Orvek Eletrical Validation Project";
constexpr char kPsMagic[] = "Orvek Power on Timing Sequence Test Project";

enum Section { kSettings, kAnalysisSettings, kFrames, kOverview, kAnalyserState, kSectionCount };

enum class Tag : qint32 {
    Settings = 0x321ED67,
    EvSettings = 0x321ED68,
    Frames = 0x321ED69,
    EvOverview = 0x321ED6A,
    AnalyserState = 0x321ED6B,
    PsSettings = 0x321ED6C,
    PsOverview = 0x321ED6D,
};

struct Header {
    std::array<char, 64> magic{};
    qint64 fileId = 0x22612309;
    qint64 formatId = 20230203;
    qint64 fileSize = 0;  ///< Checked only when it is not 0.
    qint64 testCount = 0;
    qint64 failCount = 0;
    qint64 sectionCount = kSectionCount;
    std::array<qint64, kSectionCount> offsets{};
};
static_assert(sizeof(Header) == 152);

/// The analyser's state follows the marks: big-endian, this tag, a version, a flag byte and, from version 2, a list.
constexpr qint32 kMarksTag = 0x4D464C47;
constexpr qint32 kMarksVersion = 2;
constexpr int kMarkBytes = 16;

/// No deflate stream expands by more.
constexpr qint64 kMaxExpansion = 1032;
/// Settings records take kilobytes; these bounds keep a block that claims more from taking the memory.
constexpr qint64 kMaxSettingsBytes = 16 << 20;
/// The report is one byte array when it is saved, and so no larger; its own lengths end it.
constexpr qint64 kMaxOverviewBytes = std::numeric_limits<int>::max() - 64;
/// The analyser's state, and the marks before it, are one byte array when they are saved, and so no larger.
constexpr qint64 kMaxStateBytes = std::numeric_limits<int>::max() - 64;
/// A frame's header part, with its lists of records and lengths, lies in its first bytes; it is looked for in more
/// and more of them, up to the most.
constexpr qint64 kFirstHeadBytes = 64 << 10;
constexpr qint64 kMaxHeadBytes = 16 << 20;
/// Blocks are inflated, frames onto the disk, this many bytes at a time.
constexpr qint64 kInflatePieceBytes = 4 << 20;
/// Of frames read and being compressed ahead of the one that is written.
constexpr qint64 kMaxPendingFrameBytes = 1LL << 30;
constexpr double kFramesStartPercent = 40;
constexpr double kFramesPercent = 30;

bool StartsWith(const QString& path, const char* magic) {
    QFile file(path);
    return OpenRegularFile(file) && file.read(qstrlen(magic)) == magic;
}

QByteArray StateBlock(const ProjectData& project) {
    const ExclusionMarks marks = project.reportModified ? project.marks : ExclusionMarks();
    QByteArray block;
    CompressedDataStream stream(&block, QIODevice::WriteOnly);
    stream.WriteInt32(kMarksTag).WriteInt32(kMarksVersion).WriteInt8(project.reportModified).WriteInt32(marks.size());
    for (const auto& [row, instance] : marks) {
        stream.WriteInt32(row.table).WriteInt32(row.waveform).WriteInt32(row.occurrence).WriteInt32(instance);
    }
    return block + project.analyserState;
}

/// The state is cut out of the block in place, so that a large one is never held twice.
bool ReadStateBlock(QByteArray block, ProjectData& project) {
    qint64 markBytes = 0;
    {
        BoundedReader reader(block);
        if (reader.Read<qint32>() == kMarksTag) {
            const auto version = reader.Read<qint32>();
            project.reportModified = reader.Read<qint8>() != 0;
            for (int left = version >= kMarksVersion ? reader.ReadCount(kMarkBytes) : 0; left > 0; --left) {
                project.marks.append(
                    {{reader.Read<qint32>(), reader.Read<qint32>(), reader.Read<qint32>()}, reader.Read<qint32>()});
            }
            if (!reader.Ok()) {
                return false;
            }
            markBytes = block.size() - reader.BytesLeft();
        }
    }
    project.analyserState = std::move(block.remove(0, static_cast<int>(markBytes)));
    return true;
}

/// Where a block's content ends, as `StateEnd` tells it of a state.
using ContentEnd = StateEnd;

/// Where the report ends: the overview's table, the number of details, and each one's title and table, by their
/// lengths, as `EvResultTables::SaveToBytes` writes them.
std::optional<qint64> ReportEnd(const QByteArray& head, qint64 total) {
    qint64 at = 0;
    // False while the head is short of the next word; `at` beyond `total` once a length reaches past it.
    const auto skipArray = [&] {
        if (at + qint64{sizeof(quint32)} > head.size()) {
            return false;
        }
        const auto length = qFromBigEndian<quint32>(head.constData() + at);
        at += sizeof(quint32) + (length == std::numeric_limits<quint32>::max() ? 0 : qint64{length});
        return true;
    };
    if (!skipArray()) {
        return std::nullopt;
    }
    if (at + qint64{sizeof(qint32)} > std::min<qint64>(head.size(), total)) {
        return at > total ? std::optional<qint64>(-1) : std::nullopt;
    }
    const auto details = qFromBigEndian<qint32>(head.constData() + at);
    at += sizeof(qint32);
    for (qint64 left = 2 * qint64{details}; left > 0 && at <= total; --left) {
        if (!skipArray()) {
            return std::nullopt;
        }
    }
    return details < 0 || at > total ? -1 : at;
}

/// Where the state block ends: the marks, by their count, and then the analyser's state, by `stateEnd`.
std::optional<qint64> StateBlockEnd(const QByteArray& head, qint64 total, const StateEnd& stateEnd) {
    constexpr qint64 kListAt = 9;
    constexpr qint64 kListBytesAt = kListAt + sizeof(qint32);
    if (head.size() < kListBytesAt) {
        return head.size() == total ? std::optional<qint64>(total) : std::nullopt;
    }
    qint64 markBytes = 0;
    if (qFromBigEndian<qint32>(head.constData()) == kMarksTag) {
        const auto version = qFromBigEndian<qint32>(head.constData() + sizeof(qint32));
        const auto count = version >= kMarksVersion ? qFromBigEndian<qint32>(head.constData() + kListAt) : 0;
        markBytes = version >= kMarksVersion ? kListBytesAt + qint64{count} * kMarkBytes : kListAt;
        if (count < 0 || markBytes > total) {
            return -1;
        }
        if (markBytes > head.size()) {
            return std::nullopt;
        }
    }
    const QByteArray state =
        QByteArray::fromRawData(head.constData() + markBytes, static_cast<int>(head.size() - markBytes));
    const std::optional<int64_t> end = stateEnd(state, total - markBytes);
    if (!end) {
        return std::nullopt;
    }
    return *end >= 0 ? markBytes + *end : -1;
}

/// Compresses blocks on threads of its own, as many as the machine has, while the caller writes those before them.
/// It outlives the work that it was given: the blocks' bytes are the caller's.
class BlockCompressor {
public:
    BlockCompressor() { m_pool.setMaxThreadCount(QThread::idealThreadCount()); }
    ~BlockCompressor() { m_pool.waitForDone(); }
    BlockCompressor(const BlockCompressor&) = delete;
    BlockCompressor& operator=(const BlockCompressor&) = delete;

    int Threads() const { return m_pool.maxThreadCount(); }

    QFuture<QByteArray> Start(const QByteArray& bytes) {
        return QtConcurrent::run(&m_pool, [bytes] { return qCompress(bytes); });
    }

    /// Nothing when `read` finds nothing. What it reads is compressed already.
    QFuture<std::optional<QByteArray>> Start(std::function<QByteArray()> read) {
        return QtConcurrent::run(&m_pool, [read = std::move(read)]() -> std::optional<QByteArray> {
            const QByteArray block = read();
            return block.isEmpty() ? std::nullopt : std::optional(block);
        });
    }

private:
    QThreadPool m_pool;
};

/// The frames' blocks in order, read from their spool files, which keep them compressed, a few ahead of the one asked
/// for, so that memory holds only those few. A frame is not read once the save is cancelled.
class FrameBlocks {
public:
    struct Block {
        QByteArray compressed;
        qint64 bytes = 0;  ///< Of its spool file.
    };

    FrameBlocks(BlockCompressor& compressor, const FrameSpool& frames, int count, const std::atomic_bool& cancel)
        : m_compressor(compressor), m_frames(frames), m_count(count), m_cancel(cancel) {
        Fill();
    }

    /// Nothing for a frame whose file is missing or empty.
    std::optional<Block> Next() {
        const auto [future, bytes] = m_pending.front();
        m_pending.pop_front();
        m_pendingBytes -= bytes;
        Fill();
        std::optional<QByteArray> compressed = future.result();
        return compressed ? std::optional(Block{std::move(*compressed), bytes}) : std::nullopt;
    }

private:
    void Fill() {
        // One for each thread that compresses and one more that waits to be written, unless the frames are so large
        // that fewer of them fill the memory that the save may take.
        while (m_next < m_count && std::ssize(m_pending) <= m_compressor.Threads() &&
               (m_pending.empty() || m_pendingBytes < kMaxPendingFrameBytes)) {
            const int index = m_next++;
            const qint64 bytes = m_frames.CompressedSize(index);
            m_pending.push_back({m_compressor.Start([index, &frames = m_frames, &cancel = m_cancel] {
                                     return cancel ? QByteArray() : frames.ReadCompressed(index);
                                 }),
                                 bytes});
            m_pendingBytes += bytes;
        }
    }

    BlockCompressor& m_compressor;
    const FrameSpool& m_frames;
    const int m_count;
    const std::atomic_bool& m_cancel;
    int m_next = 0;
    std::deque<std::pair<QFuture<std::optional<QByteArray>>, qint64>> m_pending;
    qint64 m_pendingBytes = 0;
};

class ProjectWriter {
public:
    explicit ProjectWriter(const QString& path) : file(path) {}

    template <typename T>
    void Write(const T& value) {
        file.Write(&value, sizeof value);
    }

    void WriteBlock(const QByteArray& bytes) {
        Write<qint64>(bytes.size());
        file.Write(bytes);
    }

    void Begin(Section section, Tag tag) {
        header.offsets[section] = file.Device()->pos();
        Write(tag);
    }

    /// `block` is compressed already.
    void WriteSection(Section section, Tag tag, const QByteArray& block) {
        Begin(section, tag);
        WriteBlock(block);
    }

    SafeFileWriter file;
    Header header;
};

/// After the first failure every read gives an empty value.
class ProjectReader {
public:
    explicit ProjectReader(QFile& file) : m_file(file), m_reader(&file), m_header(Read<Header>()) {}

    bool Ok() const { return m_reader.Ok(); }
    const Header& FileHeader() const { return m_header; }

    void Require(bool condition) {
        if (!condition) {
            m_reader.Fail();
        }
    }

    template <typename T>
    T Read() {
        T value{};
        m_reader.ReadRaw(&value, sizeof value);
        return value;
    }

    QByteArray ReadBlock() { return m_reader.ReadBytes(Read<qint64>()); }

    /// A block that claims more than `maxBytes` is damage, and is not inflated. `end`, when given, tells from the bytes
    /// inflated so far where their content ends: a block that claims other than that is damage too, and it is inflated
    /// no further than the piece that shows it.
    QByteArray ReadCompressed(qint64 maxBytes, const ContentEnd& end = nullptr) {
        const QByteArray block = ReadBlock();
        BlockInflater inflater(block);
        const qint64 size = inflater.DeclaredSize();
        Require(size >= 0 && size <= block.size() * kMaxExpansion && size <= maxBytes);
        // The bytes grow with what the stream gives, not with what the block claims, so that a claim beyond the
        // stream is refused before its memory is taken.
        QByteArray bytes;
        bool ended = !end;
        // Asked again only once the bytes have doubled, so that a reader that walks them from their start walks each
        // byte a few times at most.
        qint64 asked = 0;
        while (Ok() && inflater.Produced() < size) {
            Require(inflater.Inflate(bytes, kInflatePieceBytes));
            if (!ended && Ok() && (bytes.size() >= 2 * asked || inflater.Produced() >= size)) {
                asked = bytes.size();
                const std::optional<qint64> at = end(bytes, size);
                ended = at.has_value();
                Require(!at || *at == size);
            }
        }
        // An empty record is stored as the size word alone, without a stream.
        Require(size == 0 || inflater.Finished());
        return Ok() ? bytes : QByteArray();
    }

    void Seek(qint64 position) { Require(m_file.seek(position)); }
    qint64 Position() const { return m_file.pos(); }

    void Begin(Section section, Tag tag) {
        const qint64 offset = m_header.offsets[section];
        Require(offset >= qint64{sizeof(Header)} && offset < m_file.size() && m_file.seek(offset));
        Require(Read<Tag>() == tag);
    }

    QByteArray ReadSection(Section section, Tag tag, qint64 maxBytes, const ContentEnd& end = nullptr) {
        Begin(section, tag);
        return ReadCompressed(maxBytes, end);
    }

    /// What a section's block claims that it will inflate to; the reader comes back to where it was.
    qint64 DeclaredSize(Section section, Tag tag) {
        const qint64 back = Position();
        Begin(section, tag);
        const QByteArray block = ReadBlock();
        Seek(back);
        Require(block.size() >= 4);
        return Ok() ? qFromBigEndian<quint32>(block.constData()) : 0;
    }

private:
    QFile& m_file;
    BoundedReader m_reader;
    const Header m_header;
};

/// The size of the frame that a block holds, as its own header part gives it, or -1 when the block claims another.
qint64 FrameSize(const QByteArray& block) {
    BlockInflater inflater(block);
    const qint64 most = std::min(inflater.DeclaredSize(), kMaxHeadBytes);
    QByteArray head;
    for (qint64 step = kFirstHeadBytes; inflater.Inflate(head, step - head.size()); step *= 4) {
        if (const std::optional<qint64> size = StoredWaveDataSize(head)) {
            return *size == inflater.DeclaredSize() ? *size : -1;
        }
        if (head.size() >= most) {
            break;
        }
    }
    return -1;
}

/// Keeps a frame block on the disk as it stands, once the whole of it has inflated, a piece at a time, to the size
/// that it claims. False when the block is damaged or the disk is full.
bool Spool(const QByteArray& block, FrameSpool& frames, bool& damaged) {
    BlockInflater inflater(block);
    for (QByteArray piece; inflater.Produced() < inflater.DeclaredSize(); piece.clear()) {
        if (!inflater.Inflate(piece, kInflatePieceBytes)) {
            damaged = true;
            return false;
        }
    }
    damaged = !inflater.Finished();
    return !damaged && frames.AppendCompressed(block);
}

void Finish(_FILE_SAVE_PROGRESS& progress) {
    progress.percent = 100;
    progress.done = 1;
}

}  // namespace

bool IsEVProjectFile(const QString& path) {
    return StartsWith(path, kEvMagic);
}

bool IsPSProjectFile(const QString& path) {
    return StartsWith(path, kPsMagic);
}

ProjectError SaveProjectFile(const QString& path, const ProjectData& project, const FrameSpool& frames,
                             _FILE_SAVE_PROGRESS& progress, const std::atomic_bool& cancel, QList<int>* missingFrames) {
    const bool validation = project.kind == ApiMode::Validation;
    if (validation && project.oversizedResults) {
        return ProjectError::TooLarge;
    }
    if (validation && (project.analyserState.isEmpty() || project.report.isEmpty())) {
        return ProjectError::Damaged;
    }
    ProjectWriter out(path);
    if (!out.file.Ok()) {
        return ProjectError::CannotOpen;
    }
    progress.total = 1;
    // Every block is compressed by itself, so all can be compressed at once and only their writing keeps to the order
    // of the file. The large records go first: they are done by the time their turn comes.
    BlockCompressor compressor;
    // Frames that a run adds meanwhile are not this save's.
    const int frameCount = frames.GetTempWaveFileCount();
    const QByteArray settings = validation ? project.validation.Save() : WriteVariantRecordList(project.powerSequence);
    const QByteArray state = StateBlock(project);
    QFuture<QByteArray> stateBlock = compressor.Start(state);
    QFuture<QByteArray> reportBlock = compressor.Start(validation ? project.report : QByteArray());
    QFuture<QByteArray> panelBlock = compressor.Start(project.panel);
    QFuture<QByteArray> settingsBlock = compressor.Start(settings);
    FrameBlocks frameBlocks(compressor, frames, frameCount, cancel);

    // The bar follows the bytes that are compressed, which is where the time goes.
    qint64 total = project.panel.size() + settings.size() + state.size() + (validation ? project.report.size() : 0);
    for (int index = 0; index < frameCount; ++index) {
        total += frames.CompressedSize(index);
    }
    qint64 done = 0;
    const auto advance = [&](qint64 bytes) {
        done += bytes;
        progress.percent = total > 0 ? 100.0 * static_cast<double>(done) / static_cast<double>(total) : 0;
    };

    qstrcpy(out.header.magic.data(), validation ? kEvMagic : kPsMagic);
    out.header.testCount = project.testCount;
    out.header.failCount = project.failCount;
    out.Write(out.header);
    out.WriteBlock(project.waveFileHeader);
    out.WriteSection(kSettings, Tag::Settings, panelBlock.result());
    advance(project.panel.size());
    out.WriteSection(kAnalysisSettings, validation ? Tag::EvSettings : Tag::PsSettings, settingsBlock.result());
    advance(settings.size());

    out.Begin(kFrames, Tag::Frames);
    out.Write<qint32>(frameCount);
    for (int index = 0; index < frameCount && !cancel && out.file.Ok(); ++index) {
        const std::optional<FrameBlocks::Block> frame = frameBlocks.Next();
        if (cancel) {
            return ProjectError::None;
        }
        // A run that stopped because the working folder was full has no file for its last frames; the results and
        // the other frames are still worth keeping.
        if (!frame) {
            out.WriteBlock({});
            if (missingFrames) {
                missingFrames->append(index + 1);
            }
            continue;
        }
        out.WriteBlock(frame->compressed);
        advance(frame->bytes);
    }
    if (cancel) {
        return ProjectError::None;
    }

    if (validation) {
        out.WriteSection(kOverview, Tag::EvOverview, reportBlock.result());
        advance(project.report.size());
    } else {
        out.Begin(kOverview, Tag::PsOverview);
    }
    out.WriteSection(kAnalyserState, Tag::AnalyserState, stateBlock.result());
    advance(state.size());
    out.file.Device()->seek(0);
    out.Write(out.header);
    Finish(progress);
    return out.file.Commit() ? ProjectError::None : ProjectError::CannotOpen;
}

ProjectError LoadProjectFile(const QString& path, ProjectData& project, FrameSpool& frames,
                             _FILE_SAVE_PROGRESS& progress, const std::atomic_bool& cancel,
                             const StateEndFor& stateEndFor, std::optional<qint64> room) {
    QFile file(path);
    if (!OpenRegularFile(file)) {
        return ProjectError::CannotOpen;
    }
    progress.total = 1;
    ProjectReader in(file);
    const Header& header = in.FileHeader();
    const QByteArray magic(header.magic.data(), static_cast<int>(qstrnlen(header.magic.data(), header.magic.size())));
    const bool validation = magic == kEvMagic;
    in.Require((validation || magic == kPsMagic) && header.fileId == Header().fileId &&
               header.formatId == Header().formatId && (header.fileSize == 0 || header.fileSize == file.size()) &&
               header.testCount >= 0 && header.failCount >= 0 && header.failCount <= header.testCount);
    project.kind = validation ? ApiMode::Validation : ApiMode::PowerSequence;
    project.testCount = header.testCount;
    project.failCount = header.failCount;
    project.waveFileHeader = in.ReadBlock();
    project.panel = in.ReadSection(kSettings, Tag::Settings, kMaxSettingsBytes);
    const QByteArray settings =
        in.ReadSection(kAnalysisSettings, validation ? Tag::EvSettings : Tag::PsSettings, kMaxSettingsBytes);
    in.Require(validation ? project.validation.Load(settings) : ReadVariantRecordList(project.powerSequence, settings));

    in.Begin(kFrames, Tag::Frames);
    const auto count = in.Read<qint32>();
    // Every judged acquisition keeps its waveform, so a count that the frames contradict is damage.
    in.Require(count >= 0 && count == header.testCount);
    // Before a byte goes to the disk: each frame must be the size that its own header gives, and the frames, which
    // are spooled as they are stored, and the analyser's state, which goes to its files, must fit on the disk together.
    const qint64 framesStart = in.Position();
    qint64 spooled = in.DeclaredSize(kAnalyserState, Tag::AnalyserState);
    in.Require(spooled <= kMaxStateBytes);
    for (int index = 0; index < count && in.Ok() && !cancel; ++index) {
        const QByteArray block = in.ReadBlock();
        // An empty block stands for a frame that the run could not keep; it takes no room.
        in.Require(block.isEmpty() || FrameSize(block) >= 0);
        spooled += block.size();
    }
    // A sound file that a full working folder cannot take is not damaged: the user is to make room, not to doubt it.
    if (in.Ok() && !cancel && spooled > room.value_or(FrameSpool::BytesAvailable())) {
        return ProjectError::NoRoom;
    }
    in.Seek(framesStart);
    for (int index = 0; index < count && in.Ok() && !cancel; ++index) {
        progress.percent = kFramesStartPercent + kFramesPercent * index / count;
        bool damaged = false;
        const QByteArray block = in.ReadBlock();
        if (in.Ok() && block.isEmpty()) {
            frames.AppendMissing();
        } else if (in.Ok() && !Spool(block, frames, damaged)) {
            return damaged ? ProjectError::Damaged : ProjectError::CannotOpen;
        }
    }

    if (validation) {
        project.report = in.ReadSection(kOverview, Tag::EvOverview, kMaxOverviewBytes, ReportEnd);
    } else {
        in.Begin(kOverview, Tag::PsOverview);
    }
    // The state is inflated only as far as its own counts and lengths reach, which a few pieces show of a state that
    // claims more than it holds.
    ContentEnd stateEnd;
    if (const StateEnd analyserEnd = in.Ok() && stateEndFor ? stateEndFor(project) : nullptr) {
        stateEnd = [analyserEnd](const QByteArray& head, qint64 total) {
            return StateBlockEnd(head, total, analyserEnd);
        };
    }
    in.Require(ReadStateBlock(in.ReadSection(kAnalyserState, Tag::AnalyserState, kMaxStateBytes, stateEnd), project));
    Finish(progress);
    return in.Ok() ? ProjectError::None : ProjectError::Damaged;
}

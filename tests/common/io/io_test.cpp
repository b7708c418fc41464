#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <random>

#include <QBuffer>
#include <QDir>
#include <QtEndian>

#include "common/io/block_deflater.h"
#include "common/io/block_inflater.h"
#include "common/io/compressed_data_stream.h"
#include "common/io/safe_file.h"
#include "common/io/tagged_records.h"
#include "tests/support/test_files.h"

TEST(CompressedDataStream, TypedValuesAreBigEndianAndRawOnesAsInMemory) {
    QByteArray bytes;
    CompressedDataStream out(&bytes, QIODevice::WriteOnly);
    const qint32 hundred = 100;
    out.WriteInt32(hundred).WriteBool(true).WriteRaw(&hundred, sizeof hundred);
    out.WriteByteArray({}).WriteByteArray("").WriteString("µ").Close();
    EXPECT_EQ(bytes, Hex("00000064 01 64000000 FFFFFFFF 00000000 00000002 00B5"));

    BoundedReader in(bytes);
    EXPECT_EQ(in.Read<qint32>(), 100);
    EXPECT_TRUE(in.Skip(5));
    EXPECT_TRUE(in.ReadByteArray().isNull());
    EXPECT_FALSE(in.ReadByteArray().isNull());
    EXPECT_EQ(in.ReadString(), "µ");
    EXPECT_TRUE(in.AtEnd() && in.Ok());
}

TEST(CompressedDataStream, ReadingPastTheEndGivesZeroAndFails) {
    CompressedDataStream in(Hex("01 02"));
    qint32 value = 7;
    in.ReadInt32(value);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(in.Ok());
}

TEST(BoundedReader, ReadsTheVariantsThatQtWrites) {
    const QVariantList values{QVariant(),
                              5,
                              2.5,
                              qlonglong{1} << 40,
                              "text",
                              QByteArray("raw"),
                              QStringList{"a", "b"},
                              QVariant(QVariantList{1, "x"})};
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QVariant(values);
    BoundedReader in(bytes);
    EXPECT_EQ(in.ReadVariant().toList(), values);
    EXPECT_TRUE(in.AtEnd() && in.Ok());
}

TEST(BoundedReader, BelievesNoLengthBeyondTheBytesLeft) {
    for (const char* variant : {"0000000C 00 7FFFFFF0 00", "0000000A 00 00000003 004100", "00000009 00 7FFFFFFF 00",
                                "0000000B 00 80000000", "00000008 00 7FFFFFFF", "00000002 00 0000"}) {
        BoundedReader in(Hex(variant));
        EXPECT_FALSE(in.ReadVariant().isValid()) << variant;
        EXPECT_FALSE(in.Ok()) << variant;
    }
}

TEST(BlockInflater, GivesWhatTheBlockClaimsInPiecesAndNoMore) {
    const QByteArray text = QByteArray("inflated a piece at a time ").repeated(1000);
    const QByteArray block = qCompress(text);
    const auto inflate = [](const QByteArray& block, qint64 piece) {
        BlockInflater inflater(block);
        QByteArray out;
        while (inflater.Produced() < inflater.DeclaredSize() && inflater.Inflate(out, piece)) {
        }
        return std::pair{out, inflater.Finished()};
    };
    for (const qint64 piece : {1, 1000, 1 << 20}) {
        EXPECT_EQ(inflate(block, piece), std::pair(text, true)) << piece;
    }
    QByteArray claimsLess = block;
    qToBigEndian<quint32>(text.size() - 1, claimsLess.data());
    EXPECT_EQ(inflate(claimsLess, 4096), std::pair(text.chopped(1), false));
    QByteArray claimsMore = block;
    qToBigEndian<quint32>(text.size() + 1, claimsMore.data());
    EXPECT_FALSE(inflate(claimsMore, 4096).second);
    EXPECT_FALSE(inflate(block.chopped(10), 4096).second);
    EXPECT_FALSE(inflate(block.left(3), 4096).second);
    EXPECT_EQ(BlockInflater(block.left(3)).DeclaredSize(), -1);
}

// Bytes that repeat over more than a piece and then do not, so that pieces reach back into the one before; zlib's own
// reader, behind qUncompress, must take the pieces as one stream.
TEST(DeflateBlock, MakesABlockThatQtInflatesToTheSameBytes) {
    std::mt19937 random(7);
    QByteArray bytes(3 * (1 << 20) + 12345, '\0');
    for (int i = 0; i < bytes.size(); ++i) {
        bytes[i] = i < (1 << 21) ? char("I2C bus"[i % 7]) : char(random() % 4);
    }
    for (const int size : {0, 1, 1 << 20, int(bytes.size())}) {
        for (const int level : {1, -1, 9}) {
            const QByteArray part = bytes.left(size);
            const QByteArray block = DeflateBlock(part, level);
            EXPECT_EQ(qUncompress(block), part) << size << " bytes at level " << level;
            EXPECT_EQ(qFromBigEndian<quint32>(block.constData()), quint32(size));
            if (size > 1) {
                EXPECT_LT(block.size(), size / 2) << size << " bytes at level " << level;
            }
        }
    }
    // The same bytes in parts, cut within pieces, on a piece's edge, and into nothing at all, as they would be at once.
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    std::vector<std::span<const uint8_t>> parts;
    for (const auto& [begin, end] :
         {std::pair{0, 77}, {77, 77}, {77, 1 << 20}, {1 << 20, (1 << 21) + 5}, {(1 << 21) + 5, int(bytes.size())}}) {
        parts.emplace_back(data + begin, size_t(end - begin));
    }
    EXPECT_EQ(qUncompress(DeflateBlock(parts)), bytes);
}

TEST(TaggedRecords, FieldsCheckTheirLengthAndCutFormsAreRefused) {
    qint32 number = 0x0102;
    char area[3] = {9, 9, 9};
    const TaggedField fields[] = {{7, number}, {8, area, TagLength::AtMost}};
    QByteArray form;
    fields[0].AppendTo(form);
    EXPECT_EQ(form, Hex("00000007 00000004 02010000"));
    EXPECT_EQ(SplitTaggedRecords(form)->front().value, Hex("02010000"));
    EXPECT_FALSE(SplitTaggedRecords(form.chopped(1)));
    EXPECT_FALSE(SplitTaggedRecords(Hex("00000007 FFFFFFFF")));

    EXPECT_FALSE(FindTaggedField(fields, 7)->Assign(Hex("01")));
    EXPECT_FALSE(FindTaggedField(fields, 8)->Assign(Hex("01020304")));
    EXPECT_TRUE(FindTaggedField(fields, 8)->Assign(Hex("01")));
    EXPECT_EQ(QByteArray(area, 3), Hex("01 00 00"));
}

TEST(SafeFile, AFullDiskLeavesTheOldFileAndNothingElse) {
    const QString path = PutFile(ScratchPath("capture"), "old");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool bufferedWritten = WriteFileSafely(path, QByteArray(200, 'x'));
    const bool largeWritten = WriteFileSafely(path, QByteArray(1 << 20, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(bufferedWritten);
    EXPECT_FALSE(largeWritten);
    EXPECT_EQ(FileBytes(path), "old");
    EXPECT_EQ(QDir(ScratchPath()).entryList(QDir::Files | QDir::Hidden), QStringList{"capture"});
    EXPECT_TRUE(WriteFileSafely(path, "new"));
    EXPECT_EQ(ReadWholeFile(path), "new");
    EXPECT_FALSE(ReadWholeFile(path, 2));
}

TEST(SafeFile, ALargeFileIsPushedToTheDiskInStepsAndReadsBackWhole) {
    const QString path = PutFile(ScratchPath("capture"), "old");
    QByteArray expected;
    {
        SafeFileWriter file(path);
        for (int piece = 0; piece < 40; ++piece) {
            const QByteArray bytes(1 << 20, static_cast<char>('a' + piece % 26));
            ASSERT_TRUE(file.Write(bytes));
            expected += bytes;
        }
        ASSERT_TRUE(file.Commit());
    }
    EXPECT_EQ(FileBytes(path), expected);

    // A disk that fills up after the first steps still leaves the old file.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{20 << 20, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    SafeFileWriter file(path);
    bool written = true;
    for (int piece = 0; piece < 40 && written; ++piece) {
        written = file.Write(QByteArray(1 << 20, 'x'));
    }
    written = written && file.Commit();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(written);
    EXPECT_EQ(FileBytes(path), expected);
}

TEST(SafeFile, AStreamThatSeeksBackOverStepsPushedToTheDiskWritesWhatItWouldInMemory) {
    // As a waveform file is written: small values, then pieces of a MiB well past two steps, then a patch near the
    // start, then more values.
    std::mt19937 random(22);
    QByteArray piece(1 << 20, Qt::Uninitialized);
    const auto write = [&](QIODevice& device) {
        random.seed(22);
        CompressedDataStream stream(&device);
        stream.WriteInt32(22).WriteInt64(0).WriteString("unit");
        for (int left = 45; left > 0; --left) {
            std::ranges::generate(piece, [&] { return static_cast<char>(random()); });
            stream.WriteRaw(piece.constData(), piece.size() - left);
        }
        const qint64 end = device.pos();
        device.seek(4);
        stream.WriteInt64(end);
        device.seek(end);
        stream.WriteByteArray("tail").WriteInt8(0);
        return stream.Ok();
    };
    QBuffer memory;
    memory.open(QIODevice::WriteOnly);
    ASSERT_TRUE(write(memory));

    const QString path = PutFile(ScratchPath("capture"), "old");
    SafeFileWriter file(path);
    ASSERT_TRUE(write(*file.Device()));
    ASSERT_TRUE(file.Commit());
    EXPECT_GT(memory.size(), 40 << 20);
    EXPECT_TRUE(FileBytes(path) == memory.data());
}

TEST(SafeFile, AWriterKilledHalfwayLeavesTheOldFileWhole) {
    const QByteArray old(3 << 20, 'o');
    const QString path = PutFile(ScratchPath("capture"), old);
    int halfway[2];
    ASSERT_EQ(pipe(halfway), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // Half of a new file is on the disk when the writer dies; it never commits.
        SafeFileWriter file(path);
        const char done = file.Write(QByteArray(2 << 20, 'n')) ? 1 : 0;
        [[maybe_unused]] const auto sent = write(halfway[1], &done, 1);
        pause();
        _exit(0);
    }
    char done = 0;
    ASSERT_EQ(read(halfway[0], &done, 1), 1);
    // The new file may have no name until it is committed, so it is found among the writer's open files.
    bool newFileWritten = false;
    for (const auto& open : std::filesystem::directory_iterator("/proc/" + std::to_string(writer) + "/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(open.path(), error).string();
        newFileWritten |= target.starts_with(ScratchPath().toStdString()) &&
                          std::filesystem::file_size(open.path(), error) == (2u << 20);
    }
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    close(halfway[0]);
    close(halfway[1]);

    EXPECT_EQ(done, 1);
    EXPECT_TRUE(newFileWritten);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadWholeFile(path), old);
    EXPECT_TRUE(WriteFileSafely(path, "new"));
    EXPECT_EQ(ReadWholeFile(path), "new");
}

TEST(SafeFile, WritesOnlyARegularFileOrANewOneAndNeverThroughALinkOntoAnythingElse) {
    for (const NonFile kind : {NonFile::Pipe, NonFile::Socket, NonFile::Device}) {
        const QString path = MakeNonFile(kind, "thing");
        ASSERT_FALSE(path.isEmpty()) << int(kind);
        const QString link = ScratchPath("link");
        ASSERT_TRUE(QFile::link(path, link));
        for (const QString& target : {path, link}) {
            SafeFileWriter writer(target);
            EXPECT_FALSE(writer.Ok());
            EXPECT_FALSE(writer.Write("x", 1) || writer.Commit());
            EXPECT_TRUE(writer.ErrorText().contains("regular")) << writer.ErrorText().toStdString();
            EXPECT_FALSE(WriteFileSafely(target, "x"));
            QFile file(target);
            EXPECT_FALSE(OpenRegularFile(file));
            EXPECT_FALSE(ReadWholeFile(target));
        }
        EXPECT_TRUE(IsNonFile(kind, path)) << int(kind);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        ASSERT_TRUE(QFile::remove(link) && QFile::remove(path));
    }
    EXPECT_FALSE(WriteFileSafely(ScratchPath(), "x"));

    const QString file = ScratchPath("file");
    const QString link = ScratchPath("to-file");
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_TRUE(WriteFileSafely(link, "new"));
    ASSERT_TRUE(WriteFileSafely(file, "old"));
    EXPECT_TRUE(WriteFileSafely(link, "new"));
    EXPECT_EQ(ReadWholeFile(file), "new");
}

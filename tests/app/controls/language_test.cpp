#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include "app/controls/language_catalogue.h"
#include "app/controls/program_language.h"
#include "resources/built_catalogues.h"
#include "tests/support/test_files.h"

namespace {

constexpr char kCatalogue[] = "osq_lang_zh_cn.qm";

QString BuiltPath(const QString& name) {
    return QCoreApplication::applicationDirPath() + "/lang/" + name;
}

QString Manual() {
    return QCoreApplication::translate("WindowChrome", "OSQ User Manual");
}

/// Where each block of a catalogue starts, after its tag and length, by tag.
QMap<uchar, int> Blocks(const QByteArray& bytes) {
    QMap<uchar, int> blocks;
    for (int at = 16; at + 5 <= bytes.size();) {
        const auto length = qFromBigEndian<quint32>(bytes.constData() + at + 1);
        blocks[uchar(bytes[at])] = at + 5;
        at += 5 + int(length);
    }
    return blocks;
}

TEST(LanguageCatalogue, TheBuiltOnesAreKnownWholeAndHoldTogether) {
    ASSERT_FALSE(BuiltCatalogues().empty());
    for (const BuiltCatalogue& built : BuiltCatalogues()) {
        const std::optional<QByteArray> bytes = ReadCatalogue(BuiltPath(built.fileName));
        ASSERT_TRUE(bytes) << built.fileName;
        EXPECT_EQ(bytes->size(), built.bytes);
    }
    // Only a catalogue of the build's own is read, and only under its own name.
    const QString renamed = PutFile(ScratchPath("osq_lang_xx.qm"), FileBytes(BuiltPath(kCatalogue)));
    EXPECT_FALSE(ReadCatalogue(renamed));
    EXPECT_TRUE(CatalogueHoldsTogether(FileBytes(renamed)));
}

TEST(LanguageCatalogue, AnyFlippedBitOrChangedLengthIsRefused) {
    const QByteArray sound = FileBytes(BuiltPath(kCatalogue));
    const QString path = ScratchPath(kCatalogue);
    for (const int at : {0, 20, sound.size() / 2, sound.size() - 1}) {
        QByteArray flipped = sound;
        flipped[at] = char(flipped[at] ^ 0x10);
        EXPECT_FALSE(ReadCatalogue(PutFile(path, flipped))) << at;
    }
    EXPECT_FALSE(ReadCatalogue(PutFile(path, sound + '\0')));
    EXPECT_FALSE(ReadCatalogue(PutFile(path, sound.chopped(1))));
    EXPECT_TRUE(ReadCatalogue(PutFile(path, sound)));
}

// Qt believes every offset and length that it finds; each of these would send it outside the catalogue.
TEST(LanguageCatalogue, TablesThatLeadOutsideThemselvesDoNotHoldTogether) {
    const QByteArray sound = FileBytes(BuiltPath(kCatalogue));
    const QMap<uchar, int> blocks = Blocks(sound);
    ASSERT_TRUE(blocks.contains(0x42) && blocks.contains(0x69));
    const int hashes = blocks[0x42];
    const int messages = blocks[0x69];
    const auto patched = [&](int at, const QByteArray& bytes) {
        return QByteArray(sound).replace(at, bytes.size(), bytes);
    };
    const QByteArray dependency = Hex("96 00000004 00000000");
    const struct {
        const char* what;
        QByteArray bytes;
    } kCases[] = {
        {"a hash entry's message beyond the messages", patched(hashes + 4, Hex("7FFFFFFF"))},
        {"a field longer than its table", patched(messages + 1, Hex("7FFFFFF0"))},
        {"a field of an unknown kind", patched(messages, Hex("09"))},
        {"a catalogue that names another", sound.left(16) + dependency + sound.mid(16)},
        {"hashes without messages", sound.left(messages - 5)},
        {"contexts without a table", sound + Hex("2F 00000002 0000")},
        {"a context chain without its end", sound + Hex("2F 00000008 0001 0001 0000 0341")},
        {"no magic", patched(0, "x")},
    };
    for (const auto& [what, bytes] : kCases) {
        EXPECT_FALSE(CatalogueHoldsTogether(bytes)) << what;
    }
    EXPECT_TRUE(CatalogueHoldsTogether(sound + Hex("2F 00000009 0001 0001 0000 0141 00")));
}

TEST(ProgramLanguage, ADamagedCatalogueLeavesEnglishAndSaysWhichOnce) {
    const QString folder = ScratchPath("lang");
    QDir().mkpath(folder);
    QByteArray bytes = FileBytes(BuiltPath(kCatalogue));
    PutFile(folder + '/' + kCatalogue, bytes);
    {
        ProgramLanguage language("zh_cn", folder);
        EXPECT_STREQ(language.Current().code, "zh_cn");
        EXPECT_EQ(language.TakeUnusableCatalogue(), "");
        EXPECT_NE(Manual(), "OSQ User Manual");
    }
    EXPECT_EQ(Manual(), "OSQ User Manual");

    bytes[bytes.size() / 3] = char(bytes[bytes.size() / 3] ^ 0x01);
    PutFile(folder + '/' + kCatalogue, bytes);
    ProgramLanguage language("zh_cn", folder);
    EXPECT_STREQ(language.Current().code, "en");
    EXPECT_EQ(Manual(), "OSQ User Manual");
    EXPECT_EQ(language.TakeUnusableCatalogue(), folder + '/' + kCatalogue);
    EXPECT_EQ(language.TakeUnusableCatalogue(), "");
    EXPECT_FALSE(language.Install("zh_cn"));
    EXPECT_EQ(language.TakeUnusableCatalogue(), folder + '/' + kCatalogue);
    QFile::remove(folder + '/' + kCatalogue);
    EXPECT_FALSE(language.Install("zh_tw"));
    EXPECT_EQ(language.TakeUnusableCatalogue(), folder + "/osq_lang_zh_tw.qm");
}

}  // namespace

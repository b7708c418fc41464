#include <gmock/gmock.h>

#include "analysis/decode/la_decode_info_loader.h"
#include "tests/analysis/decode/plugin_folder.h"

using testing::ElementsAre;

namespace {

class Catalogue : public testing::Test, public PluginFolder {
protected:
    const QString cacheFile = WorkFolder() + "DecodeEnv.ovr";
};

TEST_F(Catalogue, ListsDecodersByDisplayNameAndSkipsOtherFiles) {
    const QString sink = Install("ProbeSink");
    const QString shared = Install("ProbeShared");
    PutFile(Path("junk.so"), "not a library");
    QFile::link(sink, Path("link.so"));

    const LaDecodeInfoLoader catalogue(WorkFolder());
    EXPECT_THAT(*catalogue.GetDecodeDisplayNameLists(), ElementsAre("Nand Flash", "spi"));
    EXPECT_THAT(*catalogue.GetDecodeNameList(), ElementsAre("NAND Flash", "spi"));
    EXPECT_THAT(*catalogue.GetDLLNameList(), ElementsAre(shared, sink));
    EXPECT_THAT(*catalogue.GetOsqDecodeDisplayNameLists(), ElementsAre("spi"));

    EXPECT_EQ(catalogue.GetDLLNameFromDecodeName("NAND Flash"), shared);
    EXPECT_EQ(catalogue.GetDLLNameFromDecodeName("Nand Flash"), shared);
    EXPECT_EQ(catalogue.GetDLLNameFromDecodeName("SPI"), "");
    EXPECT_EQ(catalogue.GetDecodeIndexFromDecodeName({}, "SPI"), 1);
    EXPECT_EQ(catalogue.GetDecodeIndexFromDecodeName({}, "CAN"), -1);

    const LaDecodeInfoLoader empty("");
    EXPECT_TRUE(empty.GetDLLNameList()->isEmpty());
    EXPECT_EQ(empty.GetDisplayNameFromDecodeName(WorkFolder(), "nand flash"), "Nand Flash");
}

TEST_F(Catalogue, TrustsTheCacheUntilThePluginChanges) {
    const QString file = Install("ProbeSink");
    LaDecodeInfoLoader catalogue(WorkFolder());
    QByteArray cache = FileBytes(cacheFile);
    const QList<QByteArray> lines = cache.split('\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "[/plugin/x64/ProbeSink.so]\r");
    EXPECT_EQ(lines[1].mid(24), "73 70 69  0  0  0  0  0 \r");
    EXPECT_EQ(lines[5].mid(48), ";\r");

    // A name that only the cache knows shows that the plug-in was not asked.
    PutFile(cacheFile, cache.replace("73 70 69", "63 61 6e"));
    QFile old(cacheFile);
    const QDateTime longAgo = QDateTime::fromSecsSinceEpoch(1'000'000);
    ASSERT_TRUE(old.open(QIODevice::Append) && old.setFileTime(longAgo, QFileDevice::FileModificationTime));
    catalogue.ScanAllDecodeDLL();
    EXPECT_THAT(*catalogue.GetDecodeNameList(), ElementsAre("can"));
    EXPECT_EQ(QFileInfo(cacheFile).lastModified(), longAgo) << "an unchanged cache is not written";

    QFile plugin(file);
    ASSERT_TRUE(plugin.open(QIODevice::ReadOnly) && plugin.setFileTime(longAgo, QFileDevice::FileModificationTime));
    catalogue.ScanAllDecodeDLL();
    EXPECT_THAT(*catalogue.GetDecodeNameList(), ElementsAre("spi"));

    PutFile(cacheFile, "[/plugin/x64/ProbeSink.so]\r\nzz \xff[");
    catalogue.ScanAllDecodeDLL();
    EXPECT_THAT(*catalogue.GetDecodeNameList(), ElementsAre("spi"));

    QFile::remove(file);
    catalogue.ScanAllDecodeDLL();
    EXPECT_TRUE(catalogue.GetDecodeNameList()->isEmpty());
    EXPECT_EQ(FileBytes(cacheFile), "");
}

}  // namespace

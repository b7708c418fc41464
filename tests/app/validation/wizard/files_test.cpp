#include <QDir>
#include <QFileDialog>

#include "common/validation/oev_file.h"
#include "tests/app/validation/wizard/wizard_fixture.h"

namespace {

class WizardFiles : public Wizard {
protected:
    /// Presses a button and answers its file dialog, which an empty path cancels. Returns the text of the message that
    /// follows, if one does, and rejects that.
    QString UseFile(const QString& button, const QString& path, int filter = 0) {
        QString message;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (auto* files = qobject_cast<QFileDialog*>(dialog); files != nullptr && !path.isEmpty()) {
                files->selectNameFilter(files->nameFilters()[filter]);
                Child<QLineEdit>(*files, "fileNameEdit").setText(path);
                dialog->accept();
            } else if (dialog != nullptr) {
                for (const QLabel* label : files != nullptr ? QList<QLabel*>() : dialog->findChildren<QLabel*>()) {
                    message += label->text().trimmed();
                }
                dialog->reject();
            }
        });
        answerer.start(0);
        Press(button);
        return message;
    }
};

TEST_F(WizardFiles, FreshI2cExportsTheStandardsLimits) {
    Press("btnNext", 3);
    EXPECT_EQ(RowCounts(), QList<int>({1, 15, 14}));
    EXPECT_FALSE(IsEnabled("tbFreq") || IsEnabled("tbTime") || IsEnabled("tbVolt"));
    EXPECT_EQ(UseFile("btnExport", ScratchPath("fresh")), "");

    EXPECT_EQ(FileBytes(ScratchPath("fresh.OEV")).size(), 10'204);
    EV_SETTINGS file;
    ASSERT_TRUE(LoadOevFile(ScratchPath("fresh.OEV"), file));
    EXPECT_EQ(BytesAt(file.limitArea, 0, 4), "I2CV");
    EXPECT_EQ(BytesAt(file.limitArea, 384, 6), Hex("80F7 7B88 FF7F"));
    EXPECT_EQ(BytesAt(file.limitArea, 752, 3), Hex("3F 3F 00"));
    for (const auto& [offset, value] :
         {std::pair{888, 0xA0}, {896, 0xAF}, {904, 0x5F}, {408, 2'310'000}, {416, 3'800'000}}) {
        EXPECT_EQ(NumberAt<qint64>(file.limitArea, offset), value) << offset;
    }
    EXPECT_EQ(file.channelItems[0].level, 1'650'000);
    EXPECT_EQ(file.channelItems[1].level, 1'650'000);
    EXPECT_EQ(file.common.clockPeriod, 10'000'000);
}

TEST_F(WizardFiles, OnlyAWrittenExportConfirmsTheLimits) {
    const auto editAndExport = [this](const QString& path) {
        Find<QAbstractButton>("ckCustomEnable").setChecked(true);
        MaxEdit("Freq", 0).setText("90 KHz");
        const QString message = UseFile("btnExport", path);
        Press("btnPrev");
        Press("btnNext");
        return message;
    };
    SetVoltage(1.8);
    GoToLimits();
    EXPECT_EQ(editAndExport({}), "");
    QDir().mkpath(ScratchPath("folder.OEV"));
    EXPECT_TRUE(editAndExport(ScratchPath("folder")).contains("could not be written"));
    PutFile(ScratchPath("kept.OEV"), "old");
    EXPECT_TRUE(editAndExport(ScratchPath("kept")).contains("already exists"));
    EXPECT_EQ(FileBytes(ScratchPath("kept.OEV")), "old");
    EXPECT_EQ(wizard->Settings(), EV_SETTINGS());
    EXPECT_EQ(Range("Freq", 0), "0 kHz..100 kHz");
    EXPECT_FALSE(IsEnabled("tbFreq"));

    EXPECT_EQ(editAndExport(ScratchPath("done.oev")), "");
    EXPECT_EQ(wizard->Settings().isDefault, 0);
    EXPECT_EQ(Range("Freq", 0), "0 Hz..90 KHz");
    EXPECT_FALSE(IsShown("wdOverwrite"));
}

TEST_F(WizardFiles, AnImportSwitchesTheBusButNotTheResult) {
    ChooseBus("SMBus");
    SetVoltage(5);
    GoToLimits();
    wizard->reportModified = true;
    UseFile("btnExport", ScratchPath("bus"), 1);
    UseFile("btnExport", ScratchPath("bus.oev"), 1);
    EXPECT_TRUE(FileBytes(ScratchPath("bus.json")).replace(' ', "").contains(R"("reportModified":true)"));

    for (const char* name : {"bus.json", "bus.oev"}) {
        Open(EV_SETTINGS());
        EXPECT_EQ(UseFile("btnImport", ScratchPath(name)), "");
        EXPECT_EQ(Text("lbSCL"), "SMBUS CLK:");
        EXPECT_EQ(Text("spWorkVoltage"), "5.00 V");
        EXPECT_EQ(wizard->Settings(), EV_SETTINGS());
        EXPECT_EQ(Apply().protocolId, EvProtocolId::Smbus);
    }
}

TEST_F(WizardFiles, AnI3cExportReadsBackIntoTheSameBytes) {
    ChooseBus("MIPI I3C");
    Press("raMixedBus");
    GoToLimits();
    EXPECT_EQ(Table("Time_LegacyI2C").RowCount(), 16);
    EXPECT_EQ(UseFile("btnExport", ScratchPath("mixed.OEV")), "");
    EV_SETTINGS file;
    ASSERT_TRUE(LoadOevFile(ScratchPath("mixed.OEV"), file));
    EXPECT_EQ(NumberAt<qint64>(file.limitArea, 136), 606'550);

    Open(EV_SETTINGS());
    EXPECT_EQ(UseFile("btnImport", ScratchPath("mixed.OEV")), "");
    GoToLimits();
    EXPECT_EQ(UseFile("btnExport", ScratchPath("again.OEV")), "");
    EXPECT_EQ(FileBytes(ScratchPath("again.OEV")), FileBytes(ScratchPath("mixed.OEV")));
}

// The caller, who knows the instrument, says why no test can be run with the settings; the wizard stays open with them.
TEST_F(WizardFiles, ApplyIsRefusedWithTheReasonThatNoTestCanRun) {
    wizard->refusalOf = [](const EV_SETTINGS& settings) {
        return settings.protocolId == EvProtocolId::I2c ? std::optional<QString>("No item is enabled.") : std::nullopt;
    };
    GoToLimits();
    EXPECT_EQ(UseFile("btnNext", {}), "No item is enabled.");
    EXPECT_NE(wizard->result(), QDialog::Accepted);
    EXPECT_EQ(wizard->Settings(), EV_SETTINGS());
    wizard->refusalOf = {};
    EXPECT_EQ(Apply().protocolId, EvProtocolId::I2c);
}

TEST_F(WizardFiles, FilesThatThePagesCannotShowChangeNothing) {
    const auto saved = [](const char* name, EvProtocolId id, uint8_t speedMode) {
        EV_SETTINGS settings = DefaultEvSettings(id);
        settings.protocolId = id;
        settings.generalArea[offsetof(EVI2C_GeneralBlock, speedMode)] = speedMode;
        EXPECT_TRUE(EVSettings_UI::ExportOev(ScratchPath(name), &settings));
        return ScratchPath(name);
    };
    Press("btnNext");
    const QString unknown = "The file names a bus or a speed mode that is not known.";
    for (const auto& [path, reason] :
         {std::pair(PutFile(ScratchPath("empty.OEV"), ""),
                    QString("The file has no valid first record, so it is no validation settings file.")),
          {PutFile(ScratchPath("cut.json"), "{"), "The file cannot be read, or is no JSON document."},
          {saved("bus.OEV", EvProtocolId(EvProtocols().size()), 0), unknown},
          {saved("i2c.OEV", EvProtocolId::I2c, 6), unknown},
          {saved("smbus.OEV", EvProtocolId::Smbus, 5), unknown}}) {
        // A file that cannot be read says why.
        EXPECT_EQ(UseFile("btnImport", path), "File format Error!\n" + reason);
        QString told;
        EXPECT_FALSE(wizard->ImportOev(path, &told));
        if (!path.endsWith(".json")) {
            EXPECT_EQ(told, reason);
        }
    }
    EXPECT_EQ(UseFile("btnImport", saved("good.bin", EvProtocolId::Smbus, 4)), "File format Error!");
    EXPECT_TRUE(IsShown("ra10bitMode"));
    EXPECT_EQ(wizard->Settings(), EV_SETTINGS());

    EVSettings_UI unshown(4, 0);
    ASSERT_TRUE(unshown.ImportOev(ScratchPath("good.bin")));
    EXPECT_EQ(unshown.Settings().protocolId, EvProtocolId::Smbus);
    EXPECT_EQ(unshown.Settings().isDefault, 0);
}

}  // namespace

#include <gmock/gmock.h>

#include <QJsonArray>

#include "app/validation/remote/validation_commands.h"
#include "common/validation/models/json_ev_settings.h"
#include "common/validation/oev_file.h"
#include "common/widgets/status_line.h"
#include "tests/app/reports/result_models.h"
#include "tests/app/validation/run/validation_fixture.h"

namespace {

using Exchange = std::pair<QString, QString>;

class RemoteValidation : public ValidationFixture {
protected:
    explicit RemoteValidation(bool demo = false) : ValidationFixture(demo) {
        table.Add(ValidationCommands(host, validation, [](const QString& page) { return page == "writable"; }));
    }

    /// Takes a command without its "EV:", and gives the text, "ok" or "E" and the error; "later" when it is answered
    /// through `answerLater`.
    QString Ask(const QString& line, const std::function<void(const RemoteReply&)>& answerLater = {}) {
        const QStringList header = ("EV:" + line.section(' ', 0, 0)).split(':');
        QStringList path;
        for (const OvVISACommandNode& node : table.Nodes()) {
            path = path.mid(0, node.level - table.Nodes().front().level) << node.name;
            if (path == header) {
                return Text(table.Run(node.fnpIndex, {line.split(' ').mid(1), {}, answerLater}));
            }
        }
        return "unknown";
    }

    static QString Text(const RemoteReply& reply) {
        return reply.kind == ReplyKind::Error   ? 'E' + QString::number(reply.status)
               : reply.kind == ReplyKind::Done  ? QString("ok")
               : reply.kind == ReplyKind::Later ? QString("later")
                                                : QString::fromUtf8(reply.data);
    }

    /// The same for a client that can wait for the reply: "later:" and the reply when it waited for it.
    QString AskAndWait(const QString& line) {
        std::optional<QString> answer;
        const QString reply = Ask(line, [&answer](const RemoteReply& later) { answer = Text(later); });
        if (reply != "later") {
            return reply;
        }
        return "later:" + (WaitUntil([&answer] { return answer.has_value(); }) ? *answer : QString("unanswered"));
    }

    void Expect(std::initializer_list<Exchange> exchanges) {
        for (const auto& [command, reply] : exchanges) {
            EXPECT_EQ(Ask(command), reply) << qPrintable(command);
        }
    }

    /// Two acquisitions of a sound bus, set up by its JSON file.
    void ImportRunAndRead(EvProtocolId bus, const QString& scenario, const QString& firstItem,
                          double pauseSeconds = kPauseSeconds) {
        PlayScenario(scenario, pauseSeconds);
        const QString json = ScratchPath(scenario + ".json");
        ASSERT_TRUE(writeEvSettingsJsonFile(json, BusSettings(bus), false));
        Expect({{"IMPORT json " + json, "ok"},
                {"STOPCONDITION:ACQUIRECOUNT 2", "ok"},
                {"STOPCONDITION:ACQUIRECOUNT enable", "ok"},
                {"ANALYSIS", "ok"}});
        ASSERT_TRUE(WaitUntil([this] { return Panel().IsStopped(); }));
        EXPECT_EQ(Tab().GetEVConfig().protocolId, bus);
        // The overview and detail tabs are the counted pages.
        Expect({{"ACQUISITIONCOUNT?", "2"},
                {"FAILCOUNT?", "0"},
                {"OVERVIEWREPORT:PASSFAIL?", "Pass"},
                {"OVERVIEWREPORT:DATA? 0 0", firstItem},
                {"DETAILREPORT:PAGE 0", "ok"},
                {"DETAILREPORT:PASSFAIL?", "Pass"},
                {"DECODEREPORT:PAGECOUNT?", "2"}});
        EXPECT_EQ(messages.Take(), "");
    }

    RemoteHost host{context};
    CommandTable table;
};

/// The JSON document of a bus's default settings with one value replaced; `path` ends in its key.
QString DocumentWith(EvProtocolId bus, const QStringList& path, const QJsonValue& value) {
    const auto replaced = [&](const auto& self, QJsonObject object, qsizetype depth) -> QJsonObject {
        const QString& key = path[depth];
        object[key] = depth + 1 == path.size() ? value : self(self, object[key].toObject(), depth + 1);
        return object;
    };
    constexpr qint64 kRoom = 1 << 20;
    static int documents = 0;
    const QJsonObject root = QJsonDocument::fromJson(evSettingsToJson(DefaultEvSettings(bus), kRoom)).object();
    return PutFile(ScratchPath(QStringLiteral("%1-%2-%3.json").arg(int(bus)).arg(path.last()).arg(++documents)),
                   QJsonDocument(replaced(replaced, root, 0)).toJson());
}

/// The tag, length and text of the first record of an OEV file.
constexpr int kMagicRecordBytes = 8 + 15;

/// An OEV file of I2C's default settings at a vertical position, whose bytes `damage` then changes.
QString OevWith(const std::function<void(QByteArray&)>& damage, double verticalPosition = -3.5) {
    static int files = 0;
    EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::I2c);
    settings.common.verticalPosition = verticalPosition;
    const QString path = ScratchPath(QStringLiteral("damaged-%1.OEV").arg(++files));
    EXPECT_TRUE(SaveOevFile(path, settings));
    QByteArray image = FileBytes(path);
    damage(image);
    return PutFile(path, image);
}

// The reader takes a value of the wrong type for 0; no test could run with such settings, so none is set up, and the
// tab takes sound settings next without a reset.
// A row that failed fails the bus wherever it stands, also below a row that no limit judged; rows that were not judged
// leave a bus that failed nowhere unjudged.
TEST(OverviewVerdict, AFailWhereverItStandsFailsTheBus) {
    const auto verdict = [](std::initializer_list<const char*> results) {
        QStringList rows{kEvOverview[0]};
        for (const char* result : results) {
            rows.append(QString("t|d|---|---|1 ns|1 ns|1 ns|0 s|1|") + result);
        }
        const class TextModel model(rows);
        return OverviewVerdict(model);
    };
    EXPECT_EQ(verdict({"Pass", "---", "Fail"}), "Fail");
    EXPECT_EQ(verdict({"---", "Pass", "Fail", "---"}), "Fail");
    EXPECT_EQ(verdict({"Pass", "---", "Pass"}), "---");
    EXPECT_EQ(verdict({"Pass", "Pass"}), "Pass");
    EXPECT_EQ(verdict({}), "---");
}

TEST_F(RemoteValidation, RefusesSettingsThatNoTestCanRunWithAndStaysImportable) {
    const QStringList voltage{"validation", "general", "workingVoltage"};
    const QString sound = ScratchPath("sound.json");
    ASSERT_TRUE(writeEvSettingsJsonFile(sound, ShortCapture(), false));
    const QStringList clockCount{"validation", "advanced", "clockCount"};
    const QJsonObject holdStart{{"name", "t_HD_STA"}, {"enable", true}, {"minimum", "abc"}};
    // Each with the words that the status line then holds.
    const std::tuple<EvProtocolId, QString, QString> hostile[] = {
        {EvProtocolId::I2c, DocumentWith(EvProtocolId::I2c, voltage, "abc"), "working voltage"},
        {EvProtocolId::I2c, DocumentWith(EvProtocolId::I2c, voltage, QJsonValue::Null), "working voltage"},
        {EvProtocolId::Spi, DocumentWith(EvProtocolId::Spi, voltage, -1), "working voltage"},
        {EvProtocolId::I3c, DocumentWith(EvProtocolId::I3c, voltage, 0), "working voltage"},
        {EvProtocolId::Uart, DocumentWith(EvProtocolId::Uart, {"validation", "general", "voltageHigh"}, -6000),
         "voltages"},
        {EvProtocolId::Spi, DocumentWith(EvProtocolId::Spi, {"decode", "wordSize"}, 0), "word size"},
        {EvProtocolId::I2c,
         DocumentWith(EvProtocolId::I2c, {"validation", "specification", "time"}, QJsonArray{holdStart}),
         "is not a number"},
        {EvProtocolId::Spi, DocumentWith(EvProtocolId::Spi, {"validation", "specification"}, QJsonObject()),
         "judge nothing"},
        {EvProtocolId::Spi, DocumentWith(EvProtocolId::Spi, {"validation"}, QJsonObject()), "judge nothing"},
        {EvProtocolId::Spi, DocumentWith(EvProtocolId::Spi, {"validation", "general", "clockSpeed"}, 0x1p64),
         "faster than the instrument can sample"},
        {EvProtocolId::I2c, DocumentWith(EvProtocolId::I2c, clockCount, 0), "0 clocks"},
        {EvProtocolId::Uart, DocumentWith(EvProtocolId::Uart, clockCount, -5), "-5 clocks"},
        {EvProtocolId::I2c, DocumentWith(EvProtocolId::I2c, clockCount, 1.5), "no whole number"},
        {EvProtocolId::I2c, DocumentWith(EvProtocolId::I2c, clockCount, "500"), "no whole number"},
        {EvProtocolId::I2c, DocumentWith(EvProtocolId::I2c, clockCount, true), "no whole number"},
        {EvProtocolId::I2c, DocumentWith(EvProtocolId::I2c, clockCount, QJsonValue::Null), "no whole number"},
        {EvProtocolId::I2c, DocumentWith(EvProtocolId::I2c, clockCount, 1e30), "beyond the range"},
        {EvProtocolId::I2c, DocumentWith(EvProtocolId::I2c, clockCount, 0x1p64), "beyond the range"},
        {EvProtocolId::Spi, DocumentWith(EvProtocolId::Spi, {"validation", "general", "clockSpeed"}, 2),
         "longest capture holds fewer clocks"},
        {EvProtocolId::I2c, OevWith([](QByteArray& image) { image.chop(100); }), "cut short"},
        {EvProtocolId::I2c, OevWith([](QByteArray& image) { image.remove(0, kMagicRecordBytes); }),
         "no validation settings file"},
        {EvProtocolId::I2c, OevWith([](QByteArray&) {}, std::nan("")), "vertical position"},
        {EvProtocolId::I2c, OevWith([](QByteArray&) {}, -40), "vertical position"},
        // Within the screen, but 3.3 V has no scale that leaves it room above.
        {EvProtocolId::I2c, OevWith([](QByteArray&) {}, 4), "room above it"},
    };
    for (const bool inTest : {false, true}) {
        const EV_SETTINGS before = Tab().GetEVConfig();
        for (const auto& [bus, file, reason] : hostile) {
            EXPECT_EQ(Ask((file.endsWith(".OEV") ? "IMPORT oev " : "IMPORT json ") + file), "E1016")
                << qPrintable(file);
            EXPECT_THAT(Tab().StatusText().toStdString(), testing::HasSubstr(reason.toStdString()));
        }
        EXPECT_EQ(Panel().IsValidationMode(), inTest);
        EXPECT_EQ(Tab().GetEVConfig().generalArea, before.generalArea);
        EXPECT_EQ(Tab().GetEVConfig().protocolId, before.protocolId);
        EXPECT_THAT(messages.Take().toStdString(), testing::IsEmpty());
        Expect({{"IMPORT json " + sound, "ok"}, {"OVERVIEWREPORT:PASSFAIL?", "---"}});
        EXPECT_TRUE(Panel().IsApiFreeRun());
    }
}

// Settings that reached the tab by another way than an import, with every item disabled, start no test.
TEST_F(RemoteValidation, AnalysisRefusesSettingsThatJudgeNothing) {
    const QString sound = ScratchPath("sound.json");
    ASSERT_TRUE(writeEvSettingsJsonFile(sound, DefaultEvSettings(EvProtocolId::Spi), false));
    Expect({{"IMPORT json " + sound, "ok"}});
    EV_SETTINGS settings = Tab().GetEVConfig();
    QJsonObject root = QJsonDocument::fromJson(evSettingsToJson(settings, 1 << 20)).object();
    QJsonObject validation = root["validation"].toObject();
    validation["specification"] = QJsonObject();
    root["validation"] = validation;
    ASSERT_TRUE(evSettingsFromJson(QJsonDocument(root).toJson(), settings));
    ASSERT_TRUE(Tab().SetEVConfig(settings));
    Expect({{"ANALYSIS", "E1016"}});
    EXPECT_THAT(Tab().StatusText().toStdString(), testing::HasSubstr("judge nothing"));
    EXPECT_TRUE(Panel().IsApiFreeRun());
    EXPECT_EQ(messages.Take(), "");
}

// Before the first acquisition the overview has no rows, and its file is its header alone.
TEST_F(RemoteValidation, AnEmptyOverviewExportsItsHeader) {
    const QString json = ScratchPath("s.json");
    const QString csv = ScratchPath("empty.csv");
    ASSERT_TRUE(writeEvSettingsJsonFile(json, ShortCapture(), false));
    Expect({{"IMPORT json " + json, "ok"}, {"OVERVIEWREPORT:EXPORT " + csv, "ok"}});
    EXPECT_EQ(FileBytes(csv), "Name,Description,Limit Min,Limit Max,Min,Mean,Max,Standard Deviation,Count,Result\n");
}

TEST_F(RemoteValidation, ImportsRunsAndReadsTheTables) {
    const QString json = ScratchPath("s.json");
    const QString oev = ScratchPath("s.OEV");
    const QString csv = ScratchPath("t.csv");
    ASSERT_TRUE(writeEvSettingsJsonFile(json, ShortCapture(), false));
    Expect({{"FAILCOUNT?", "E1025"},
            {"DECODEREPORT:EXPORT", "E1015"},
            {"DECODEREPORT:EXPORT " + csv, "E1025"},
            {"IMPORT OEV " + json, "E1016"},
            {"IMPORT PDF " + json, "E2"},
            {"IMPORT json " + json, "ok"},
            {"EXPORT OEV " + oev, "ok"},
            {"IMPORT OEV " + oev, "ok"},
            {"OVERVIEWREPORT:PASSFAIL?", "---"},
            {"DETAILREPORT:NAME?", "E1026"},
            {"DETAILREPORT:TESTCOUNT? 0", "E1025"},
            {"STOPCONDITION:ACQUIRECOUNT 0", "ok"},
            {"STOPCONDITION:ACQUIRECOUNT?", "1"},
            {"STOPCONDITION:FAILCOUNT soon", "E1015"},
            {"STOPCONDITION:FAILCOUNT 2", "ok"},
            {"STOPCONDITION:FAILCOUNT enable", "ok"},
            // A word after the count, or a unit apart, would set another count.
            {"STOPCONDITION:ACQUIRECOUNT 5 V junk", "E1015"},
            {"STOPCONDITION:ACQUIRECOUNT 5 5", "E1015"},
            {"STOPCONDITION:FAILCOUNT enable 5", "E1015"},
            {"STOPCONDITION:ACQUIRECOUNT?", "1"},
            {"ANALYSIS", "ok"},
            {"IMPORT JSON " + json, "E1004"}});
    ASSERT_TRUE(WaitUntil([this] { return Panel().IsStopped(); }));
    // A project opens in a tab of its own, whatever this one holds.
    QString opened;
    host.openFile = [&opened](const QString& path) {
        opened = path;
        return RemoteReply::Done();
    };
    Expect({{"IMPORT JSON " + json, "E1004"}, {"IMPORT LYV " + json, "ok"}});
    EXPECT_EQ(opened, json);
    // No command of the family takes a word beyond what it reads, nor a unit apart from a count.
    QStringList path;
    int commands = 0;
    for (const OvVISACommandNode& node : table.Nodes()) {
        path = path.mid(0, node.level) << node.name;
        if (node.fnpIndex != kBranchNode) {
            ++commands;
            const QString header = path.mid(1).join(':');
            for (const char* words : {" 5 V junk", " 5 5 5 5"}) {
                EXPECT_EQ(Ask(header + words), "E1015") << qPrintable(header + words);
            }
        }
    }
    EXPECT_EQ(commands, 40);

    const QString low = QString::number(kLowPeriod);
    const qint64 wholeTimeDiv = Panel().timeDiv;
    Expect({{"ACQUISITIONCOUNT?", "2"},
            {"FAILCOUNT?", "2"},
            {"BROWSECOUNT?", "2"},
            {"OVERVIEWREPORT:COLUMNCOUNT?", "10"},
            {"OVERVIEWREPORT:NAME? 7", "Standard Deviation"},
            {"OVERVIEWREPORT:DATA? " + low + " 0", "t<sub>LOW</sub>"},
            {"OVERVIEWREPORT:DATA? 0 99", "E1013"},
            {"OVERVIEWREPORT:DATA? abc 0", "E1015"},
            {"OVERVIEWREPORT:NAME? x", "E1015"},
            {"OVERVIEWREPORT:PASSFAIL? 0", "Pass"},
            {"OVERVIEWREPORT:PASSFAIL?", "Fail"},
            {"OVERVIEWREPORT:TESTCOUNT? " + low, Overview()[kLowPeriod].section('|', 8, 8)},
            {"OVERVIEWREPORT:EXPORT " + ScratchPath("missing/t.csv"), "E1017"},
            {"OVERVIEWREPORT:EXPORT " + csv, "ok"},
            {"DETAILREPORT:PASSFAIL?", "Pass"},
            {"DETAILREPORT:PAGE 99", "E1014"},
            {"DETAILREPORT:PAGE abc", "E1015"},
            {"DETAILREPORT:PAGE " + low, "ok"},
            {"DETAILREPORT:PASSFAIL? 1", "Fail"},
            {"DETAILREPORT:PASSFAIL? 9999", "---"},
            {"DETAILREPORT:PASSFAIL? x", "E1015"},
            {"DETAILREPORT:PASSFAIL? 1 1", "E1015"},
            {"OVERVIEWREPORT:PASSFAIL? 0 0", "E1015"},
            {"OVERVIEWREPORT:PASSFAIL? x", "E1015"},
            {"DETAILREPORT:DATA? 1 0", "1-2"},
            {"DETAILREPORT:DATA? 0 99", "E1014"},
            {"DECODEREPORT:PAGECOUNT?", "2"},
            {"DECODEREPORT:COLUMNCOUNT?", "12"},
            {"DECODEREPORT:PAGE 0", "ok"},
            {"DECODEREPORT:NAME? 0", "Name"},
            {"VIEW 99 0 0", "E1014"},
            {"VIEW 0 x 0", "E1015"},
            {"DECODEREPORT:PAGE abc", "E1015"},
            {"VIEW 0 9999 0", "E1013"},
            {"DETAILREPORT:VIEW 1", "E1015"},
            {"DETAILREPORT:VIEW 1 9999", "E1013"},
            {"DETAILREPORT:VIEW 1 0", "ok"},
            {"DETAILREPORT:VIEW 1 0 0", "E1015"},
            {"VIEW 0 1 0 0", "E1015"},
            {"VIEW reset 1", "E1015"},
            {"EXPORT HTML writable", "ok"},
            {"EXPORT HTML elsewhere", "E1017"},
            {"EXPORT HTML writable junk", "E1015"},
            {"EXPORT PDF x", "E1017"}});
    EXPECT_TRUE(FileBytes(csv).contains("\"t_LOW\""));
    const QString device = MakeNonFile(NonFile::Device, "null");
    ASSERT_FALSE(device.isEmpty());
    const QString pipe = MakeNonFile(NonFile::Pipe, "pipe");
    ASSERT_FALSE(pipe.isEmpty());
    const QString link = ScratchPath("link");
    ASSERT_TRUE(QFile::link(device, link));
    const QString folder = ScratchPath("folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& path : {device, link, pipe, folder}) {
        Expect({{"OVERVIEWREPORT:EXPORT " + path, "E1017"},
                {"EXPORT OEV " + path, "E1017"},
                {"EXPORT HTML " + path, "E1017"},
                {"EXPORT LYV " + path, "E1017"},
                {"DECODEREPORT:EXPORT " + path, "E1017"}});
    }
    EXPECT_TRUE(IsNonFile(NonFile::Device, device));
    EXPECT_TRUE(IsNonFile(NonFile::Pipe, pipe));
    EXPECT_EQ(page.spEVBrowse->value(), 1);
    EXPECT_LE(Panel().timeDiv, 1'000'000);

    Expect({{"VIEW reset", "ok"}, {"BROWSE last", "ok"}, {"BROWSE x", "E1015"}});
    EXPECT_EQ(Panel().timeDiv, wholeTimeDiv);
    EXPECT_EQ(page.spEVBrowse->value(), 2);
    // Unsaved results, and no question.
    Expect({{"ANALYSIS", "ok"}, {"STOP", "ok"}, {"CLEAR", "ok"}, {"BROWSECOUNT?", "0"}, {"FREERUN", "ok"}});
    EXPECT_TRUE(Panel().IsApiFreeRun());
    EXPECT_EQ(messages.Take(), "");
}

// A run without a count whose next acquisition would not fit in the memory left stops with what it kept, and says why.
TEST_F(RemoteValidation, ARunThatWouldOutgrowTheMemoryStopsWithTheAcquisitionsThatItKept) {
    // Each acquisition keeps 1000 MiB more and peaks 100 MiB above that, and the computer has as much less.
    validation.Run().readMemory = [this] {
        const qint64 kept = context.Engine().GetTestCount();
        const qint64 resident = (1000 + 1000 * kept) << 20;
        return MemoryFigures{
            .available = (2500 - 1000 * kept) << 20, .resident = resident, .peak = resident + (100 << 20)};
    };
    const QString json = ScratchPath("s.json");
    ASSERT_TRUE(writeEvSettingsJsonFile(json, ShortCapture(), false));
    Expect({{"IMPORT json " + json, "ok"}, {"STOPCONDITION:ACQUIRECOUNT DISABLE", "ok"}, {"ANALYSIS", "ok"}});
    ASSERT_TRUE(WaitUntil([this] { return Panel().IsStopped(); }));
    // After the second, the third would peak 1000 + 100 MiB above what the program holds, where 500 MiB are left.
    const QString why =
        "Stopped: judging the next acquisition would take about 1.2 GB of memory, and this computer has "
        "524 MB available.";
    EXPECT_EQ(page.lbEVInfo->text(), "Acquisition Count: 2\nFail Count: 2\n" + why);
    EXPECT_EQ(StatusLineText(&window), why);
    Expect({{"ACQUISITIONCOUNT?", "2"}, {"FAILCOUNT?", "2"}, {"BROWSECOUNT?", "2"}});
    EXPECT_EQ(Results().original.WaveformCount(), 2);
    EXPECT_EQ(validation.Session().FrameCount(), 2);
    EXPECT_EQ(messages.Take(), "");
}

TEST_F(RemoteValidation, AnRffeBusIsImportedRunAndRead) {
    ImportRunAndRead(EvProtocolId::Rffe, "rffe", "f<sub>SCLK</sub>");
}

TEST_F(RemoteValidation, AnSpmiBusIsImportedRunAndRead) {
    ImportRunAndRead(EvProtocolId::Spmi, "spmi", "f<sub>SCLK</sub>");
}

TEST_F(RemoteValidation, APdmBusIsImportedRunAndRead) {
    ImportRunAndRead(EvProtocolId::Pdm, "pdm", "f<sub>CLK</sub>", kNoPause);
}

// A waveform whose file the working directory has lost, as when it filled up during the run, is not shown: the one on
// the screen stays, and the client is told.
TEST_F(RemoteValidation, BrowsingToAWaveformWhoseFileHasGoneSaysSo) {
    const FramesInFilesOfTheirOwn unlogged;
    Validate(3);
    ASSERT_EQ(Tab().Spool().GetTempWaveFileCount(), 3);
    ASSERT_TRUE(QFile::remove(Tab().Spool().Files().value(0)));
    Expect({{"BROWSE 2", "ok"}, {"BROWSE 1", "E1024"}, {"BROWSE first", "E1024"}});
    EXPECT_EQ(page.spEVBrowse->value(), 2);
    EXPECT_EQ(StatusLineText(context.Window()), "The waveform of acquisition 1 could not be read, so it is not shown.");
    Expect({{"BROWSE last", "ok"}, {"BROWSECOUNT?", "3"}});
    EXPECT_EQ(page.spEVBrowse->value(), 3);
}

// A busy bus's acquisition yields many rows, which go into the tables a slice at a time once the unit has judged it;
// its run ends only when they are all in. The count names what the panel counts. A browse meanwhile browses what it
// asks for once the cycle that ends the run has been taken, a client that can wait told then and one that cannot once
// it has been taken at once; one that the run going on leaves nothing to browse in is refused. None answers done
// having browsed nothing.
TEST_F(RemoteValidation, ABrowseWhileTheResultsAreAddedBrowsesWhatItAsksForOrIsRefused) {
    PlayScenario("pdm", kNoPause);
    ASSERT_TRUE(validation.ApplySettings(BusSettings(EvProtocolId::Pdm)));
    const auto shown = [this] { return Tab().GetFrame().frameNumber; };
    const auto stored = [this](int waveform) {
        return Tab().Spool().Load(waveform - 1).value_or(WAVE_DATA()).frameNumber;
    };
    const auto rowWaveform = [this] { return Results().original.Detail(0)->RowValue(0).waveform; };
    const auto second = [] { return 2; };
    const struct {
        const char* command;
        int runFor;  ///< acquisitions; the browse comes while the rows of the second are added
        bool waits;  ///< whether the client can wait for the reply
        const char* reply;
        std::function<int()> browsed;  ///< the waveform shown after it, when it is done
    } cases[] = {
        {"BROWSE 1", 2, false, "ok", [] { return 1; }},   {"BROWSE first", 2, false, "ok", [] { return 1; }},
        {"BROWSE last", 2, false, "ok", second},          {"BROWSE 9", 2, false, "ok", second},
        {"VIEW 0 0 0", 2, false, "ok", rowWaveform},      {"BROWSE 1", 2, true, "later:ok", [] { return 1; }},
        {"BROWSE last", 2, true, "later:ok", second},     {"BROWSE 2", 2, true, "later:ok", second},
        {"VIEW 0 0 0", 2, true, "later:ok", rowWaveform}, {"DETAILREPORT:VIEW 0 0", 2, true, "later:ok", rowWaveform},
        {"BROWSE x", 2, true, "later:E1015", nullptr},    {"BROWSE 1", 3, false, "E9998", nullptr},
        {"BROWSE last", 3, true, "E9998", nullptr},       {"VIEW 0 0 0", 3, true, "E9998", nullptr},
    };
    for (const auto& [command, runFor, waits, reply, browsed] : cases) {
        const QString name =
            QStringLiteral("%1 in a run of %2%3").arg(command).arg(runFor).arg(waits ? ", waiting" : "");
        page.ckEVAcqStop->setChecked(true);
        page.spEVAcqStop->setValue(runFor);
        ASSERT_TRUE(validation.RunOrReanalyzeEV(false, false)) << qPrintable(name);
        ASSERT_TRUE(WaitUntil([this] { return Results().original.IsAdding() && context.Engine().GetTestCount() == 2; }))
            << qPrintable(name);
        ASSERT_FALSE(Panel().IsStopped()) << qPrintable(name);
        // The panel offers no browsing until the run has ended.
        EXPECT_FALSE(page.spEVBrowse->isEnabled() || page.bnEVBrowseFirst->isEnabled()) << qPrintable(name);
        EXPECT_EQ(Ask("BROWSECOUNT?"), "1") << qPrintable(name);
        EXPECT_EQ(page.spEVBrowse->suffix(), " / 1") << qPrintable(name);
        EXPECT_EQ(waits ? AskAndWait(command) : Ask(command), reply) << qPrintable(name);
        if (browsed) {
            EXPECT_TRUE(Panel().IsStopped()) << qPrintable(name);
            EXPECT_EQ(Ask("BROWSECOUNT?"), "2") << qPrintable(name);
            EXPECT_EQ(page.spEVBrowse->value(), browsed()) << qPrintable(name);
            EXPECT_EQ(shown(), stored(browsed())) << qPrintable(name);
        } else {
            ASSERT_TRUE(WaitUntil([this] { return Panel().IsStopped(); })) << qPrintable(name);
            EXPECT_EQ(context.Engine().GetTestCount(), runFor) << qPrintable(name);
            Expect({{"BROWSECOUNT?", QString::number(runFor)}, {"BROWSE 1", "ok"}});
            EXPECT_EQ(shown(), stored(1)) << qPrintable(name);
        }
    }
    EXPECT_EQ(messages.Take(), "");
}

class RemoteDemoValidation : public RemoteValidation {
protected:
    RemoteDemoValidation() : RemoteValidation(true) {}
};

TEST_F(RemoteDemoValidation, NeedsAnInstrumentThatCanValidate) {
    Expect({{"IMPORT OEV x", "E9995"}, {"IMPORT LYV x", "E1010"}});
    context.opened.validationAllowed = false;
    Expect({{"IMPORT LYV x", "E9995"}, {"FAILCOUNT?", "E9995"}});
}

}  // namespace

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QSystemTrayIcon>
#include <QtEndian>

#include "app/remote/remote_control.h"
#include "app/remote/server/ov_visa.h"
#include "app/shell/import_schema_registry.h"
#include "common/validation/models/ev_models.h"
#include "common/validation/models/json_ev_settings.h"
#include "tests/app/controls/scope_fixture.h"
#include "tests/support/remote/remote_client.h"

namespace {

constexpr ImportSchemaRegistry::Entry kSchemas[] = {{1, "Electrical Validation"}, {2, "Power Sequence"}};

/// The executor behind the local socket, on a demo unit.
class Commands : public ScopeFixture {
protected:
    void SetUp() override { remote.Serve(server, schemas); }

    /// Each line is "command -> reply"; without an arrow the reply is "ok".
    void Expect(const QString& script) {
        for (const QString& line : script.split('\n')) {
            if (const QStringList sides = line.trimmed().split(" ->"); !sides[0].isEmpty()) {
                EXPECT_EQ(client.Ask(sides[0]), sides.value(1, "ok").trimmed()) << sides[0].toStdString();
            }
        }
    }

    void AcquireOneFrame() {
        Expect("TRIGGER:A:MODE SINGLE");
        ASSERT_TRUE(client.Awaits("*STB?", "132"));
    }

    OvVISA server{RemoteClient::kLocalName};
    const bool listening = server.startLocal();
    ImportSchemaRegistry schemas{kSchemas};
    RemoteControl remote{context, form.ribbon.btnVISAMonitor};
    RemoteClient client;
};

TEST_F(Commands, HeadersAreMatchedByLongOrShortFormAndNothingElse) {
    Expect(R"(
        *NUMCHS? -> 4
        ch1:bwlimit? -> FULL
        XCH2Y:BWL? -> FULL
        CH1:BW? -> E9997
        :CH1:BWL? -> E9997
        CH1:BWL:X -> E9997
        CHX:ON ON -> E9997
        CH1 -> E1001
        TRIG:A -> E1001
        CH5:ON -> E1015
        CH5:ON ON -> E1014
        CH0:ON? -> E1014
        LOCK
        FORCETRIGGER
        CALIBRATION:ALL -> E2
        FFT:VER:SCA? -> E2
        MATH:TYPE x -> E2
        DIS:ZOOMWINDOW -> E2)");
    EXPECT_EQ(client.Ask("*NUMCHS?\n"), "E9997");
    EXPECT_THAT(client.Ask("*IDN?").toStdString(), testing::MatchesRegex("Model: .+, Serial No.: Demo 1"));
}

TEST_F(Commands, AcquisitionAndChannels) {
    Expect(R"(
        ACQUIRE:MODE average -> E1015
        ACQUIRE:AVER 10 -> E1015
        ACQUIRE:AVER 16
        ACQUIRE:MODE? -> AVERAGE
        ACQUIRE:AVERAGE? -> 16
        ACQUIRE:HIRES 5 -> E1015
        ACQUIRE:HIRES 3
        ACQUIRE:HIRES? -> 3
        ACQUIRE:MODE? -> HIRES
        ACQUIRE:MODE PEAKDETECT
        ACQUIRE:MODE? -> PEAKDETECT
        ACQUIRE:RESOLUTION 13 -> E1015
        ACQUIRE:RESOLUTION 14bits
        ACQUIRE:RESOLUTION? -> 14bits
        DIG:ON on -> E1015
        DIG:ON 0
        DIG:ON? -> 0
        CH1:BWL 20mhz
        CH1:BWL 50MHz -> E13
        CH1:BWL? -> 20MHz
        CH2:COUP ac
        CH2:COUP? -> AC
        CH1:COUP? -> DC
        CH2:DISPLAYPOS 4 -> E1014
        CH2:DISPLAYPOS top -> E1015
        CH2:DISPLAYPOS 2
        CH2:DISPLAYPOS? -> 2
        CH2:ON 0
        CH2:ON? -> OFF
        CH2:DISPLAYPOS? ->
        CH2:NAME "Takt μC"
        CH2:NAME? -> Takt μC
        CH1:PROBE 1
        CH1:VOLTS 100mV
        CH1:VOLTS 123mV
        CH1:VOLTS tall -> E13
        CH1:VOLTS? -> 100.000 mV
        CH1:PROBE 0 -> E13
        CH1:PROBE -10 -> E13
        CH1:PROBEC nan -> E13
        CH1:PROBE 10
        CH1:PROBEC? -> 10
        CH1:VOLTS? -> 1.000 V
        CH1:PROBET CURRENT
        CH1:PROBET? -> UNKNOWN
        CH1:POS 1.5
        CH1:POS? -> 1.5
        CH1:OFFSET 1V
        CH1:OFFSET? -> 0 uV
        *RST
        ACQUIRE:RESOLUTION? -> 8bits
        ACQUIRE:MODE? -> SAMPLE
        HOR:TRIG:POS? -> 50.00%)");
    Expect("CH3:NAME " + QString(70, QChar(u'μ')) + "\nCH3:NAME? -> " + QString(31, QChar(u'μ')));
}

TEST_F(Commands, CursorsAndDisplay) {
    Expect(R"(
        CH1:PROBE 1
        CH1:VOLTS 100mV
        CH1:POS 1
        CURS:FUNC sideways -> E1015
        CURS:FUNC hor
        CURS:FUNC? -> HORIZONTAL
        CURS:HBA:UNI volt
        CURS:HBA:UNI PERCENT -> E9996
        CURS:HBA:POSITION1 100mV
        CURS:HBA:POSITION2 -150mV
        CURS:HBA:POSITION2 5 -> E1015
        CURS:HBA:POSITION2 NaN -> E1015
        CURS:HBA:POSITION2 nanV -> E1015
        CURS:HBA:POSITION3 1V -> E1014
        CURS:HBA:POSITION1? -> 100.000 mV
        CURS:HBA:DELTA? -> 250.000 mV
        CURS:HBA:MODE ind -> E9996
        CURS:HBA:MODE INDEPENDENT
        CURS:VBA:POSITION1 -250us
        CURS:VBA:POSITION2 1kHz
        CURS:VBA:POSITION2 0Hz -> E1015
        CURS:VBA:POSITION2? -> 1 ms
        CURS:VBA:POSITION1 -1e308 -> E1015
        CURS:VBA:POSITION1 NaN -> E1015
        CURS:VBA:POSITION1 soon -> E1015
        CURS:VBA:POSITION1 1e-300Hz -> E1015
        CURS:HBA:POSITION1 1e300V -> E1015
        CURS:HBA:POSITION1 someV -> E1015
        CURS:HBA:POSITION1? -> 100.000 mV
        CURS:VBA:DELTA? -> 1.25 ms
        CURS:VBA:UNI freq
        CURS:VBA:UNI? -> Frequency
        DIS:PANELTYPE 5x5 -> E13
        DIS:PANELTYPE 1X3
        DIS:PANELTYPE? -> 1x3
        DIS:PERS 2s
        DIS:PERS reset
        DIS:PERS? -> 2.000 s
        DIS:PERS infinite
        DIS:PERS soon -> E1015
        DIS:PERS? -> Infinite
        DIS:PANELSIZE 1400 -> E1015
        DIS:PANELSIZE 0 0 -> E1015
        DIS:PANELSIZE 100000 100000 -> E1015
        DIS:PANELSIZE 1400 900)");
    EXPECT_EQ(Panel().ampCursor1[0], 2);
    EXPECT_EQ(Panel().RowCount(), 3);
    EXPECT_EQ(window.size(), QSize(1400, 900));

    Expect("WINDOW:SHOW\nWINDOWS:HIDE");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(Choose(window.findChild<QSystemTrayIcon*>()->contextMenu(), "Show"));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(Commands, TimeBase) {
    Expect(R"(
        HOR:SCA 3us
        HOR:SCA? -> 4.000 us
        HOR:SCA 4us
        HOR:SCA 1000s -> E1015
        HOR:SAMPLERATE 7MS/s -> E1015
        HOR:SAMPLERATE 25MS/s
        HOR:SAMPLERATE? -> 25.000 MHz
        WFMPRE:XINCR? -> 40000
        HOR:REC 12345 -> E1015
        HOR:REC 50000
        HOR:REC? -> 50000
        HOR:ADJUST -RECORDLENGTH 12345 -> E1015
        HOR:ADJUST -SCALE 1ms -SAMPLERATE -> E1015
        HOR:ADJUST -SAMPLERATE 1MS/s -SCALE 2ms -> E1015
        HOR:ADJUST -SAMPLERATE 1MS/s -SCALE 1ms
        HOR:REC? -> 10000
        HOR:SCA? -> 1.000 ms
        HOR:TRIG:POS 100point
        HOR:POSITION? -> 100.000 us
        HOR:POSITION 30%
        HOR:POSITION? -> -2.000 ms
        HOR:TRIG:POS 1ms
        HOR:TRIG:POS? -> 60.00%
        TRIG:A:POS 25%
        HOR:TRIG:POS? -> 25.00%
        TRIG:A:POS? -> E2
        TRIG:A:POS left -> E1015
        TRIG:A:POS nan% -> E1015
        HOR:TRIG:POS abc% -> E1015
        HOR:TRIG:POS -infs -> E1015
        HOR:TRIG:POS manypoint -> E1015
        HOR:TRIG:POS NaN -> E1015
        HOR:TRIG:POS inf -> E1015
        HOR:TRIG:POS abc -> E1015
        HOR:TRIG:POS 1e999 -> E1015
        HOR:TRIG:POS 1e999% -> E1015
        HOR:TRIG:POS 40 -> E1015
        HOR:POSITION abc% -> E1015
        HOR:TRIG:POS? -> 25.00%
        HOR:POSITION left -> E1015)");
}

TEST_F(Commands, Trigger) {
    Expect(R"(
        TRIG:A:COUP noise
        TRIG:A:COUP? -> NOISEREJ
        TRIG:A:SOURCE CH5 -> E1014
        TRIG:A:SOURCE ext
        TRIG:A:SOURCE? -> EXT
        TRIG:A:SOURCE CH2
        TRIG:A:SOURCE? -> CH2
        TRIG:A:MODE NORMAL
        TRIG:A:MODE? -> 1
        TRIG:A:MODE SINGLE
        TRIG:A:MODE? -> 2
        TRIG:A:MODE AUTO
        TRIG:A:MODE? -> 0
        TRIG:A:MET "LA EDGE" -> E1015
        TRIG:A:MET VIDEO SCANLINE 17
        TRIG:A:MET? -> VIDEO SCANLINE 17
        TRIG:A:MET VIDEO SCANLINE last -> E1015
        TRIG:A:MET? -> VIDEO SCANLINE 17
        TRIG:A:MET VIDEO "odd field"
        TRIG:A:MET? -> VIDEO ODD FIELD
        TRIG:A:MET TIMEOUT LOW 5000000
        TRIG:A:MET? -> TIMEOUT LOW 5.000 us
        TRIG:A:MET "mipi rffe 2.1"
        TRIG:A:MET? -> MIPI RFFE 2.1
        TRIG:A:MET WIDTH LOW G 2000000
        TRIG:A:MET WIDTH HIGH sometimes -> E1015
        TRIG:A:MET WIDTH HIGH L NaN -> E1015
        TRIG:A:MET TIMEOUT LOW soon -> E1015
        TRIG:A:MET TIMEOUT LOW 68000000000001 -> E1015
        TRIG:A:MET WIDTH HIGH L 1e300 -> E1015
        TRIG:A:MET EDGE UP -> E1015
        TRIG:A:MET? -> WIDTH LOW G 2.000 us
        TRIG:A:MET RUNT EITHER NE
        TRIG:A:MET? -> RUNT EITHER NE)");

    ChangeMask announced = Change::kNone;
    QObject receiver;
    QObject::connect(&context, &ScopeContext::sig_UpdateCtrlPanel, &receiver, [&](int mask) { announced |= mask; });
    Expect("TRIG:A:THRES 1.5 250mV\nTRIG:A:THRES? -> 1.5 V 250 mV");
    EXPECT_EQ(announced, Change::kTrigParams | Change::kReacquire);

    // A level that is no number, or that no input range reaches, changes neither level.
    announced = Change::kNone;
    Expect(R"(
        TRIG:A:THRES NaN -> E1015
        TRIG:A:THRES abc -> E1015
        TRIG:A:THRES 1e308 -> E1015
        TRIG:A:THRES 0 -inf -> E1015
        TRIG:A:THRES 1 100kV -> E1015
        TRIG:A:THRES 1 1 1 -> E1015
        TRIG:A:THRES? -> 1.5 V 250 mV)");
    EXPECT_EQ(announced, Change::kNone);
}

// Each setting that reads a number, with `%1` where the number goes, the units that it takes and the error that it
// answers for what is no number.
struct NumberSetting {
    const char* command;
    std::vector<const char*> units;
    const char* refusal = "E1015";
};

const NumberSetting kNumberSettings[] = {
    {"ACQUIRE:AVERAGE %1", {}},
    {"ACQUIRE:HIRES %1", {}},
    {"ACQUIRE:RESOLUTION %1", {"bits"}},
    {"CH1:PROBE %1", {}, "E13"},
    {"CH1:PROBEC %1", {}, "E13"},
    {"CH1:POS %1", {}, "E13"},
    {"CH1:VOLTS %1", {"V", "mV"}, "E13"},
    {"CH1:DISPLAYPOS %1", {}},
    {"CURS:HBA:POSITION1 %1", {"V", "mV"}},
    {"CURS:VBA:POSITION1 %1", {"s", "us", "m", "Hz", "kHz"}},
    {"DIS:PERS %1", {"s", "ms"}},
    {"DIS:PANELSIZE %1 600", {}},
    {"DIS:PANELSIZE 800 %1", {}},
    {"HOR:REC %1", {}},
    {"HOR:SCA %1", {"s", "us"}},
    {"HOR:SAMPLERATE %1", {"MS/s", "Hz"}},
    {"HOR:ADJUST -SAMPLERATE %1", {"MS/s"}},
    {"HOR:ADJUST -SCALE %1", {"ms"}},
    {"HOR:ADJUST -RECORDLENGTH %1", {}},
    {"HOR:POSITION %1", {"s", "ns", "%"}},
    {"HOR:TRIG:POS %1", {"s", "ns", "%", "point"}},
    {"TRIG:A:THRES %1", {"V", "mV", "m"}},
    {"TRIG:A:SOURCE %1", {}},
    {"TRIG:A:POS %1", {"s", "ns", "%"}},
    {"TRIG:A:MET WIDTH HIGH L %1", {}},
    {"TRIG:A:MET TIMEOUT LOW %1", {}},
    {"MEAS:MEAS1:TYPE VPP -ThresA1 %1", {"%", "V"}},
    {"MEAS:MEAS1:TYPE VPP -SrcA %1", {}},
    {"MEAS:MEAS1:TYPE VPP -EdgePassCount %1", {}},
};

TEST_F(Commands, SettingsRefuseWhatIsNoNumberAndChangeNothing) {
    Expect(R"(
        TRIG:A:SOURCE 3
        TRIG:A:SOURCE? -> CH3
        TRIG:A:SOURCE ch2
        TRIG:A:SOURCE? -> CH2
        TRIG:A:THRES 1.5V
        TRIG:A:THRES? -> 1.5 V
        TRIG:A:THRES 250m
        TRIG:A:THRES? -> 250 mV
        CURS:VBA:POSITION1 1.5us
        CURS:VBA:POSITION1? -> 1.5 μs
        CURS:VBA:POSITION1 2m
        CURS:VBA:POSITION1? -> 2 ms
        CURS:VBA:POSITION1 "1 MHz"
        CURS:VBA:POSITION1? -> 1 μs
        TRIG:A:POS 2us
        HOR:POSITION? -> 2.000 us
        TRIG:A:POS -3ms
        HOR:POSITION? -> -3.000 ms
        HOR:TRIG:POS 2.5us
        HOR:POSITION? -> 2.500 us
        HOR:TRIG:POS 40%
        HOR:TRIG:POS? -> 40.00%
        MEAS:MEAS1:TYPE VPP -SrcA CH2
        ACQUIRE:RESOLUTION 8BITS
        ACQUIRE:RESOLUTION? -> 8bits
        ACQUIRE:RESOLUTION 8)");
    const QStringList queries = {
        "ACQUIRE:AVERAGE?", "ACQUIRE:HIRES?",  "ACQUIRE:RESOLUTION?", "CH1:PROBE?",          "CH1:POS?",
        "CH1:VOLTS?",       "CH1:DISPLAYPOS?", "CURS:HBA:POSITION1?", "CURS:VBA:POSITION1?", "DIS:PERS?",
        "HOR:REC?",         "HOR:SCA?",        "HOR:SAMPLERATE?",     "HOR:POSITION?",       "TRIG:A:THRES?",
        "TRIG:A:SOURCE?",   "TRIG:A:MET?",     "MEAS:MEAS1:TYPE?"};
    const auto answers = [&] {
        QStringList replies;
        for (const QString& query : queries) {
            replies.append(client.Ask(query));
        }
        return replies;
    };
    const QStringList before = answers();
    const QSize windowSize = window.size();
    int announced = 0;
    QObject receiver;
    QObject::connect(&context, &ScopeContext::sig_UpdateCtrlPanel, &receiver, [&] { ++announced; });

    for (const NumberSetting& setting : kNumberSettings) {
        for (const char* junk : {"NaN", "inf", "-inf", "abc", "1e999", "0x", "1abc", "1.5.2", "1e", ""}) {
            for (const QString& unit : QStringList{""} + QStringList(setting.units.begin(), setting.units.end())) {
                const QString argument = junk + unit;
                const QString command =
                    QString(setting.command).arg(argument.isEmpty() ? QStringLiteral("\"\"") : argument);
                EXPECT_EQ(client.Ask(command), setting.refusal) << command.toStdString();
            }
        }
    }
    // Nor is a word after the arguments, or a unit that stands apart with one: each would set another value.
    for (const NumberSetting& setting : kNumberSettings) {
        for (const char* words : {"5 V junk", "5 5", "2 ms junk", "2 ms 2 ms"}) {
            const QString command = QString(setting.command).arg(words);
            EXPECT_EQ(client.Ask(command), "E1015") << command.toStdString();
        }
    }
    for (const char* command :
         {"*RST junk", "RUNSTOP 1", "ACQUIRE:MODE SAMPLE junk", "CH1:COUP DC AC", "CH1:NAME a b", "TRIG:A:COUP DC 5",
          "TRIG:A:MODE AUTO junk", "TRIG:A:MET EDGE RISING junk", "TRIG:A:MET TIMEOUT LOW 5000 5000",
          "HOR:ADJUST -SCALE 1ms -COLOUR red", "CURS:FUNC OFF junk", "DIS:PANELTYPE 2x2 junk", "DATA:SOURCE:CH2 1",
          "HOR:SCA? junk", "MEAS:MEAS1:VALUE? -MAX junk", "MEAS:MEAS1:TYPE VPP -SrcA 1 V"}) {
        EXPECT_EQ(client.Ask(command), "E1015") << command;
    }
    // A count is a whole number: what follows its digits is not dropped.
    for (const char* command :
         {"ACQUIRE:RESOLUTION 12abc", "ACQUIRE:RESOLUTION 12.5", "ACQUIRE:RESOLUTION 12bitsx", "HOR:REC 50000abc",
          "HOR:REC 50000.5", "HOR:ADJUST -RECORDLENGTH 50000pts", "TRIG:A:MET VIDEO SCANLINE 17abc",
          "TRIG:A:MET VIDEO SCANLINE 1e999", "TRIG:A:MET VIDEO SCANLINE 0x"}) {
        EXPECT_EQ(client.Ask(command), "E1015") << command;
    }
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(answers(), before);
    EXPECT_EQ(window.size(), windowSize);
}

TEST_F(Commands, ANumbersUnitMayStandAsTheNextWord) {
    Expect(R"(
        TRIG:A:MET EDGE RISING
        HOR:SCA 2 ms
        HOR:SCA? -> 2.000 ms
        HOR:POSITION 10 us
        HOR:POSITION? -> 10.000 us
        HOR:TRIG:POS 40 %
        HOR:TRIG:POS? -> 40.00%
        HOR:SAMPLERATE 25 MS/s
        HOR:SAMPLERATE? -> 25.000 MHz
        HOR:ADJUST -SAMPLERATE 1 MS/s -SCALE 1 ms
        HOR:REC? -> 10000
        HOR:SCA? -> 1.000 ms
        CURS:VBA:POSITION1 5 us
        CURS:VBA:POSITION1? -> 5 μs
        CURS:VBA:POSITION1 7 μs
        CURS:VBA:POSITION1? -> 7 μs
        CURS:VBA:POSITION2 1 kHz
        CURS:VBA:POSITION2? -> 1 ms
        TRIG:A:THRES 200 mV
        TRIG:A:THRES? -> 200 mV
        CH1:VOLTS 200 mV
        CH1:VOLTS? -> 200.000 mV
        CH1:BWL 20 MHz
        CH1:BWL? -> 20MHz
        ACQUIRE:RESOLUTION 12 bits
        ACQUIRE:RESOLUTION? -> 12bits
        MEAS:MEAS1:TYPE VPP -ThresA1 10 % -ThresA2 1.5 V -Name "5 V"
        MEAS:MEAS1:TYPE? -> VPP)");
    // A label is taken as typed.
    Expect("CH2:NAME \"5 V\"\nCH2:NAME? -> 5 V\nCH2:NAME 5 V -> E1015\nCH2:NAME? -> 5 V");
}

TEST_F(Commands, WaveformsAndMeasurementsAgreeWithTheGenerator) {
    Expect("RUNSTOP");
    ASSERT_TRUE(WaitUntil([&] { return AcqStatus::IsIdle(context.Engine().GetStatus()); }));
    context.CurrentWfmSubWnd()->FreeFrame();
    Expect("*STB? -> 4\nWFMREADY? -> 0\nWAV? -> E2\nWFMPRE:YMUL? -> E1024\nMEAS:VPP? -> ---");

    context.Edit([](CtrlPanelParam& panel) {
        panel.demoGenList[1] = {.function = GenFunction::Dc, .offset = 600'000};
        panel.demoGenList[0] = {.function = GenFunction::Square, .frequency = 5000};
        return Change::kDemoSignals;
    });
    Expect("CH2:ON ON\nCH2:PROBE 10\nCH2:VOLTS 500mV\nCH2:POS -1\nCH1:VOLTS 500mV\nTRIG:A:THRES 0\nDATA:SOURCE:CH2");
    AcquireOneFrame();
    Expect(
        "WFMREADY? -> 1\nWFMP:ON? -> ON\nWFMP:POS? -> -1\nWFMP:VOLTS? -> 500.000 mV\nWFMP:XOFS? -> 0\nWAV? -> block");
    ASSERT_EQ(client.block.size(), 20'000);
    const auto number = [&](const char* query) { return client.Ask(query).toDouble(); };
    const int code = qFromLittleEndian<quint16>(client.block.constData() + 10'000);
    const double inputMv = (code - number("WFMP:YOFSA?")) * number("WFMP:YMUL?") + number("WFMP:YOFSB?");
    EXPECT_NEAR(inputMv * number("WFMP:PROBE?"), 600, 60);

    Expect(R"(
        MEAS:FREQAVG?
        MEAS:MEAS1:VALUE? -> E1019
        MEAS:MEAS1:TYPE DELAY -> E1015
        MEAS:MEAS2:TYPE VMAX -> E1014
        MEAS:MEAS1:TYPE FALLDELAY
        MEAS:MEAS1:TYPE VPP -SrcA -> E1015
        MEAS:MEAS1:TYPE? -> RISEDELAY
        MEAS:MEAS2:TYPE FREQ -SrcA CH1
        MEAS:MEAS3:VALUE? -> E1014
        DATA:SOURCE:CH1)");
    EXPECT_NEAR(number("MEAS:MEAS2:VALUE? -VALUEONLY"), 5000, 25);
    EXPECT_EQ(client.Ask("MEAS:MEAS2:VALUE? -ALL").count(','), 4);
    EXPECT_EQ(client.Ask("MEAS:MEAS2:VALUE? -ALL -MIN"), client.Ask("MEAS:FREQ?"));
    EXPECT_THAT(client.Ask("MEAS:DUTY?").toStdString(), testing::MatchesRegex("(199|200).* us"));
    Expect("*RST\nMEAS:MEAS1:TYPE? -> E1019");
}

TEST_F(Commands, ReadAndDeleteOnlyTakeFiles) {
    const QByteArray bytes = Hex("00 FF 0A 00");
    PutFile(ScratchPath("a b.bin"), bytes);
    PutFile(ScratchPath("folder/empty"), {});
    ASSERT_EQ(mkfifo(qPrintable(ScratchPath("pipe")), 0600), 0);
    const auto inScratch = [](QString script) { return script.replace('@', QDir(ScratchPath()).path()); };
    Expect(inScratch(R"(FILES:READF "@/a b.bin" -> block)"));
    EXPECT_EQ(client.block, bytes);
    Expect(inScratch(R"(
        FILES:READF -> E1015
        FILES:READF @/folder/empty -> block
        FILES:READF @/pipe -> E1017
        FILES:READF /dev/zero -> E1017
        FILES:READF @/folder -> E1017
        EXPORT CSV @/pipe -> E1017
        FILES:DELE @/folder/empty
        FILES:DELE @/folder/empty -> E1010
        FILES:READF @/folder/empty -> E1010
        FILES:DELE @/folder -> E1017
        IMPORT LYV @/none.lyv -> E1010
        RECALL OSQ @/none.lyv -> E2)"));

    QFile sparse(ScratchPath("large"));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize((qint64{1} << 32) + 5));
    Expect(inScratch("FILES:READF @/large -> E1017"));
}

TEST_F(Commands, NeitherDeleteNorExportTouchesWhatIsNotARegularFile) {
    for (const NonFile kind : {NonFile::Pipe, NonFile::Socket, NonFile::Device}) {
        const QString path = MakeNonFile(kind, "thing");
        ASSERT_FALSE(path.isEmpty()) << int(kind);
        const QString link = ScratchPath("link.csv");
        ASSERT_TRUE(QFile::link(path, link));
        for (const QString& command : {"FILES:DELE " + path, "FILES:DELE " + link, "EXPORT CSV " + path,
                                       "EXPORT CSV " + link, "EXPORT PNG " + link, "EXPORT LYV " + link}) {
            EXPECT_EQ(client.Ask(command), "E1017") << int(kind) << ' ' << command.toStdString();
        }
        EXPECT_TRUE(IsNonFile(kind, path)) << int(kind);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        ASSERT_TRUE(QFile::remove(link) && QFile::remove(path));
    }
    // The server's own name, which every later client needs.
    const QString own = QDir::tempPath() + '/' + RemoteClient::kLocalName;
    ASSERT_TRUE(IsNonFile(NonFile::Socket, own));
    EXPECT_EQ(client.Ask("FILES:DELE " + own), "E1017");
    EXPECT_EQ(RemoteClient().Ask("*NUMCHS?"), "4");

    const QString regular = PutFile(ScratchPath("plain.txt"), "x");
    const QString link = ScratchPath("plain.lnk");
    ASSERT_TRUE(QFile::link(regular, link));
    EXPECT_EQ(client.Ask("FILES:DELE " + link), "ok");
    EXPECT_TRUE(QFileInfo::exists(regular));
    EXPECT_EQ(client.Ask("FILES:DELE " + regular), "ok");
    EXPECT_FALSE(QFileInfo::exists(regular));
}

TEST_F(Commands, JsonUploadsNeedTheRightSchemaAndAnIdleTest) {
    int adopted = 0;
    remote.Host().adoptValidationSettings = [&](const EV_SETTINGS&) { return ++adopted > 0; };
    const auto upload = [&](const QByteArray& json) {
        client.Send(RemoteClient::JsonFrame(json));
        return client.NextReply();
    };
    const QByteArray good = evSettingsToJson(DefaultEvSettings(EvProtocolId::I2c), 1 << 20);
    EXPECT_EQ(upload(good), "ok");
    EXPECT_EQ(upload(R"({"importSchema": "Electrical Validation"})"), "E1016");
    // What cannot be read as JSON is refused as settings that cannot be read, as the same file imported is.
    EXPECT_EQ(upload(QByteArray(1'000'000, '[')), "E1016");
    EXPECT_EQ(upload(R"({"importSchema": "Power Sequence"})"), "E9995");
    EXPECT_EQ(server.resultModel().index(3, 1).data().toString(), "JSON configuration: Power Sequence");
    QByteArray withNaN = good;
    withNaN.replace(withNaN.indexOf("false"), 5, "NaN");
    ASSERT_NE(withNaN, good);
    EXPECT_EQ(upload(withNaN), "E1016");

    const ScopeContext::SuspendGuard atRest(context);
    context.CurrentWfmSubWnd()->EditCtrlParam([](CtrlPanelParam& panel) {
        panel.SetApiMode(ApiMode::Validation);
        return panel.SetApiFreeRun(false);
    });
    EXPECT_EQ(upload(good), "E1004");
    context.opened.validationAllowed = false;
    EXPECT_EQ(upload(good), "E9995");
    EXPECT_EQ(adopted, 1);
}

TEST_F(Commands, EveryOneHasAHandlerAndSurvivesWildArguments) {
    AcquireOneFrame();
    int commands = 0;
    for (const CommandTemplate& entry : server.commandTree().Templates()) {
        if (entry.command.endsWith(':')) {
            continue;
        }
        ++commands;
        const QString header = QString(entry.command).replace('x', '1').remove('\\');
        for (const char* arguments : {"", " 1e300V -1e300s", " -9e18s", " 9e18%", " -2147483648 \"\""}) {
            EXPECT_THAT(client.Ask(header + arguments).toStdString(),
                        testing::Not(testing::AnyOf("E9997", "E9998", "E1001", "closed")))
                << header.toStdString();
        }
    }
    // All but the validation family, which belongs to another collaborator.
    EXPECT_EQ(commands, 158);
}

// Whatever a command reads, a word too many is refused before anything is done, queries, *RST and *SHUTDOWN? among
// them; reserved commands answer as they always do, and so do the file commands, whose first word is a format.
TEST_F(Commands, NoCommandTakesAWordBeyondWhatItReads) {
    AcquireOneFrame();
    Expect("RUNSTOP\nCH1:VOLTS 200mV\nHOR:SCA 2ms");
    const auto settings = [&] {
        QStringList replies;
        for (const char* query : {"CH1:VOLTS?", "HOR:SCA?", "HOR:POSITION?", "HOR:REC?", "TRIG:A:THRES?", "TRIG:A:MET?",
                                  "TRIG:A:MODE?", "CURS:FUNC?", "DIS:PANELTYPE?", "ACQUIRE:MODE?", "*STB?"}) {
            replies.append(client.Ask(query));
        }
        return replies;
    };
    const QStringList before = settings();
    const QStringList reserved = {"CALIBRATION:ALL", "DISPLAY:ZOOMWINDOW", "TRIGGER:A:POSITION?"};
    for (const CommandTemplate& entry : server.commandTree().Templates()) {
        const QString header = QString(entry.command).replace('x', '1').remove('\\');
        if (header.endsWith(':')) {
            continue;
        }
        const bool answersAsAlways =
            reserved.contains(header) || header.startsWith("FFT:") || header.startsWith("MATH:");
        const bool opens = header == "IMPORT" || header == "RECALL";
        for (const QString words : {" 5 V junk", " 5 5", " 5 5 5 5"}) {
            // The one command that takes two numbers.
            if (header == "DISPLAY:PANELSIZE" && words == " 5 5") {
                continue;
            }
            const char* expected = answersAsAlways            ? "E2"
                                   : opens && words == " 5 5" ? "E2"
                                   : header == "EXPORT"       ? "E1017"
                                                              : "E1015";
            EXPECT_EQ(client.Ask(header + words), expected) << (header + words).toStdString();
        }
    }
    EXPECT_EQ(settings(), before);
}

}  // namespace

#include <gmock/gmock.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include "common/trigger/trig_types.h"
#include "common/validation/ev_protocol.h"
#include "common/validation/models/command_trigger.h"
#include "tests/e2e/support/ribbon_pages.h"
#include "tests/e2e/support/running_program.h"
#include "tests/support/sim/sim_bench.h"

namespace {

/// Latin words that rightly stay as they are in Chinese: units, the names of buses, signals, fields, file kinds and
/// the program, and the abbreviations that engineers write in Latin letters there too.
const QSet<QString> kRightlyStay{
    "OSQ", "Orvek", "FFT", "ADC", "SPC", "CH", "REF", "LA", "DC", "AC", "BW", "RMS", "USB", "EV", "HTML", "CSV", "PDF",
    "LYV", "MATLAB", "OpenDocument", "MSB", "LSB", "EXT", "TTL", "OR", "AND", "ASCII", "CRC", "ID", "ACK", "NACK",
    "DMA", "DDR", "ISO", "HS",
    // units and their prefixes, and the don't-care digits of a pattern
    "ps", "ns", "us", "ms", "uV", "KV", "MV", "dbV", "dBm", "Hz", "kHz", "KHz", "MHz", "GHz", "mV", "pf", "kS", "MS",
    "GS", "kSa", "MSa", "GSa", "Div", "bps", "kbps", "Kbps", "Mbps", "Kbit", "Mbit", "Xh", "XXh", "XXXh", "XXX",
    // buses and their standards
    "CAN", "FD", "LIN", "DALI", "DP", "Aux", "SD", "eMMC", "MII", "MDIO", "SENT", "SVID", "SMBUS", "SMBus", "PMBus",
    "SPI", "UART", "MIPI", "RFFE", "SPMI", "PDM", "MCTP", "SPD", "SBS", "PEC", "BOM", "HDR", "SDR", "TSL", "TSP", "BT",
    "CCC", "LS", "IP", "TCP", "gRPC", "HUR", "RTU", "RMII", "PCM", "TDM", "SDRAM", "HSDR",
    // signals
    "SCL", "SDA", "SCLK", "SDATA", "SCK", "SDI", "SDO", "CS", "MOSI", "MISO", "SI", "SO", "SIO", "WP", "DQS", "CLK",
    "Clk", "CMD", "DAT", "DATA", "AUX", "LCLK", "LFRAME", "LAD", "MDC", "TX", "RX", "Tx", "Rx", "EN", "ER", "COL", "DV",
    "DCLK", "GCLK", "LE", "MA", "SLO", "Dp", "Dn", "CC", "WS", "Alert", "SSC", "VID", "VDD", "VDDNB", "PSI", "SEL",
    "ADDR", "VHigh", "VLow", "Cb", "VR", "VIL", "VIH", "VIO", "PWR",
    // fields, frame parts, commands and symbols in the buses' own words
    "CDM", "CTS", "IDL", "IDS", "SOF", "EOF", "RESP", "OPCode", "START", "CT", "DIR", "MSize", "TA", "ST", "OP",
    "PHYADR", "REGADR", "Ethertype", "ED", "DA", "SA", "FC", "FCS", "EDH", "Nibble", "SVC", "SVD", "SVT", "TFN", "SOP",
    "EOP", "Chunked", "SE", "PID", "COMMIT", "SYNC", "SSD", "BEACON", "ESD", "HB", "BRS", "JAB", "ERR", "NIT", "sRead",
    "STOP", "Sr", "NAK", "CDS", "SC", "SETUP", "STALL", "PRE",
    // timing parameters of the data sheets, and the parts of the symbols of limits written out
    "tODLY", "tCLQV", "tSHSL", "MAX", "MIN",
    // the measurements' and math functions' symbols, and the windows of a spectrum named after their authors
    "VMax", "VMin", "VAmplitude", "VMid", "VMean", "Vrms", "VRMS", "Vp", "XY", "LogA", "LnA", "Blackman", "Hann",
    "Hamming", "Harris", "Lanczos"};

/// Whole texts that rightly stay: the stuff bits of SD frames, symbols whose words are the bus's own, and the commands,
/// requests and signalling of the buses by the names of their standards: with their codes (DALI's "3_STEP UP", SVID's
/// "01h SetVID-Fast", I3C's "00h, ENEC (Broadcast)", SD's "CMD 38 - ERASE", eSPI's "ACCEPT (08h)", the VID values "Ah
/// (3.08750V)"), DisplayPort AUX's requests and USB PD's resets, a serial flash's shared line "Hold#/SIO3" and the
/// interpolation "Sin(x)/x" as formula.
const QRegularExpression kRightlyStayTexts(
    R"(^(Stuff Bits\[\d+:\d+\]|Sin\(x\)/x|Hold#/SIO3|ESD OK|\d+_[A-Z].*|[0-9A-F]{2}h[ ,].+|CMD \d+ - .+|.+ \([0-9A-F]{2}h\)|)"
    R"([0-9A-F]+h ?\(.+\)|(MOT )?(I2C|Native) (Read|Write)|MOT Write_Status_Update_Request|(Hard|Cable) Reset)$)");

/// The fields of a bus's frames whose names are single English words, which stay only in the trigger dialog of that
/// bus, by its entry in the protocol menu: the command index of SD and eMMC frames, eSPI's response code.
const QMap<QString, QSet<QString>> kFieldNamesOfBus{
    {"SD 3.0 (SDIO 2.0)", {"Command"}}, {"eMMC 4.5", {"Command"}}, {"eSPI", {"Response"}}};

/// Commands of several words that texts name in the bus's own words.
const QStringList kBusPhrases{"DIRECT WRITE MEMORY"};

/// The patterns of file names, "(*.csv *.txt)", and the user's own paths, which are no words of the program.
const QRegularExpression kFilePatterns(R"(\*\.\w+)");
const QRegularExpression kPath(R"(^(/|[A-Za-z]:[\\/]))");

/// A text in capitals only names a command, mnemonic or field in its standard's words: "*IDN?", "ESD OK", "RESTART",
/// and "CHx:" with an x for a number.
const QRegularExpression kCapitalsOnly(R"(^[^a-wyz\p{Han}]*[A-Z]{2}[^a-wyz\p{Han}]*$)");

/// The commands of RFFE and SPMI, by the names of their standards.
QSet<QString> BusCommands() {
    QSet<QString> names;
    for (const CommandTriggerFormat* format : {&RffeTriggerFormat(), &SpmiTriggerFormat()}) {
        for (const CommandRow& command : format->commands) {
            // The first entry of each list, "Any Command", is none.
            if (command.mask != 0) {
                names.insert(command.name);
            }
        }
    }
    return names;
}

/// A word of letters only: one with digits, such as a serial number or "CRC16", is a name or a value.
const QRegularExpression kLatinWord(R"(\b[A-Za-z]{2,}\b)");

/// The words of two capitals or more in the names of the trigger buses and the validated buses ("LIN", "eMMC",
/// "SMBus"), which rightly stay as their rows give them.
QSet<QString> BusNameWords() {
    static const QRegularExpression kTwoCapitals(R"([A-Z].*[A-Z])");
    QStringList names;
    for (const ProtocolTrigger& row : kProtocolTriggers) {
        names << row.name;
    }
    for (const EvProtocol& bus : EvProtocols()) {
        names << bus.name;
    }
    // and the names of their settings documents, which the pages show as the buses' own ("SMBUS CLK")
    static const char* const kDocuments[] = {
#define EV_BUS(bus, id, type, name, lines, document, flavour, ...) document, flavour,
#include "common/validation/buses.def"
    };
    for (const char* document : kDocuments) {
        if (document != nullptr) {
            names << document;
        }
    }
    QSet<QString> words;
    for (const QString& name : names) {
        for (auto word = kLatinWord.globalMatch(name); word.hasNext();) {
            if (const QString latin = word.next().captured(); kTwoCapitals.match(latin).hasMatch()) {
                words.insert(latin);
            }
        }
    }
    return words;
}
const QRegularExpression kMarkup(R"(<[^>]*>)");

/// The words of these texts that are neither Chinese nor on the list, with the text they stand in. `fieldNames` are
/// whole texts that stay where these texts are shown.
QStringList Untranslated(const QStringList& texts, const QSet<QString>& fieldNames = {}) {
    static const QSet<QString> kBusCommands = BusCommands();
    static const QSet<QString> kBusNameWords = BusNameWords();
    QStringList found;
    for (const QString& shown : texts) {
        const QString text = QString(shown).remove(kMarkup);
        // A symbol with subscripts, such as "t<sub>HD,STA</sub>", is written as the bus's standard writes it.
        if (shown.contains("<sub>") || kRightlyStayTexts.match(text).hasMatch() || kBusCommands.contains(text) ||
            fieldNames.contains(text) || kPath.match(text).hasMatch() || kCapitalsOnly.match(text).hasMatch()) {
            continue;
        }
        QString words = QString(text).remove(kFilePatterns);
        for (const QString& phrase : kBusPhrases) {
            words.remove(phrase);
        }
        for (auto word = kLatinWord.globalMatch(words); word.hasNext();) {
            if (const QString latin = word.next().captured();
                !kRightlyStay.contains(latin) && !kBusNameWords.contains(latin)) {
                found.append(QStringLiteral("\"%1\" in \"%2\"").arg(latin, text));
            }
        }
    }
    found.removeDuplicates();
    return found;
}

QRect RectOf(const QJsonObject& control) {
    const QJsonArray rect = control["rect"].toArray();
    return {rect[0].toInt(), rect[1].toInt(), rect[2].toInt(), rect[3].toInt()};
}

/// Where "Validation" stands in the ribbon.
constexpr int kValidationPage = [] {
    const auto page = std::ranges::find(kRibbonPages, std::string_view("Validation"),
                                        [](const auto& entry) { return std::string_view(entry.first); });
    return static_cast<int>(page - std::begin(kRibbonPages));
}();

/// Language menu entries, from the top: English, Chinese (Taiwan), Chinese (China).
enum Entry { kEnglish, kTaiwan, kChina };

/// The catalogue of a language, as the build made it beside the program.
QString CatalogueOf(Entry entry) {
    return QStringLiteral("%1/lang/osq_lang_%2.qm")
        .arg(QFileInfo(RunningProgram::Path()).absolutePath(), entry == kTaiwan ? "zh_tw" : "zh_cn");
}

/// Han characters, which English never shows.
const QRegularExpression kHan(R"(\p{Han})");

QStringList Chinese(const QStringList& texts) {
    return texts.filter(kHan);
}

class Languages : public testing::TestWithParam<Entry> {
protected:
    Languages() { EXPECT_TRUE(catalogue.load(CatalogueOf(GetParam()))); }

    /// A text as the catalogue of the language under test has it.
    QString Tr(const char* context, const char* text) const { return catalogue.translate(context, text); }
    /// A text as that language, or English, shows it.
    QString Text(Entry entry, const char* context, const char* text) const {
        return entry == kEnglish ? QString(text) : Tr(context, text);
    }

    /// The language menu holds pictures only, so its entries are found by their place below the button.
    static void SwitchTo(RunningProgram& osq, Entry entry) {
        if (!osq.IsVisible("bnLang")) {
            const QList<QRect> tabs = RibbonTabs(osq);
            ASSERT_FALSE(tabs.isEmpty());
            osq.ClickAt(tabs.first().center());
            ASSERT_TRUE(WaitUntil([&] { return osq.IsVisible("bnLang"); }));
        }
        const QRect button = osq.Rect("bnLang");
        osq.Click("bnLang");
        QList<QRect> entries;
        ASSERT_TRUE(WaitUntil([&] {
            entries.clear();
            for (const QJsonObject& control : osq.Controls()) {
                if (const QRect rect = RectOf(control); control["text"].toString().isEmpty() &&
                                                        rect.top() >= button.top() && rect.left() < button.right() &&
                                                        rect.right() > button.left()) {
                    entries.append(rect);
                }
            }
            return entries.size() == 3;
        }));
        std::sort(entries.begin(), entries.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
        osq.ClickAt(entries[entry].center());
    }

    /// Chooses the language in one run of the program and leaves it, so that the next run starts in it.
    void ChooseAndQuit(Entry entry, bool demo) {
        RunningProgram first{screen, {}, environment};
        demo ? first.EnterDemoMode() : first.AwaitMainWindow();
        SwitchTo(first, entry);
        ASSERT_TRUE(WaitUntil([&] { return first.Texts().contains("Display") == (entry == kEnglish); }))
            << "the ribbon does not change its language";
        first.CloseWindow("MainWindow");
        first.Answer(Text(entry, "WindowChrome", "Are you sure you want to exit the program?"),
                     Text(entry, "WindowChrome", "Exit"));
        ASSERT_EQ(first.AwaitExit(), 0);
    }

    /// The program on the simulated instrument, restarted in the language under test.
    RunningProgram& StartInLanguage() {
        ChooseAndQuit(GetParam(), false);
        osq.emplace(screen, QStringList(), environment);
        osq->AwaitMainWindow();
        return *osq;
    }

    /// Leaves the program, which has been switched back to English, and starts it again.
    RunningProgram& RestartInEnglish() {
        EXPECT_EQ(osq->Quit(), 0);
        osq.emplace(screen, QStringList(), environment);
        osq->AwaitMainWindow();
        return *osq;
    }

    static void OpenValidationPage(RunningProgram& osq) {
        // The demonstration page, the last, is there only in demo mode.
        const QList<QRect> tabs = RibbonTabs(osq);
        ASSERT_GT(tabs.size(), kValidationPage);
        osq.ClickAt(tabs[kValidationPage].center());
    }

    /// The tabs of the ribbon, from the left.
    static QList<QRect> RibbonTabs(RunningProgram& osq) {
        const QRect ribbon = osq.Rect("tabWidget");
        QList<QRect> tabs;
        for (const QJsonObject& control : osq.Controls()) {
            const QRect rect = RectOf(control);
            if (control["name"].toString() == "qt_tabwidget_tabbar" && ribbon.contains(rect)) {
                tabs.append(rect);
            }
        }
        std::sort(tabs.begin(), tabs.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
        return tabs;
    }

    /// What can be reached now speaks the language under test, or English, and fits. `scrolled` takes in what lies
    /// scrolled out of sight too, and lets pass what the edge of the scrolled area cuts off.
    static void ExpectSpoken(RunningProgram& osq, Entry entry, const QString& where, bool scrolled = false,
                             const QSet<QString>& fieldNames = {}) {
        SCOPED_TRACE(where.toStdString());
        // A dialog is shown, and stops input to the one beneath, a moment before it is on the screen.
        ASSERT_TRUE(WaitUntil([&] { return osq.IsSettled(); }));
        const QStringList texts = osq.Texts(scrolled);
        if (entry == kEnglish) {
            EXPECT_THAT(Chinese(texts), testing::IsEmpty());
        } else {
            EXPECT_THAT(Untranslated(texts, fieldNames), testing::IsEmpty());
        }
        QStringList flaws = osq.Flaws();
        if (scrolled) {
            flaws.erase(std::remove_if(flaws.begin(), flaws.end(),
                                       [](const QString& flaw) { return flaw.endsWith(" is cut off"); }),
                        flaws.end());
        }
        EXPECT_THAT(flaws, testing::IsEmpty());
    }

    /// The entries of the open menu that can be chosen, from the top.
    static QStringList MenuEntries(RunningProgram& osq) {
        QList<QJsonObject> entries;
        for (const QJsonObject& control : osq.Controls()) {
            if (control["enabled"].toBool() && !control["text"].toString().isEmpty()) {
                entries.append(control);
            }
        }
        std::sort(entries.begin(), entries.end(),
                  [](const QJsonObject& a, const QJsonObject& b) { return RectOf(a).top() < RectOf(b).top(); });
        QStringList texts;
        for (const QJsonObject& entry : entries) {
            texts.append(entry["text"].toString());
        }
        return texts;
    }

    QTranslator catalogue;
    VirtualScreen screen;
    QMap<QString, QString> environment;
    std::optional<RunningProgram> osq;
};

TEST_P(Languages, TheMainWindowSpeaksItAfterARestartFitsAndEnglishComesBackAtOnce) {
    ChooseAndQuit(GetParam(), true);
    RunningProgram osq{screen};
    osq.Answer(Tr("MainWindow", "Instrument not found, this program will continue in DEMO mode"),
               Tr("MainWindow", "OK"));
    osq.AwaitMainWindow();
    const QList<QRect> tabs = RibbonTabs(osq);
    ASSERT_EQ(tabs.size(), std::size(kRibbonPages));
    for (const QRect& tab : tabs) {
        osq.ClickAt(tab.center());
        EXPECT_THAT(Untranslated(osq.Texts()), testing::IsEmpty());
        EXPECT_THAT(osq.Flaws(), testing::IsEmpty());
    }

    osq.ClickAt(tabs.first().center());
    SwitchTo(osq, kEnglish);
    ASSERT_TRUE(WaitUntil([&] { return osq.Texts().contains("Display"); }));
    const QStringList texts = osq.Texts();
    for (const auto& [title, page] : kRibbonPages) {
        EXPECT_TRUE(texts.contains(title)) << title;
    }
}

/// What start-up shows before the main window: the progress of the start-up picture and the boxes that a second copy
/// and the demonstration ask, with Qt's own buttons, and the name of the first tab.
TEST_P(Languages, StartUpSpeaksItAfterARestart) {
    QTranslator qt;
    ASSERT_TRUE(qt.load(QLocale(GetParam() == kTaiwan ? "zh_TW" : "zh_CN"), "qtbase", "_",
                        QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
    const QString ok = qt.translate("QPlatformTheme", "OK");
    const QString detecting = Tr("MainWindow", "Detecting H/W Connection");
    const QString warning =
        Tr("MainWindow",
           "Another %1 process detected, this program will continue in DEMO mode to avoid device ownership conflict!")
            .arg("OSQ");
    const QString demo = Tr("MainWindow", "Instrument not found, this program will continue in DEMO mode");
    const QString firstTab = Tr("WaveTabs", "untitled") + "1";
    ASSERT_THAT(Chinese({ok, detecting, warning, demo, Tr("MainWindow", "OK"), firstTab}), testing::SizeIs(6));

    ChooseAndQuit(GetParam(), true);
    RunningProgram first{screen};
    first.Answer(demo, Tr("MainWindow", "OK"));
    first.AwaitMainWindow();
    EXPECT_THAT(first.Texts(), testing::Contains(firstTab));

    RunningProgram second{screen};
    ASSERT_TRUE(WaitUntil([&] { return second.DialogText().contains(warning); })) << second.DialogText().toStdString();
    // The picture's dots move while the box waits.
    const QRegularExpression progress('^' + QRegularExpression::escape(detecting) + R"(\.*$)");
    EXPECT_THAT(second.Texts().filter(progress), testing::SizeIs(1)) << second.Texts().join('|').toStdString();
    second.Answer(warning, ok);
    // The warning said that it goes on in demo mode; no second box says it again.
    second.AwaitMainWindow();
    EXPECT_FALSE(second.DialogText().contains(demo)) << second.DialogText().toStdString();
    EXPECT_THAT(second.Texts(), testing::Contains(firstTab));
}

/// What each button of each ribbon page opens, in demo mode, where every page is there.
class RibbonDialogs : public Languages {
protected:
    ~RibbonDialogs() override { osq.reset(); }

    /// The named buttons of a ribbon page that can be pressed now.
    QStringList ButtonsOf(const QString& page) {
        const QRect area = osq->Rect(page);
        QStringList names;
        for (const QJsonObject& control : osq->Controls()) {
            const QString name = control["name"].toString();
            if (!name.isEmpty() && control["enabled"].toBool() && area.contains(RectOf(control)) &&
                !names.contains(name)) {
                names.append(name);
            }
        }
        return names;
    }

    /// Escape closes a menu, a modal dialog or a setting of the control panel, which has no title; a window that does
    /// not block the main one is closed like a window.
    void CloseAll() {
        for (int tries = 0; tries < 3 && (!osq->IsReachable("MainWindow") || osq->Windows().contains(QString()));
             ++tries) {
            osq->PressOnTop("Escape");
            (void)WaitUntil([&] { return osq->IsReachable("MainWindow") && !osq->Windows().contains(QString()); });
        }
        for (const QString& window : osq->Windows()) {
            osq->CloseWindow(window);
        }
        EXPECT_TRUE(WaitUntil([&] { return osq->Windows().isEmpty() && osq->IsReachable("MainWindow"); }))
            << osq->Windows().join(", ").toStdString();
    }

    /// Presses each button of the area and checks what it opens; notes the buttons that opened something.
    void CheckEveryButtonOf(const QString& area, Entry entry, QStringList& opened) {
        // The file dialogs show the names and dates of the user's files and folders; rolling only changes the
        // acquisition.
        const QStringList notHere{"bnOpenFile", "bnOpenREF", "bnTimingSeq", "bnRollMode"};
        for (const QString& button : ButtonsOf(area)) {
            if (notHere.contains(button)) {
                continue;
            }
            const auto isOpen = [&] { return !osq->IsReachable("MainWindow") || !osq->Windows().isEmpty(); };
            const int clicks = osq->ClicksTaken();
            osq->Click(button);
            // A press can open a dialog too, which then takes the release from the window beneath.
            ASSERT_TRUE(WaitUntil([&] { return osq->ClicksTaken() > clicks || isOpen(); })) << button.toStdString();
            if (WaitUntil(isOpen, std::chrono::seconds(2))) {
                opened.append(button);
                ExpectSpoken(*osq, entry, button);
            }
            CloseAll();
            if (testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }

    /// Presses every button of every ribbon page and of the control panel; returns those that opened something.
    QStringList CheckEveryButton(Entry entry) {
        QStringList opened;
        for (const QRect& tab : RibbonTabs(*osq)) {
            osq->ClickAt(tab.center());
            const auto page =
                std::ranges::find_if(kRibbonPages, [&](const auto& entry) { return osq->IsVisible(entry.second); });
            EXPECT_NE(page, std::end(kRibbonPages));
            if (page != std::end(kRibbonPages)) {
                CheckEveryButtonOf(page->second, entry, opened);
            }
        }
        for (const char* panel : {"gbVertical", "gbHorizontal", "gbTrigger"}) {
            CheckEveryButtonOf(panel, entry, opened);
        }
        return opened;
    }
};

TEST_P(RibbonDialogs, EveryButtonOpensItsDialogInItAfterARestartAndInEnglishAgainAtOnce) {
    ChooseAndQuit(GetParam(), true);
    osq.emplace(screen);
    osq->Answer(Tr("MainWindow", "Instrument not found, this program will continue in DEMO mode"),
                Tr("MainWindow", "OK"));
    osq->AwaitMainWindow();
    const QStringList opened = CheckEveryButton(GetParam());
    EXPECT_THAT(opened,
                testing::IsSupersetOf({"bnSaveAs", "bnAutoSave", "bnOptions", "bnFontSetting", "btnVISAMonitor",
                                       "bnHelp", "bnCalibration", "btnMeasure", "btnMath", "btnFFT", "bnDemoSignals",
                                       "bnCh1", "bnDigital", "bnDecode", "bnMath", "bnFFT", "bnTrigAdvanced"}));

    osq->ClickAt(RibbonTabs(*osq).first().center());
    SwitchTo(*osq, kEnglish);
    ASSERT_TRUE(WaitUntil([&] { return osq->Texts().contains("Display"); }));
    CheckEveryButton(kEnglish);
}

/// A unit with a logic probe, so that every bus of the protocol trigger menu and every decoder can be chosen.
QJsonObject UnitWithLogicProbe() {
    QJsonObject unit = simspec::Unit({QJsonObject{{"kind", "scl"}}, QJsonObject{{"kind", "sda"}}});
    QJsonArray logic;
    for (int line = 0; line < 8; ++line) {
        logic.append(QJsonObject{{"kind", "square"}, {"hz", 1000 << line}, {"volts", -1.65}, {"offset", 1.65}});
    }
    unit["logic"] = logic;
    return unit;
}

/// The dialogs, on a unit that can show them all.
class Dialogs : public Languages {
protected:
    ~Dialogs() override { osq.reset(); }

    /// Escape closes one menu at a time.
    void CloseMenus() {
        for (int level = 0; level < 3 && !osq->IsReachable("MainWindow"); ++level) {
            const QStringList open = MenuEntries(*osq);
            osq->PressOnTop("Escape");
            (void)WaitUntil([&] { return osq->IsReachable("MainWindow") || MenuEntries(*osq) != open; });
        }
    }

    /// Chooses an entry of the open menu, as `RunningProgram::Choose` does.
    void ChooseInOpenMenu(const QString& entry) {
        const QRect rect = osq->Rect(entry);
        const QPoint point = rect.center();
        screen.Xdotool({"mousemove", QString::number(point.x() - 12), QString::number(point.y()), "mousemove",
                        QString::number(point.x() - 1), QString::number(point.y())});
        osq->ClickAt(point);
    }

    /// The entries of the menu that `Choose` opens.
    QStringList EntriesOf(const QString& button, const QStringList& path) {
        osq->Choose(button, path);
        QStringList entries;
        EXPECT_TRUE(WaitUntil([&] {
            entries = MenuEntries(*osq);
            return !entries.isEmpty() && (path.isEmpty() || !entries.contains(path.last()));
        }));
        return entries;
    }

    /// Closes the modal dialog with Escape.
    void Dismiss() {
        osq->PressOnTop("Escape");
        EXPECT_TRUE(WaitUntil([&] { return osq->IsReachable("MainWindow"); })) << osq->DialogText().toStdString();
    }

    const SimBench bench{{UnitWithLogicProbe()}};
};

class ProtocolTriggers : public Dialogs {
protected:
    /// Chooses the bus, from the first source that it offers, and opens its dialog.
    void OpenTriggerOf(Entry entry, const QString& bus) {
        const QStringList sources = EntriesOf("bnTrigType", {Text(entry, "MainWindow", "Protocol"), bus});
        ASSERT_FALSE(sources.isEmpty()) << bus.toStdString();
        ChooseInOpenMenu(sources.first());
        osq->Click("bnTrigSetDlg");
        ASSERT_TRUE(WaitUntil([&] { return !osq->DialogText().isEmpty(); })) << "no dialog for " << bus.toStdString();
    }
};

TEST_P(ProtocolTriggers, EveryBusSpeaksItAfterARestartAndEnglishAgainAtOnceAndAfterARestart) {
    StartInLanguage();
    const QStringList buses = EntriesOf("bnTrigType", {Tr("MainWindow", "Protocol")});
    CloseMenus();
    ASSERT_GE(buses.size(), 20);
    for (const QString& bus : buses) {
        OpenTriggerOf(GetParam(), bus);
        ExpectSpoken(*osq, GetParam(), bus, false, kFieldNamesOfBus.value(bus));
        Dismiss();
    }

    const QStringList some{buses.first(), buses.last()};
    SwitchTo(*osq, kEnglish);
    ASSERT_TRUE(WaitUntil([&] { return osq->Texts().contains("Display"); }));
    for (const QString& bus : some) {
        OpenTriggerOf(kEnglish, bus);
        ExpectSpoken(*osq, kEnglish, bus + " at once");
        Dismiss();
    }
    RestartInEnglish();
    for (const QString& bus : some) {
        OpenTriggerOf(kEnglish, bus);
        ExpectSpoken(*osq, kEnglish, bus + " after a restart");
        Dismiss();
    }
}

class DecoderDialogs : public Dialogs {
protected:
    /// Opens the settings of each decoder that the digital decode menu offers and checks them.
    void CheckEveryDecoder(Entry entry, int atMost = std::numeric_limits<int>::max()) {
        osq->Click("bnDecode");
        ASSERT_TRUE(WaitUntil([&] { return osq->IsReachable("bnAddLaDecode"); }));
        const QString pageTitle = osq->DialogText();
        const QStringList decoders = EntriesOf("bnAddLaDecode", {});
        osq->PressOnTop("Escape");
        ASSERT_GE(decoders.size(), 8);
        for (const QString& decoder : decoders.mid(0, atMost)) {
            osq->Choose("bnAddLaDecode", {decoder});
            ASSERT_TRUE(WaitUntil([&] { return osq->DialogText() != pageTitle && !osq->DialogText().isEmpty(); }))
                << decoder.toStdString();
            ExpectSpoken(*osq, entry, decoder);
            osq->PressOnTop("Escape");
            ASSERT_TRUE(WaitUntil([&] { return osq->IsReachable("bnAddLaDecode"); })) << decoder.toStdString();
        }
        Dismiss();
    }
};

TEST_P(DecoderDialogs, EveryDecoderSpeaksItAfterARestartAndEnglishAgainAtOnceAndAfterARestart) {
    StartInLanguage();
    CheckEveryDecoder(GetParam());
    SwitchTo(*osq, kEnglish);
    ASSERT_TRUE(WaitUntil([&] { return osq->Texts().contains("Display"); }));
    CheckEveryDecoder(kEnglish, 2);
    RestartInEnglish();
    CheckEveryDecoder(kEnglish, 2);
}

/// The steps of the validation wizard, by the object names of their pages.
constexpr const char* kWizardSteps[] = {"wdGeneralSettings", "wdDecodeSettings", "wdTriggerSettings",
                                        "wdValidationSettings"};

class ValidationWizard : public Dialogs {
protected:
    /// The bars of the limit page fold their tables, and start folded. Unfolding one moves only those below it, so
    /// they are unfolded from the bottom up.
    void UnfoldLimitSections(const QString& bus) {
        static const QRegularExpression kFoldBar("^btn(Freq|Time|Volt|Percent)");
        QList<QJsonObject> bars;
        for (const QJsonObject& control : osq->Controls()) {
            if (kFoldBar.match(control["name"].toString()).hasMatch()) {
                bars.append(control);
            }
        }
        ASSERT_GE(bars.size(), 2) << bus.toStdString();
        std::sort(bars.begin(), bars.end(),
                  [](const QJsonObject& a, const QJsonObject& b) { return RectOf(a).top() > RectOf(b).top(); });
        for (const QJsonObject& bar : bars) {
            const QString table = "tb" + bar["name"].toString().mid(3);
            osq->ClickAt(RectOf(bar).center());
            ASSERT_TRUE(WaitUntil([&] { return osq->IsVisible(table); })) << table.toStdString();
        }
    }

    QString ShownStep() {
        for (const char* step : kWizardSteps) {
            if (osq->IsVisible(step)) {
                return step;
            }
        }
        return {};
    }

    /// Walks every step of every bus of the wizard, and the advanced settings of the last step.
    void CheckEveryStep(Entry entry, int atMost = std::numeric_limits<int>::max()) {
        ASSERT_NO_FATAL_FAILURE(OpenValidationPage(*osq));
        osq->Click("btnEV");
        ASSERT_TRUE(WaitUntil([&] { return osq->IsReachable("EVList"); }));
        QStringList buses;
        for (const QStringList& row : osq->Cells("EVList")) {
            buses.append(row.value(0));
        }
        ASSERT_EQ(buses.size(), std::ssize(EvProtocols()));
        const QString apply = Text(entry, "EVSettings_UI", "Apply");
        for (const QString& bus : buses.mid(0, atMost)) {
            osq->Click(bus);
            ASSERT_TRUE(WaitUntil([&] { return ShownStep() == kWizardSteps[0]; })) << bus.toStdString();
            for (int step = 0; step < 4; ++step) {
                const QString shown = ShownStep();
                ExpectSpoken(*osq, entry, bus + ": " + shown);
                if (osq->Text("btnNext") == apply) {
                    ASSERT_NO_FATAL_FAILURE(UnfoldLimitSections(bus));
                    ExpectSpoken(*osq, entry, bus + ": every limit", true);
                    osq->Click("btnAdv");
                    ASSERT_TRUE(WaitUntil([&] { return !osq->IsReachable("btnAdv"); }));
                    ExpectSpoken(*osq, entry, bus + ": advanced settings");
                    osq->PressOnTop("Escape");
                    ASSERT_TRUE(WaitUntil([&] { return osq->IsReachable("btnAdv"); }));
                    break;
                }
                osq->Click("btnNext");
                ASSERT_TRUE(WaitUntil([&] { return ShownStep() != shown; })) << bus.toStdString();
            }
        }
        Dismiss();
    }
};

TEST_P(ValidationWizard, EveryStepOfEveryBusSpeaksItAfterARestartAndEnglishAgainAtOnceAndAfterARestart) {
    StartInLanguage();
    CheckEveryStep(GetParam());
    SwitchTo(*osq, kEnglish);
    ASSERT_TRUE(WaitUntil([&] { return osq->Texts().contains("Display"); }));
    CheckEveryStep(kEnglish, 2);
    RestartInEnglish();
    CheckEveryStep(kEnglish, 2);
}

/// The lines of text of a page, without its markup.
QStringList WordsOf(const QString& page) {
    QString text = page;
    text.remove(
        QRegularExpression("<script.*?</script>|<style.*?</style>", QRegularExpression::DotMatchesEverythingOption));
    // Subscripts are part of the name they follow.
    text.remove(QRegularExpression("</?su[bp]>"));
    text.replace(QRegularExpression("<[^>]*>|&nbsp;|&emsp;"), "\n");
    QStringList lines;
    for (const QString& line : text.split('\n')) {
        if (const QString simplified = line.simplified(); !simplified.isEmpty()) {
            lines.append(simplified);
        }
    }
    return lines;
}

/// The program on the simulated I2C bus, with a file manager that only leaves a mark where a report is shown.
class HtmlReport : public Languages {
protected:
    HtmlReport() {
        QFile(PutFile(ScratchPath("bin/xdg-open"), "#!/bin/sh\n: >\"$1/shown\"\n"))
            .setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        environment = {{"OSQ_SIM_SCENARIO", SourcePath("sim/scenarios/i2c.json")},
                       {"PATH", ScratchPath("bin")},
                       {"OSQ_HW_CLOCK_SPEED", "1000"}};
    }
    ~HtmlReport() override { osq.reset(); }

    struct Page {
        QStringList lines;
        /// The lines that are not the run's own: the overview's cells (item names, descriptions, values) are data.
        QStringList fixedTexts;
        int overviewRows = 0;
        /// What the overview of the program shows, and the descriptions of its items.
        QStringList overviewCells;
        QStringList descriptions;

        /// The number that follows a label.
        int Figure(const QString& label) const {
            const qsizetype at = lines.indexOf(label);
            return at >= 0 ? lines.value(at + 1).toInt() : -1;
        }
    };

    /// Validates the bus with the defaults over two acquisitions and writes the HTML report.
    void WriteAReport(Entry entry, Page& page) {
        ASSERT_NO_FATAL_FAILURE(OpenValidationPage(*osq));
        osq->Click("btnEV");
        for (int step = 0; step < 4; ++step) {
            osq->Click("btnNext");
        }
        osq->Click("bnRunStopEV");
        ASSERT_TRUE(WaitUntil([&] { return osq->Property("spEVBrowse", "maximum").toInt() >= 2; }));
        osq->Click("bnStopEV");
        osq->Click(Text(entry, "EvResultTables", "Overview"));
        ASSERT_TRUE(WaitUntil([&] { return osq->IsVisible("EVOverview"); }));
        QStringList data;
        const QList<QStringList> overview = osq->Cells("EVOverview");
        page.overviewRows = overview.size();
        page.overviewCells = osq->Texts();
        page.descriptions.clear();
        for (const QStringList& row : overview) {
            for (const QString& cell : row) {
                data += WordsOf(cell).join(' ');
            }
            page.descriptions.append(WordsOf(row.value(1)).join(' '));
        }
        // A longer cell may hold a shorter one.
        std::sort(data.begin(), data.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        data.removeAll(QString());
        osq->Click("btnSaveHtml");
        ASSERT_TRUE(WaitUntil([&] { return osq->IsVisible("lbPath"); }));
        EXPECT_THAT(osq->Flaws(), testing::IsEmpty());
        const QDir folder(osq->Text("lbPath"));
        QFile::remove(folder.filePath("shown"));
        ASSERT_TRUE(osq->DialogText().contains(Text(entry, "OvEVHtmlReport", "Save as Html")));
        // OK is the dialog's default button.
        osq->Press("Return", "lbPath");
        ASSERT_TRUE(WaitUntil([&] { return folder.exists("shown"); }));
        page.lines = WordsOf(QString::fromUtf8(FileBytes(folder.filePath("EV_Report.html"))));
        page.fixedTexts.clear();
        for (QString line : std::as_const(page.lines)) {
            for (const QString& cell : std::as_const(data)) {
                line.replace(cell, " ");
            }
            if (!line.simplified().isEmpty()) {
                page.fixedTexts.append(line.simplified());
            }
        }
        osq->Click("bnExitEV");
        osq->Answer(Text(entry, "TestRun", "Exit Electrical Validation"), Text(entry, "WindowChrome", "Exit"));
        ASSERT_TRUE(WaitUntil([&] { return osq->IsReachable("btnEV"); }));
    }
};

// The scenario's bus is sound, so every item of the overview is counted as passed, in whichever language.
TEST_P(HtmlReport, SpeaksItAfterARestartAndEnglishAgainAtOnceAndAfterARestart) {
    StartInLanguage();
    Page page;
    ASSERT_NO_FATAL_FAILURE(WriteAReport(GetParam(), page));
    EXPECT_THAT(Untranslated(page.fixedTexts), testing::IsEmpty());
    EXPECT_THAT(Chinese(page.fixedTexts), testing::Contains(Tr("HtmlReportWriter", "Overview Results:")));
    EXPECT_THAT(Untranslated(page.overviewCells), testing::IsEmpty());
    EXPECT_THAT(Chinese(page.descriptions), testing::SizeIs(page.overviewRows));
    for (const QString& description : std::as_const(page.descriptions)) {
        EXPECT_THAT(page.lines, testing::Contains(description));
    }
    ASSERT_GT(page.overviewRows, 0);
    EXPECT_EQ(page.Figure(Tr("HtmlReportWriter", "Total:")), page.overviewRows);
    EXPECT_EQ(page.Figure(Tr("HtmlReportWriter", "Pass:")), page.overviewRows);

    SwitchTo(*osq, kEnglish);
    ASSERT_TRUE(WaitUntil([&] { return osq->Texts().contains("Display"); }));
    for (const char* when : {"at once", "after a restart"}) {
        SCOPED_TRACE(when);
        if (when != std::string_view("at once")) {
            RestartInEnglish();
        }
        ASSERT_NO_FATAL_FAILURE(WriteAReport(kEnglish, page));
        EXPECT_THAT(Chinese(page.lines), testing::IsEmpty());
        EXPECT_EQ(page.Figure("Pass:"), page.overviewRows);
    }
}

INSTANTIATE_TEST_SUITE_P(Chinese, Languages, testing::Values(kTaiwan, kChina));
INSTANTIATE_TEST_SUITE_P(Chinese, RibbonDialogs, testing::Values(kTaiwan, kChina));
INSTANTIATE_TEST_SUITE_P(Chinese, ProtocolTriggers, testing::Values(kTaiwan, kChina));
INSTANTIATE_TEST_SUITE_P(Chinese, DecoderDialogs, testing::Values(kTaiwan, kChina));
INSTANTIATE_TEST_SUITE_P(Chinese, ValidationWizard, testing::Values(kTaiwan, kChina));
INSTANTIATE_TEST_SUITE_P(Chinese, HtmlReport, testing::Values(kTaiwan, kChina));

}  // namespace

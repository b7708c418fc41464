#include <gmock/gmock.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTranslator>

#include "tests/e2e/support/ribbon_pages.h"
#include "tests/e2e/support/running_program.h"

namespace {

/// Latin words that rightly stay as they are in Chinese: units, the names of buses, signals, file kinds and the
/// program, and the abbreviations that engineers write in Latin letters there too.
const QSet<QString> kRightlyStay{"OSQ", "Orvek", "FFT", "ADC", "SPC", "CH", "REF", "LA", "DC", "AC", "BW", "RMS", "USB",
                                 "EV", "HTML", "CSV", "PDF", "LYV", "OSQ", "MSB", "LSB", "EXT", "TTL", "Sin",
                                 // units and their prefixes
                                 "ps", "ns", "us", "ms", "Hz", "kHz", "MHz", "GHz", "mV", "kS", "MS", "GS", "kSa",
                                 "MSa", "GSa", "Div"};

const QRegularExpression kLatinWord(R"([A-Za-z]{2,})");

/// The words of these texts that are neither Chinese nor on the list, with the text they stand in.
QStringList Untranslated(const QStringList& texts) {
    QStringList found;
    for (const QString& text : texts) {
        for (auto words = kLatinWord.globalMatch(text); words.hasNext();) {
            if (const QString word = words.next().captured(); !kRightlyStay.contains(word)) {
                found.append(QStringLiteral("\"%1\" in \"%2\"").arg(word, text));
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

/// Language menu entries, from the top: English, Chinese (Taiwan), Chinese (China).
enum Entry { kEnglish, kTaiwan, kChina };

/// The catalogue of a language, as the build made it beside the program.
QString CatalogueOf(Entry entry) {
    return QStringLiteral("%1/lang/osq_lang_%2.qm")
        .arg(QFileInfo(RunningProgram::Path()).absolutePath(), entry == kTaiwan ? "zh_tw" : "zh_cn");
}

class Languages : public testing::TestWithParam<Entry> {
protected:
    /// The language menu holds pictures only, so its entries are found by their place below the button.
    static void SwitchTo(RunningProgram& osq, Entry entry) {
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

    /// What the window shows, without the titles of the waveform tabs: those are the names of documents (the first
    /// one is named before the language is loaded at start).
    static QStringList Texts(RunningProgram& osq) {
        const QRect ribbon = osq.Rect("tabWidget");
        QStringList texts = osq.Texts();
        for (const QJsonObject& control : osq.Controls()) {
            if (control["name"].toString() == "qt_tabwidget_tabbar" && !ribbon.contains(RectOf(control))) {
                texts.removeAll(control["text"].toString());
            }
        }
        return texts;
    }

    VirtualScreen screen;
};

TEST_P(Languages, TheMainWindowSpeaksItAfterARestartFitsAndEnglishComesBackAtOnce) {
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(CatalogueOf(GetParam())));
    {
        RunningProgram first{screen};
        first.EnterDemoMode();
        SwitchTo(first, GetParam());
        ASSERT_TRUE(WaitUntil([&] { return !first.Texts().contains("Display"); })) << "the ribbon stays English";
        first.CloseWindow("MainWindow");
        first.Answer(catalogue.translate("WindowChrome", "Are you sure you want to exit the program?"),
                     catalogue.translate("WindowChrome", "Exit"));
        ASSERT_EQ(first.AwaitExit(), 0);
    }

    RunningProgram osq{screen};
    osq.Answer(catalogue.translate("MainWindow", "Instrument not found, this program will continue in DEMO mode"),
               catalogue.translate("MainWindow", "OK"));
    osq.AwaitMainWindow();
    const QList<QRect> tabs = RibbonTabs(osq);
    ASSERT_EQ(tabs.size(), std::size(kRibbonPages));
    for (const QRect& tab : tabs) {
        osq.ClickAt(tab.center());
        EXPECT_THAT(Untranslated(Texts(osq)), testing::IsEmpty());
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

INSTANTIATE_TEST_SUITE_P(Chinese, Languages, testing::Values(kTaiwan, kChina));

}  // namespace

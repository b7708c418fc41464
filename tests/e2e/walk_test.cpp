#include <gmock/gmock.h>

#include <QJsonArray>

#include "tests/e2e/support/ribbon_pages.h"
#include "tests/e2e/support/running_program.h"

namespace {

constexpr auto kOpenLimit = std::chrono::seconds(3);

/// Every Qt message comes out on a line of its own that names its kind.
const QMap<QString, QString> kTaggedMessages{{"QT_MESSAGE_PATTERN", "qt-%{type}: %{message}"}};

bool Inside(const QRect& outer, const QJsonObject& control) {
    const QJsonArray rect = control["rect"].toArray();
    return outer.contains(QRect(rect[0].toInt(), rect[1].toInt(), rect[2].toInt(), rect[3].toInt()));
}

class EveryControl : public testing::TestWithParam<QSize> {
protected:
    /// The named buttons of a ribbon page that can be pressed now.
    QStringList ButtonsOf(const QString& page) {
        const QRect area = osq.Rect(page);
        QStringList names;
        for (const QJsonObject& control : osq.Controls()) {
            const QString name = control["name"].toString();
            if (!name.isEmpty() && control["enabled"].toBool() && Inside(area, control) && !names.contains(name)) {
                names.append(name);
            }
        }
        return names;
    }

    bool Opened(const QString& button) {
        if (!osq.DialogText().isEmpty() || !osq.Windows().isEmpty()) {
            return true;
        }
        const QList<QJsonObject> controls = osq.Controls();
        return std::none_of(controls.begin(), controls.end(),
                            [&](const QJsonObject& c) { return c["name"] == button; });
    }

    /// Escape closes a menu or a modal dialog; a window that does not block the main one is closed like a window.
    void CloseAll() {
        for (int tries = 0; tries < 3 && !osq.DialogText().isEmpty(); ++tries) {
            osq.PressOnTop("Escape");
            (void)WaitUntil([&] { return osq.DialogText().isEmpty(); }, kOpenLimit);
        }
        osq.PressOnTop("Escape");
        for (const QString& window : osq.Windows()) {
            osq.CloseWindow(window);
        }
        EXPECT_TRUE(WaitUntil([&] { return osq.Windows().isEmpty() && osq.DialogText().isEmpty(); }))
            << osq.Windows().join(", ").toStdString();
    }

    const VirtualScreen screen{GetParam()};
    RunningProgram osq{screen, {}, kTaggedMessages};
};

// A newcomer presses every button of every page: each menu and dialog opens whole, and nothing makes Qt complain.
TEST_P(EveryControl, OpensWholeAndWithoutAWarning) {
    osq.EnterDemoMode();
    // Rolling turns the triggered commands off, which the oscilloscope's own tests try.
    const QStringList notHere{"bnRollMode"};
    QStringList opened;
    for (const auto& [title, page] : kRibbonPages) {
        osq.Click(title);
        ASSERT_TRUE(WaitUntil([&, page = page] { return osq.IsVisible(page); })) << title;
        for (const QString& button : ButtonsOf(page)) {
            if (notHere.contains(button)) {
                continue;
            }
            const int clicks = osq.ClicksTaken();
            osq.Click(button);
            // A press can open a dialog too, which then takes the release from the window beneath.
            ASSERT_TRUE(WaitUntil([&] { return osq.ClicksTaken() > clicks || Opened(button); }))
                << button.toStdString();
            if (WaitUntil([&] { return Opened(button); }, kOpenLimit)) {
                opened.append(button);
            }
            EXPECT_TRUE(WaitUntil([&] { return osq.IsSettled() && osq.Flaws().isEmpty(); }))
                << button.toStdString() << ": " << osq.Flaws().join(", ").toStdString();
            CloseAll();
            ASSERT_FALSE(testing::Test::HasFatalFailure());
        }
    }
    // Each of these opens a menu or a dialog.
    EXPECT_THAT(opened, testing::IsSupersetOf({"bnOpenFile", "bnSaveAs", "bnAutoSave", "bnOpenREF", "bnOptions",
                                               "bnFontSetting", "btnVISAMonitor", "bnHelp", "bnZoomView", "bnCursor",
                                               "bnAcquireMode", "bnCalibration", "btnMeasure", "btnMath", "btnFFT",
                                               "btnEV", "bnTimingSeq", "bnDemoSignals"}));
    EXPECT_EQ(osq.Quit(), 0);
    const QStringList complaints = osq.Output().split('\n').filter(QRegularExpression("^qt-(warning|critical)"));
    EXPECT_THAT(complaints, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryControl, testing::Values(QSize(1366, 768), QSize(1920, 1080)));

}  // namespace

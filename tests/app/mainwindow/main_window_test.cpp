#include "app/mainwindow/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>

#include "app/context/scope_context.h"
#include "app/controls/splash_screen.h"
#include "tests/support/sim/sim_bench.h"
#include "tests/support/test_files.h"

namespace {

TEST(MainWindowStartup, AUnitThatCannotBeOpenedEndsTheProgramWithAnError) {
    // A unit on USB 2 brings up a box between the scan and the opening.
    const SimBench bench({simspec::With(simspec::Unit(), "usbType", 2)});
    QStringList messages;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            messages.append(label->text());
        }
        // The unit has been found by the time the box is up; this takes it away again.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<MainWindow*>(widget)) {
                window->Context().Hardware().CloseAll();
            }
        }
        box->accept();
    });
    user.start(1);

    OvSplashScreen splash{QPixmap()};
    const StartupOptions options;
    const MainWindow window(&splash, &options);
    EXPECT_EQ(window.StartupExitCode(), 1);
    EXPECT_TRUE(messages.contains("Unable to connect to the selected device(s)...\r\nProgram terminated!"))
        << messages.join('|').toStdString();
}

TEST(MainWindowStartup, OnDemoUnitsTheEdgeTriggerMeetsTheDemoSignal) {
    OvSplashScreen splash{QPixmap()};
    const StartupOptions options;
    MainWindow window(&splash, &options);
    ASSERT_EQ(window.StartupExitCode(), std::nullopt);
    ASSERT_TRUE(window.Context().opened.demo);
    const CtrlPanelParam panel = window.Context().CurrentCtrlPanelParam();
    const DemoGenEntry& signal = panel.demoGenList[0];
    ASSERT_EQ(panel.CurrentTrigParam()->GetSource(0), 0);
    // The sine of the first channel swings 1 V about its offset; the default level, 1.6 V, lies outside.
    EXPECT_EQ(signal.amplitude, 1'000'000);
    EXPECT_LT(std::abs(panel.CurrentTrigParam()->GetLevel(0) - signal.offset), signal.amplitude);
}

}  // namespace

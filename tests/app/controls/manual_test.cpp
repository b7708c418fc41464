#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QTabWidget>

#include "app/controls/form/main_window_form.h"
#include "app/controls/trigger_type_menu.h"
#include "tests/support/manual_text.h"

TEST(UserManual, HasAHeadingForEveryPageOfTheRibbon) {
    QMainWindow window;
    Ui_MainWindow form{&window};
    const QStringList lines = ManualLines("OSQ_User_Manual.pdf");
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "OSQ User Manual");
    QTabWidget* ribbon = form.ribbon.tabWidget;
    ASSERT_GT(ribbon->count(), 1);
    for (int page = 0; page < ribbon->count(); ++page) {
        const QString title = ribbon->tabText(page).remove('&');
        EXPECT_TRUE(lines.contains(title)) << "no heading for the ribbon page " << title.toStdString();
    }
    for (const char* panel : {"Control panel", "Vertical", "Horizontal", "Trigger"}) {
        EXPECT_TRUE(lines.contains(panel)) << "no heading for " << panel;
    }
}

TEST(PowerSequenceManual, HasAHeadingForEveryStepAndResultTable) {
    const QStringList lines = ManualLines("Power_on_Timing_Sequence_Manual.pdf");
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "Power on Timing Sequence Manual");
    for (const char* heading : {"Importing", "Running a test", "Results", "Report"}) {
        EXPECT_TRUE(lines.contains(heading)) << "no heading " << heading;
    }
    // The result tables, by the titles of their tabs.
    for (const char* table : {"Test Overview", "Spec. Overview", "Test Detail"}) {
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const QString& line) { return line.contains(table); })) << table;
    }
}

TEST(DecodeTriggerManual, HasAHeadingForEveryBusOfTheProtocolMenuAndForDecoding) {
    const QStringList lines = ManualLines("Decode_Trigger_Manual.pdf");
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "Decode / Trigger Manual");
    for (const char* heading : {"Decode", "Decode Settings", "Protocol triggers", "Clause Trigger"}) {
        EXPECT_TRUE(lines.contains(heading)) << "no heading " << heading;
    }
    // The menu as the unit's own table builds it, with every bus within reach.
    QMenu menu;
    BuildTrigTypeMenu(&menu, {ParseTrigFeatureTable(TrigFeatureTableBytes()), 255, 255});
    const QList<QAction*> entries = menu.actions();
    const auto protocol = std::ranges::find_if(
        entries, [](const QAction* entry) { return entry->menu() != nullptr && entry->text() == "Protocol"; });
    ASSERT_NE(protocol, entries.end());
    const QList<QAction*> buses = (*protocol)->menu()->actions();
    ASSERT_GT(buses.size(), 1);
    for (const QAction* bus : buses) {
        EXPECT_TRUE(lines.contains(bus->text())) << "no heading for the bus " << bus->text().toStdString();
    }
}

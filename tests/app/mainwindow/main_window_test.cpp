#include "app/mainwindow/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>

#include "app/mainwindow/scope_context.h"
#include "app/mainwindow/splash_screen.h"
#include "tests/support/test_files.h"

namespace {

TEST(MainWindowStartup, AUnitThatCannotBeOpenedEndsTheProgramWithAnError) {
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
        // The demo unit has been found by the time its box is up; this takes it away again.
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

}  // namespace

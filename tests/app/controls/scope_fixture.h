#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "app/context/host_callbacks.h"
#include "app/controls/run_controller.h"
#include "app/controls/wave_tabs.h"
#include "app/theme/theme.h"
#include "tests/support/test_files.h"
#include "tests/support/wait_until.h"

/// The main window's form and basic collaborators on a running demo unit, without the start-up dialogs. A test adds the
/// collaborator that it is about.
class ScopeFixture : public testing::Test {
protected:
    ScopeFixture() {
        ApplyTheme();
        context.opened = {context.Hardware().ScanDemoDevices(), true, true, true};
        context.Hardware().OpenDevices({context.opened.units.first().serial});
        context.StartLibraries(MakeLibraryHosts(context));
        tabs.AddWfmSubWnd();
        context.UpdateCtrlPanel(Change::kAll, Refresh::kEverything);
    }

    ~ScopeFixture() override {
        context.ShutDown();
        context.SetCurrentWfmSubWnd(nullptr);
        form.tbWaveWnd->disconnect();
        delete form.tbWaveWnd;
    }

    CtrlPanelParam Panel() const { return context.CurrentCtrlPanelParam(); }

    /// Triggers the entry with this text, also in a sub-menu; false when there is none.
    static bool Choose(QMenu* menu, const QString& text) {
        return std::ranges::any_of(menu->actions(), [&](QAction* entry) {
            if (entry->menu() || entry->text() != text) {
                return entry->menu() && Choose(entry->menu(), text);
            }
            entry->trigger();
            return true;
        });
    }

    /// Types `text` into the input dialog that opens next and presses OK; `note` is what the dialog said under it.
    static void AnswerInput(const QString& text, QString* note = nullptr) {
        QTimer::singleShot(0, [=] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>("edInput")->setText(text);
            if (note != nullptr) {
                *note = dialog->findChild<QLabel*>("lbReason")->text();
            }
            dialog->findChild<QPushButton*>("bnOK")->click();
            dialog->close();
        });
    }

    static QStringList Entries(const QMenu* menu) {
        QStringList texts;
        for (const QAction* entry : menu->actions()) {
            texts.append(entry->text());
        }
        return texts;
    }

    QMainWindow window;
    Ui_MainWindow form{&window};
    ScopeContext context{&window};
    ControlPanel controls{context, form};
    WaveTabs tabs{context, form, controls};
    RunController run{context, form.run, controls};
};

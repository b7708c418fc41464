#pragma once

#include "app/dialogs/channel_dialogs.h"
#include "app/dialogs/trigger_dialogs.h"
#include "tests/analysis/dialog_driver.h"
#include "tests/app/controls/scope_fixture.h"

/// The dialogs' collaborators on a running demo unit, under a locale whose decimal sign is a comma.
class DialogsFixture : public ScopeFixture {
protected:
    DialogsFixture() {
        QLocale::setDefault(QLocale::German);
        context.UpdateCtrlPanel(Change::kAll, Refresh::kEverything);
    }
    ~DialogsFixture() override { QLocale::setDefault(QLocale::c()); }

    /// Clicks the button and gives the pop-up that it opens.
    QWidget* OpenPopup(QAbstractButton* button, const QString& name) {
        button->click();
        return window.findChildren<QWidget*>(name).last();
    }

    /// Types into the next input dialog and confirms it.
    static void AnswerNextInput(const QString& text) {
        OnNextDialog([text](const DialogDriver& input) {
            input.Get<QLineEdit>({})->setText(text);
            input.Click("bnOK");
        });
    }

    static void TypeInPlace(const DialogDriver& dialog, const QString& button, const QString& text) {
        dialog.Click(button);
        QLineEdit* editor = dialog.Get(button)->findChildren<QLineEdit*>().last();
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    /// Types as a user would, through the editor's filter of keys, over the whole text.
    static void KeyInPlace(const DialogDriver& dialog, const QString& button, const QString& text) {
        dialog.Click(button);
        QLineEdit* editor = dialog.Get(button)->findChildren<QLineEdit*>().last();
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    static void TypeNumber(const DialogDriver& dialog, const QString& spinBox, const QString& text) {
        dialog.Get<QAbstractSpinBox>(spinBox)->selectAll();
        QTest::keyClicks(dialog.Get(spinBox), text);
    }

    ChannelDialogs channelDialogs{context, form, controls.Channels()};
    TriggerDialogs triggerDialogs{context, form.trigger, controls.Trigger()};
};

#include "app/context/menu_tools.h"

#include <QCoreApplication>
#include <QPushButton>

#include "app/context/scope_context.h"

QAction* AddEntry(QMenu* menu, const QString& text, qint64 value) {
    QAction* entry = menu->addAction(text);
    entry->setData(value);
    entry->setCheckable(true);
    return entry;
}

void AddEntries(QMenu* menu, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i) {
        AddEntry(menu, texts[i], i);
    }
}

void AddCustomizeEntry(QMenu* menu) {
    menu->addSeparator();
    AddEntry(menu, QCoreApplication::translate("MainWindow", "Customize") + "...", kCustomizeEntry)
        ->setCheckable(false);
}

void ClearMenu(QMenu* menu) {
    for (const QAction* entry : menu->actions()) {
        if (entry->menu()) {
            entry->menu()->deleteLater();
        }
    }
    menu->clear();
}

void OnEntryChosen(QMenu* menu, QObject* receiver, std::function<void(qint64)> chosen) {
    QObject::connect(menu, &QMenu::triggered, receiver, [chosen = std::move(chosen)](QAction* entry) {
        if (entry->data().isValid()) {
            // The check marks follow the settings, not the clicks.
            entry->setChecked(!entry->isChecked());
            chosen(entry->data().toLongLong());
        }
    });
}

void EditOnEntry(QMenu* menu, ScopeContext& context, std::function<ChangeMask(CtrlPanelParam&, qint64)> edit) {
    OnEntryChosen(menu, &context, [&context, edit = std::move(edit)](qint64 value) {
        context.Edit([&](CtrlPanelParam& panel) { return edit(panel, value); });
    });
}

bool CheckMenuActionsByData(QWidget* menu, qint64 value) {
    bool found = false;
    for (QAction* entry : menu->actions()) {
        const bool matches = entry->menu() ? CheckMenuActionsByData(entry->menu(), value)
                                           : entry->data().isValid() && entry->data().toLongLong() == value;
        entry->setChecked(matches);
        found |= matches;
    }
    return found;
}

void ShowChoice(QPushButton* button, qint64 value) {
    CheckMenuActionsByData(button->menu(), value);
    const QList<QAction*> entries = button->menu()->actions();
    const auto checked = std::ranges::find_if(entries, &QAction::isChecked);
    button->setText(checked == entries.end() ? QString() : (*checked)->text());
}

void SetMenuActionsCheckable(QWidget* menu) {
    for (QAction* entry : menu->actions()) {
        if (entry->menu()) {
            SetMenuActionsCheckable(entry->menu());
        }
        entry->setCheckable(!entry->isSeparator());
    }
}

QAction* FindNextEnabledAction(QWidget* menu, bool* passedChecked) {
    for (QAction* entry : menu->actions()) {
        if (entry->isSeparator() || !entry->isEnabled()) {
            continue;
        }
        if (entry->menu()) {
            if (QAction* next = FindNextEnabledAction(entry->menu(), passedChecked)) {
                return next;
            }
        } else if (std::exchange(*passedChecked, *passedChecked || entry->isChecked())) {
            return entry;
        }
    }
    return nullptr;
}

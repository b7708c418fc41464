#include "app/dialogs/channel/panel_form.h"

#include <QLabel>

#include "app/dialogs/form_parts.h"
#include "app/dialogs/setting_popup.h"
#include "common/settings/user_fonts.h"

void BuildPanelForm(QWidget* panel, QWidget* label, const QList<QWidget*>& switches, const QList<PanelRow>& rows) {
    constexpr int kMinimumColumnWidth = 140;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(kPanelMargins);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    for (const int column : {0, 1}) {
        grid->setColumnStretch(column, 1);
        grid->setColumnMinimumWidth(column, kMinimumColumnWidth);
    }

    auto* beside = new QHBoxLayout;
    for (QWidget* widget : switches) {
        beside->addWidget(widget, beside->isEmpty() ? 1 : 0);
    }
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    grid->addWidget(label, 0, 0);
    grid->addLayout(beside, 0, 1);
    grid->addWidget(MakeRule("line"), 1, 0, 1, 2);

    for (const auto& [caption, control] : rows) {
        const int row = grid->rowCount();
        if (caption.isEmpty()) {
            grid->addWidget(control, row, 0, 1, 2);
        } else {
            grid->addWidget(new QLabel(caption), row, 0);
            grid->addWidget(control, row, 1);
        }
    }

    // Widgets under a style sheet do not inherit their parent's font.
    const QFont font = GetUserFont(kFontAreaControlPanel);
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
        widget->setFont(font);
    }
}

#include "app/controls/picture_popup.h"

#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QWidgetAction>

#include "app/context/form_builder.h"

PicturePopup::PicturePopup(QPushButton* owner, int capacity, QSize pictureSize, std::function<void(int)> chosen)
    : QObject(owner), m_owner(owner) {
    QMenu* menu = owner->menu();
    for (int i = 0; i < capacity; ++i) {
        QToolButton* button =
            FormBuilder::PictureButton(QStringLiteral("%1_%2").arg(owner->objectName()).arg(i), pictureSize);
        button->setCheckable(true);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* action = new QWidgetAction(menu);
        action->setDefaultWidget(button);
        menu->addAction(action);
        m_entries.push_back({action, button});
        connect(button, &QToolButton::clicked, this, [=] {
            menu->close();
            chosen(i);
        });
    }
}

void PicturePopup::Show(const QStringList& picturePaths, int current) {
    const bool newPictures = std::exchange(m_paths, picturePaths) != picturePaths;
    for (int i = 0; i < int(m_entries.size()); ++i) {
        const auto& [action, button] = m_entries[i];
        if (newPictures) {
            button->setIcon(QIcon(picturePaths.value(i)));
            action->setVisible(i < picturePaths.size());
            button->setVisible(i < picturePaths.size());
        }
        button->setChecked(i == current);
    }
    m_owner->setIcon(current >= 0 && current < picturePaths.size() ? m_entries[current].button->icon() : QIcon());
}

void PicturePopup::SetToolTips(const QStringList& toolTips) {
    for (int i = 0; i < int(m_entries.size()); ++i) {
        m_entries[i].button->setToolTip(toolTips.value(i));
    }
}

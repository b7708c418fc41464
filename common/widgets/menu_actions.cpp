#include "common/widgets/menu_actions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

#include "common/settings/user_fonts.h"

MySeparateAction::MySeparateAction(const QString& title, QObject* parent) : QWidgetAction(parent), m_title(title) {
    setSeparator(true);
}

QWidget* MySeparateAction::createWidget(QWidget* parent) {
    // A menu would give a separator at its top no room, and draw the title over the first item.
    if (auto* menu = qobject_cast<QMenu*>(parent))
        menu->setSeparatorsCollapsible(false);

    auto* widget = new QWidget(parent);
    auto* label = new QLabel(m_title, widget);
    QFont font = GetUserFont(kFontAreaControlPanel);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    auto* line = new QFrame(widget);
    line->setFrameStyle(int{QFrame::HLine} | QFrame::Sunken);

    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(6, 4, 6, 2);
    layout->addWidget(label);
    layout->addWidget(line, 1);
    return widget;
}

MyWidgetAction::MyWidgetAction(const QPixmap& picture, int width, int height, QObject* parent)
    : QWidgetAction(parent), m_picture(picture), m_pictureSize(width, height) {}

MyWidgetAction::MyWidgetAction(const QString& mainText, const QString& secondaryText, QObject* parent)
    : QWidgetAction(parent), m_mainText(mainText), m_secondaryText(secondaryText) {}

QWidget* MyWidgetAction::createWidget(QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setStyleSheet("QWidget:hover{background:rgb(154, 182, 205);}");
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(2, 2, 2, 2);
    const auto addLabel = [&](const QString& text) {
        auto* label = new QLabel(text, widget);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(label);
        return label;
    };

    if (m_pictureSize.isValid()) {
        QLabel* picture = addLabel({});
        picture->setFixedSize(m_pictureSize);
        picture->setScaledContents(true);
        picture->setPixmap(m_picture);
        return widget;
    }

    QLabel* main = addLabel(m_mainText);
    main->setFont(QFont("Arial", 9));
    main->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    main->setMinimumWidth(60);
    QLabel* secondary = addLabel(m_secondaryText);
    secondary->setFont(QFont("Arial", 7));
    secondary->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    secondary->setStyleSheet("color: gray;");
    secondary->setMinimumWidth(40);
    return widget;
}

#pragma once

#include <utility>

#include <QLabel>
#include <QToolButton>

// What the forms of the file dialogs share.

template <typename Widget, typename... Arguments>
Widget* MakeNamed(const QString& name, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

inline QToolButton* MakeIconButton(const QString& name, const QString& picture, const QString& toolTip) {
    constexpr QSize kIconSize(18, 18);
    auto* button = MakeNamed<QToolButton>(name);
    button->setIcon(QIcon(picture));
    button->setIconSize(kIconSize);
    button->setToolTip(toolTip);
    return button;
}

/// A red line that is there only while it has something to say.
class WarningLabel : public QLabel {
public:
    explicit WarningLabel(QWidget* dialog) : QLabel(dialog) {
        setObjectName("lbWarning");
        setStyleSheet("QLabel { color: #ff0000; } QLabel:disabled { color: #787878; }");
        hide();
    }

    void Say(const QString& text) {
        setText(text);
        setVisible(!text.isEmpty());
    }
};

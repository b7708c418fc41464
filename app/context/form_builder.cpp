#include "app/context/form_builder.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>

namespace {

constexpr int kRibbonIconSize = 30;
constexpr int kActionIconSize = 22;
constexpr int kCommandIconSize = 18;

/// `role` selects the button's rules in the style sheet.
template <typename Button>
Button* MakeButton(const QString& name, const char* role) {
    auto* button = FormBuilder::Named<Button>(name);
    button->setProperty("role", role);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

/// Draws its own arrow, since a style sheet loses the padding of a push button that has a menu.
class DropDownButton : public QPushButton {
protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        constexpr int kArrowSize = 12;
        constexpr int kArrowMargin = 5;
        QStyleOptionButton option;
        initStyleOption(&option);
        option.features.setFlag(QStyleOptionButton::HasMenu, false);
        // No leave event comes when the pointer goes from the button into its menu.
        option.state.setFlag(QStyle::State_MouseOver, underMouse() && rect().contains(mapFromGlobal(QCursor::pos())));
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.setOpacity(isEnabled() ? 1.0 : 0.4);
        m_arrow.paint(&painter, width() - kArrowSize - kArrowMargin, 0, kArrowSize, height());
    }

private:
    QIcon m_arrow{QStringLiteral(":/Style/ChevronDown.png")};
};

QString Translated(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

}  // namespace

QIcon PanelIcon(const QString& name) {
    return QIcon(QStringLiteral(":/Pic/res/%1.png").arg(name));
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(enabled);
    }
}

QLabel* FormBuilder::Label(const QString& name, const char* text) {
    auto* label = Named<QLabel>(name);
    Bind(text, [label](const QString& shown) { label->setText(shown); });
    return label;
}

QGroupBox* FormBuilder::Section(const QString& name, const char* title) {
    auto* section = Named<QGroupBox>(name);
    section->setProperty("role", "section");
    Bind(title, [section](const QString& shown) { section->setTitle(shown); });
    auto* grid = new QGridLayout(section);
    grid->setContentsMargins(8, 3, 8, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    return section;
}

QGridLayout* FormBuilder::GridOf(QWidget* section) {
    return static_cast<QGridLayout*>(section->layout());
}

QToolButton* FormBuilder::IconAboveText(const QString& name, const char* text, const QString& icon, const char* role,
                                        int size) {
    auto* button = MakeButton<QToolButton>(name, role);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(PanelIcon(icon));
    button->setIconSize({size, size});
    Bind(text, [button](const QString& shown) { button->setText(shown); });
    return button;
}

QToolButton* FormBuilder::RibbonButton(const QString& name, const char* text, const QString& icon) {
    return IconAboveText(name, text, icon, "ribbon", kRibbonIconSize);
}

QToolButton* FormBuilder::ActionButton(const QString& name, const char* text, const QString& icon) {
    QToolButton* button = IconAboveText(name, text, icon, "action", kActionIconSize);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return button;
}

QPushButton* FormBuilder::CommandButton(const QString& name, const char* text, const QString& icon) {
    auto* button = MakeButton<QPushButton>(name, "command");
    if (!icon.isEmpty()) {
        button->setIcon(PanelIcon(icon));
        button->setIconSize({kCommandIconSize, kCommandIconSize});
    }
    Bind(text, [button](const QString& shown) { button->setText(shown); });
    return button;
}

QToolButton* FormBuilder::PictureButton(const QString& name, const QSize& size, const QIcon& icon) {
    auto* button = MakeButton<QToolButton>(name, "picture");
    button->setIconSize(size);
    button->setIcon(icon);
    return button;
}

QPushButton* FormBuilder::ValueButton(const QString& name) {
    auto* button = MakeButton<QPushButton>(name, "value");
    // The columns must not jump about as the value changes.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return button;
}

QPushButton* FormBuilder::MenuButton(const QString& name, const char* role) {
    QPushButton* button = MakeButton<DropDownButton>(name, role);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    button->setMenu(new QMenu(button));
    return button;
}

void FormBuilder::AddMenu(QToolButton* button) {
    button->setMenu(new QMenu(button));
    button->setPopupMode(QToolButton::InstantPopup);
}

void FormBuilder::SetToolTip(QWidget* widget, const char* text) {
    Bind(text, [widget](const QString& shown) { widget->setToolTip(shown); });
}

void FormBuilder::Bind(const char* text, std::function<void(const QString&)> show) {
    show(Translated(text));
    m_texts.emplace_back(text, std::move(show));
}

void FormBuilder::Retranslate() const {
    for (const auto& [text, show] : m_texts) {
        show(Translated(text));
    }
}

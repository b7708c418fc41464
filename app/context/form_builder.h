#pragma once

#include <functional>
#include <vector>

#include <QIcon>
#include <QString>

class QAbstractButton;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

/// The icon ":/Pic/res/<name>.png".
QIcon PanelIcon(const QString& name);

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled);

/// Makes the main window's widgets, so that they look alike, and remembers their texts for a change of language.
///
/// Texts are untranslated, marked with QT_TR_NOOP in the context "MainWindow". No button takes the keyboard focus. The
/// widgets have no parent until they are put into a layout.
class FormBuilder {
public:
    template <typename Widget>
    static Widget* Named(const QString& name) {
        auto* widget = new Widget;
        widget->setObjectName(name);
        return widget;
    }

    QLabel* Label(const QString& name, const char* text);
    /// A titled card of the control panel, with an empty grid.
    QGroupBox* Section(const QString& name, const char* title);
    static QGridLayout* GridOf(QWidget* section);

    /// A large icon above its text.
    QToolButton* RibbonButton(const QString& name, const char* text, const QString& icon);
    /// A framed icon above its text, for the controls that are used all the time.
    QToolButton* ActionButton(const QString& name, const char* text, const QString& icon);
    /// A small icon beside its text.
    QPushButton* CommandButton(const QString& name, const char* text, const QString& icon = {});
    /// Shows nothing but a picture, which its owner may set later.
    static QToolButton* PictureButton(const QString& name, const QSize& size, const QIcon& icon = {});
    /// Shows a setting; a click opens its editor.
    static QPushButton* ValueButton(const QString& name);
    /// Shows a setting and drops its own, still empty, menu.
    static QPushButton* MenuButton(const QString& name, const char* role = "menu");
    static void AddMenu(QToolButton* button);

    void SetToolTip(QWidget* widget, const char* text);
    /// Hands the translated text to `show`, now and after every change of language.
    void Bind(const char* text, std::function<void(const QString&)> show);
    void Retranslate() const;

private:
    QToolButton* IconAboveText(const QString& name, const char* text, const QString& icon, const char* role, int size);

    std::vector<std::pair<const char*, std::function<void(const QString&)>>> m_texts;
};

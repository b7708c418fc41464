#include "tests/e2e/support/probe_queries.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSplashScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include "app/subwindow/wfm_sub_wnd.h"

namespace {

/// The mouse buttons released over a window of the program that it has taken, each once.
int releasesTaken = 0;

class ClickCounter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window passes the event on to its widget, which comes here again.
        if (event->type() == QEvent::MouseButtonRelease && watched->isWindowType()) {
            ++releasesTaken;
        }
        return false;
    }
};

QJsonObject Found(const QWidget* widget, const QRect& part, bool enabled, const QString& text) {
    const QPoint corner = widget->mapToGlobal(part.topLeft());
    return {{"found", true},
            {"visible", widget->isVisible()},
            {"enabled", enabled && widget->isEnabled()},
            {"text", text},
            {"rect", QJsonArray{corner.x(), corner.y(), part.width(), part.height()}},
            {"window", qint64(widget->window()->internalWinId())}};
}

/// A window that is shown may not be on the screen yet, and a click there would reach the window beneath it.
bool IsOnScreen(const QWidget* widget) {
    const QWindow* window = widget->window()->windowHandle();
    return widget->isVisible() && window != nullptr && window->isExposed();
}

/// The widgets that can take input now: those of the open menu, else of the modal dialog, else all.
QWidgetList ReachableWidgets() {
    QWidget* top =
        QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
    QWidgetList widgets = top ? top->findChildren<QWidget*>() << top : QApplication::allWidgets();
    widgets.erase(
        std::remove_if(widgets.begin(), widgets.end(), [](const QWidget* widget) { return !IsOnScreen(widget); }),
        widgets.end());
    return widgets;
}

QWidget* FindNamed(const QString& name) {
    for (QWidget* widget : ReachableWidgets() + QApplication::allWidgets()) {
        if (widget->objectName() == name) {
            return widget;
        }
    }
    return nullptr;
}

QJsonObject FindInView(QAbstractItemView* view, const QString& text) {
    const QAbstractItemModel* model = view->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            if (cell.data() == text || cell.data(Qt::ToolTipRole) == text) {
                view->scrollTo(cell);
                return Found(view->viewport(), view->visualRect(cell), true, text);
            }
        }
    }
    return {};
}

QJsonObject FindTextIn(QWidget* widget, const QString& text) {
    if (const auto* menu = qobject_cast<QMenu*>(widget)) {
        for (QAction* entry : menu->actions()) {
            if (entry->isVisible() && entry->text() == text) {
                return Found(menu, menu->actionGeometry(entry), entry->isEnabled(), text);
            }
        }
    } else if (const auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == text) {
                return Found(tabs, tabs->tabRect(i), tabs->isTabEnabled(i), text);
            }
        }
    } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        return FindInView(view, text);
    } else if (const auto* button = qobject_cast<QAbstractButton*>(widget);
               button && button->text().remove('&') == text) {
        return Found(button, button->rect(), true, text);
    }
    return {};
}

QJsonObject Find(const QString& target, const QString& property) {
    if (const QWidget* widget = FindNamed(target)) {
        QJsonObject answer = Found(widget, widget->rect(), true, widget->property("text").toString());
        answer["reachable"] = ReachableWidgets().contains(const_cast<QWidget*>(widget));
        answer["property"] = QJsonValue::fromVariant(widget->property(property.toLatin1()));
        return answer;
    }
    for (QWidget* widget : ReachableWidgets()) {
        if (QJsonObject answer = FindTextIn(widget, target); !answer.isEmpty()) {
            answer["reachable"] = true;
            return answer;
        }
    }
    return {};
}

QJsonObject Cells(const QString& name) {
    const auto* view = qobject_cast<QAbstractItemView*>(FindNamed(name));
    const QAbstractItemModel* model = view && view->isVisible() ? view->model() : nullptr;
    QJsonArray rows;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        QJsonArray cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            cells.append(model->index(row, column).data().toString());
        }
        rows.append(cells);
    }
    return {{"rows", rows}};
}

QJsonObject DialogText() {
    const QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
        return {};
    }
    QStringList texts{dialog->windowTitle()};
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        texts.append(label->text());
    }
    return {{"text", texts.join('\n')}};
}

PAINT_SETTING CurrentScreen() {
    const auto* tabs = qobject_cast<QTabWidget*>(FindNamed("tbWaveWnd"));
    return static_cast<WfmSubWnd*>(tabs->currentWidget())->BuildPaintSetting();
}

QJsonObject CursorReadout() {
    const PAINT_SETTING screen = CurrentScreen();
    QStringList lines;
    for (const CursorReadoutLine& line : screen.cursorLines[0]) {
        lines.append(line.text);
    }
    return {{"text", lines.join('\n')}};
}

/// Room that a button needs beside its text.
int TrimWidth(const QAbstractButton& button) {
    constexpr int kFrame = 8;
    constexpr int kMenuArrow = 12;
    const bool iconBeside = !button.icon().isNull() && button.inherits("QPushButton");
    const bool arrow = button.property("role") == "menu" || button.property("role") == "method";
    return kFrame + (arrow ? kMenuArrow : 0) + (iconBeside ? button.iconSize().width() : 0);
}

QString FlawOf(const QWidget& widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (button && button->property("role").isValid()) {
        if (button->text().isEmpty() && button->icon().pixmap(button->iconSize()).isNull()) {
            return "is blank";
        }
        if (!button->icon().isNull() && button->icon().pixmap(button->iconSize()).isNull()) {
            return "lacks its picture";
        }
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
        if (textWidth > 0 && textWidth + TrimWidth(*button) > button->width()) {
            return "clips its text";
        }
    } else if (label && !label->wordWrap() && !label->hasScaledContents() &&
               label->sizeHint().width() > label->width()) {
        return "clips its text";
    } else if (button && (button->inherits("QCheckBox") || button->inherits("QRadioButton")) &&
               !button->text().isEmpty() && button->sizeHint().width() > button->width()) {
        return "clips its text";
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget);
               combo && !combo->isEditable() && !combo->currentText().isEmpty()) {
        // Narrower than it asks to be, and its choice does not fit between the frame and the arrow.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const bool squeezed = combo->width() < combo->sizeHint().width();
        return squeezed && combo->fontMetrics().horizontalAdvance(combo->currentText()) > field.width()
                   ? "clips its choice"
                   : QString();
    } else if (!label) {
        return {};
    }
    // Nothing of it shows in a folded pane, which the user cannot reach.
    if (widget.visibleRegion().isEmpty()) {
        return {};
    }
    const bool whole = widget.visibleRegion().boundingRect() == widget.rect() &&
                       widget.screen()->geometry().contains(QRect(widget.mapToGlobal({0, 0}), widget.size()));
    return whole || widget.rect().isEmpty() ? QString() : "is cut off";
}

QJsonObject Flaws() {
    QJsonArray flaws;
    for (const QWidget* widget : ReachableWidgets()) {
        if (const QString flaw = FlawOf(*widget); !flaw.isEmpty()) {
            flaws.append(widget->objectName() + " \"" + widget->property("text").toString() + "\" " + flaw);
        }
    }
    return {{"flaws", flaws}};
}

/// Every button, tab and menu entry that can take input now, for a walk that presses them all.
QJsonObject Controls() {
    QJsonArray controls;
    const auto add = [&](const QWidget* widget, const QRect& part, bool enabled, const QString& name,
                         const QString& text) {
        QJsonObject control = Found(widget, part, enabled, text);
        control["name"] = name;
        controls.append(control);
    };
    for (const QWidget* widget : ReachableWidgets()) {
        if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
            for (QAction* entry : menu->actions()) {
                if (entry->isVisible() && !entry->isSeparator()) {
                    add(menu, menu->actionGeometry(entry), entry->isEnabled(), entry->objectName(), entry->text());
                }
            }
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs, tabs->tabRect(i), tabs->isTabEnabled(i), tabs->objectName(), tabs->tabText(i));
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(button, button->rect(), true, button->objectName(), button->text());
        }
    }
    return {{"controls", controls}};
}

/// The texts of a view: its column titles and the cells of its model.
QStringList TextsOf(const QAbstractItemView& view) {
    QStringList texts;
    const QAbstractItemModel* model = view.model();
    for (int column = 0; model && column < model->columnCount(); ++column) {
        texts.append(model->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < model->rowCount(); ++row) {
            texts.append(model->index(row, column).data().toString());
        }
    }
    return texts;
}

/// The texts that the reachable widgets show: labels, buttons, group titles, tabs, every choice of a combo box, the
/// titles and cells of views and the entries of an open menu. `whole` takes in too what lies scrolled out of sight.
QJsonObject Texts(bool whole) {
    QStringList texts;
    for (const QWidget* widget : ReachableWidgets()) {
        // A font box lists the names of the system's fonts.
        if ((whole ? !widget->isVisible() : widget->visibleRegion().isEmpty()) ||
            qobject_cast<const QFontComboBox*>(widget)) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts.append(label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts.append(button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            texts.append(group->title());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) {
                texts.append(combo->itemText(i));
            }
            texts.append(combo->currentText());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                texts.append(tabs->tabText(i));
            }
        } else if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
            for (const QAction* entry : menu->actions()) {
                texts.append(entry->isVisible() ? entry->text() : QString());
            }
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            texts.append(TextsOf(*view));
        }
    }
    // The start-up picture's progress message, which stays beside the dialogs that start-up asks.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (const auto* splash = qobject_cast<const QSplashScreen*>(window); splash && splash->isVisible()) {
            texts.append(splash->message());
        }
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    return {{"texts", QJsonArray::fromStringList(texts)}};
}

/// Whether every shown window, menu and dialog is on the screen yet. Until then a key goes to the window beneath it,
/// and what it shows cannot be read.
QJsonObject Settled() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return {{"settled", std::all_of(windows.begin(), windows.end(),
                                    [](const QWidget* window) { return !window->isVisible() || IsOnScreen(window); })}};
}

/// The shown windows other than the main one, each by its object name and title.
QJsonObject Windows() {
    QJsonArray windows;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() != "MainWindow" && !qobject_cast<const QMenu*>(window)) {
            windows.append(QJsonObject{{"name", window->objectName()},
                                       {"title", window->windowTitle()},
                                       {"class", window->metaObject()->className()}});
        }
    }
    return {{"windows", windows}};
}

}  // namespace

void CountClicks(QObject* owner) {
    QCoreApplication::instance()->installEventFilter(new ClickCounter(owner));
}

QJsonObject AnswerProbeQuery(const QJsonObject& query) {
    const QString kind = query["kind"].toString();
    const QString target = query["target"].toString();
    if (kind == "find") {
        return Find(target, query["property"].toString());
    }
    if (kind == "cells") {
        return Cells(target);
    }
    if (kind == "dialog") {
        return DialogText();
    }
    if (kind == "element") {
        return Found(FindNamed("wdWave"), CurrentScreen().Rect(0, target.toInt()), true, {});
    }
    if (kind == "cursors") {
        return CursorReadout();
    }
    if (kind == "status") {
        return {{"text", CurrentScreen().caption}};
    }
    if (kind == "flaws") {
        return Flaws();
    }
    if (kind == "controls") {
        return Controls();
    }
    if (kind == "windows") {
        return Windows();
    }
    if (kind == "settled") {
        return Settled();
    }
    if (kind == "clicks") {
        return {{"clicks", releasesTaken}};
    }
    if (kind == "texts") {
        return Texts(target == "whole");
    }
    if (kind == "screenshot") {
        return {{"saved", QGuiApplication::primaryScreen()->grabWindow(0).save(target, "BMP")}};
    }
    // There is no window manager whose close button could be pressed.
    if (kind == "close") {
        QWidget* window = FindNamed(target);
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            window = window || !shown->isVisible() || shown->windowTitle() != target ? window : shown;
        }
        if (window) {
            QTimer::singleShot(0, window, &QWidget::close);
        }
    }
    return {};
}

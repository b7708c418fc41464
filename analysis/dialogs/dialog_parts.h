#pragma once

#include <initializer_list>

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

#include "common/widgets/dialog_look.h"

/// @file
/// The pieces from which the analysis dialogs are put together.

template <typename Widget>
Widget* Named(const QString& objectName, Widget* widget) {
    widget->setObjectName(objectName);
    return widget;
}

/// Gives a dialog its title, its icon under ":/Pic/res/" and the grey look, and keeps it at the size of its contents.
/// Returns its layout.
QVBoxLayout* SetUpAnalysisDialog(QDialog* dialog, const QString& title, const char* icon);

/// Under a style sheet a font is not inherited, so each widget is given it.
void ApplyFont(QWidget* root, const QFont& font);

QGroupBox* MakeGroup(const QString& objectName, const QString& title, QLayout* contents);
QGroupBox* MakeGroup(const QString& objectName, const QString& title, QWidget* content);

QHBoxLayout* MakeRow(std::initializer_list<QWidget*> widgets);
/// A row that is set to the right.
QHBoxLayout* MakeButtonRow(std::initializer_list<QWidget*> buttons);

QPushButton* MakeButton(const QString& objectName, DialogButton kind);
/// Closes a dialog whose changes take effect at once. Return in an edit does not press it.
QPushButton* MakeCloseButton(QDialog* dialog);
QToolButton* MakeStepButton(const QString& objectName, const char* icon);

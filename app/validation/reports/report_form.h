#pragma once

#include <QCoreApplication>
#include <QDialog>

#include "report/html/html_report_content.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

/// Gives the page a folder of its own: "D/X.html" becomes "D/X/X.html". Adds the suffix when it is missing.
void SetEvReportPaths(HtmlPageOptions& options, const QString& pagePath);

template <typename Widget, typename... Arguments>
Widget* MakeNamed(const char* name, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

/// What the three report dialogs share: path, title, page form, logo and the user's own text, above a row of buttons.
/// Cancel is connected; what OK does is up to the dialog.
class ReportDialog : public QDialog {
    Q_OBJECT

protected:
    ReportDialog(const char* name, const QString& title, const char* buttonBoxName, QWidget* parent);

    /// Above the row of buttons.
    void AddSection(QWidget* widget, int stretch = 0);
    QPushButton* AddAdvanceButton();
    /// Asks for a page file; false when that is cancelled.
    bool BrowseForPage(HtmlPageOptions& options, const QString& start);
    /// Everything but the folder and the page's path.
    void ReadForm(HtmlPageOptions& options) const;
    /// Empty when that is cancelled.
    virtual QString AskForLogo();

    QVBoxLayout* const m_layout;
    QLabel* const m_lbPath;
    QPushButton* const m_bnBrowse;
    QWidget* const m_titleRow;
    QLineEdit* const m_edReportTitle;
    QComboBox* const m_cbHtmlType;
    QCheckBox* const m_ckUserLogo;
    QLabel* const m_lbLogoPath;
    QPushButton* const m_btnLogoBrowse;
    QGroupBox* const m_gbUserInfo;
    QTextEdit* const m_userText;
    QDialogButtonBox* const m_buttons;

private:
    QGroupBox* BuildSaveSettings();
};

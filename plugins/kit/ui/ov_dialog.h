#pragma once

#include <QDialog>
#include <QTranslator>

class QBoxLayout;
class QPushButton;

namespace kit {

/// The base of a plug-in's dialogs, which run in the host's application object. The plug-ins' translations for the
/// default locale are installed from its construction until it closes.
class cOvDialog : public QDialog {
    Q_OBJECT

public:
    /// False in a host without widgets, where no dialog may be made.
    static bool CanShow();

    /// No window crosses the plug-in interface, so without a parent the dialog goes on top of the host's modal one.
    explicit cOvDialog(QWidget* parent = nullptr);
    ~cOvDialog() override;

    bool IsClosing() const { return m_closing; }

public slots:
    /// `accept` and `reject` end here.
    void done(int result) override;

protected:
    enum class Button { Default, Ok, Cancel };

    /// Adds a button with this (translated) text and its icon from the host's resources.
    QPushButton* AddButton(QBoxLayout* line, Button button, const QString& text);

private:
    void LoadTranslator();
    void BeginClosing();

    QTranslator m_translator;
    bool m_translatorInstalled = false;
    bool m_closing = false;
};

}  // namespace kit

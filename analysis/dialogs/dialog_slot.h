#pragma once

#include <memory>

#include <QPointer>

/// The place of one modal dialog, through which code that runs while the dialog is open can reach it. GUI thread.
template <typename Dialog>
class DialogSlot {
public:
    ~DialogSlot() { Delete(); }

    /// Takes the place from any dialog that has it, and returns when the new one has been closed and deleted.
    void Run(std::unique_ptr<Dialog> dialog) {
        Delete();
        m_dialog = dialog.get();
        dialog->exec();
    }

    /// Closes the dialog and frees the place. The object goes when its Run returns: its own code may be on the stack.
    void Delete() {
        Close();
        m_dialog.clear();
    }

    void Close() {
        if (m_dialog) {
            m_dialog->close();
        }
    }

    void SetVisible(bool visible) {
        if (m_dialog) {
            m_dialog->setVisible(visible);
        }
    }

    Dialog* Get() const { return m_dialog; }
    bool IsOpen() const { return m_dialog && !m_dialog->isHidden(); }

private:
    QPointer<Dialog> m_dialog;
};

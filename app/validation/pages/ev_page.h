#pragma once

#include <QWidget>

#include "common/validation/models/virtual_ev_struct.h"

/// One step of the validation wizard. The pages of a bus talk only through its model, which outlives them.
class EvWizardPage : public QWidget {
    Q_OBJECT

public:
    /// When the step is left forwards.
    virtual void saveToModel(VirtualEVStruct* model) = 0;
    /// Whenever the step is shown.
    virtual void loadFromModel(VirtualEVStruct* model) = 0;
    /// Changes only the widgets.
    virtual void setPageDefaults() = 0;
    /// The number of invalid entries.
    virtual int ErrorCount() const = 0;

    /// The question whether settings that an earlier step has made stale give way to the defaults, with the buttons
    /// "btnOverwrite" and "btnCancel", which the page connects.
    static QWidget* MakeOverwriteBar();

public slots:
    void on_DefaultClicked() { setPageDefaults(); }

signals:
    /// Whenever `ErrorCount()` may have changed.
    void sig_Valid(int iErrorCnt);

protected:
    EvWizardPage(VirtualEVStruct* model, QWidget* parent);

    VirtualEVStruct* m_model;  ///< the one last loaded
};

/// The step that edits the limits.
class VirtualEVSettings_EV : public EvWizardPage {
protected:
    using EvWizardPage::EvWizardPage;
};

#pragma once

#include <QCoreApplication>
#include <QList>

#include "common/validation/models/virtual_ev_struct.h"

class QDialog;
class QLabel;
class QScrollArea;
class QLayout;
class QListView;
class QModelIndex;
class QPushButton;
class QWidget;

/// The wizard's widgets, which belong to the dialog.
class EvWizardForm {
    Q_DECLARE_TR_FUNCTIONS(EVSettings_UI)

public:
    explicit EvWizardForm(QDialog* dialog);

    static EvProtocolId ProtocolAt(const QModelIndex& index);
    void SelectProtocol(EvProtocolId id);

    /// The page stays its owner's.
    void PlacePage(EvPage step, QWidget* page);
    /// Shows that step's page, and the captions of all steps that have one.
    void ShowStep(EvPage step);

    QListView* const EVList;
    QPushButton* const btnImport;
    QPushButton* const btnExport;
    QPushButton* const btnDefault;
    QPushButton* const btnAdv;
    QPushButton* const btnPrev;
    QPushButton* const btnNext;

private:
    struct StepWidgets {
        EvPage step;
        QString name;
        QLabel* caption;
        QWidget* container;
        QScrollArea* area;  ///< holds the container, so that a tall page scrolls on a small screen
    };

    void FillProtocolList();
    QLayout* MakeStepArea();

    QList<StepWidgets> m_steps;  ///< in the order in which they are passed
};

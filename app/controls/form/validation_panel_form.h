#pragma once

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "app/context/form_builder.h"

/// The control panel during a validation or a power-sequence test. Every object name is its member's name.
struct ValidationPanelForm {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit ValidationPanelForm(FormBuilder& ui);

    /// Has a QVBoxLayout that starts with `gridLayout_3` and ends with `horizontalLayout_8`.
    QWidget* wdSidePanelEV;

    QGridLayout* gridLayout_3;
    QToolButton* bnFreeRunEV;
    QLabel* lbFreeRunEV;  ///< Stands in the button's place while it is at work.
    QToolButton* bnRunStopEV;
    QLabel* lbRunStopEV;  ///< Likewise.
    QToolButton* bnStopEV;
    QToolButton* bnSingleEV;
    QPushButton* bnReAnalysisEV;
    QPushButton* btnEV_2;
    QPushButton* bnImportPS;

    QLabel* lbEVInfo;
    QPushButton* bnEVClear;

    QGroupBox* gbEVStopCond;
    QCheckBox* ckEVAcqStop;
    QSpinBox* spEVAcqStop;
    QCheckBox* ckEVFailStop;
    QSpinBox* spEVFailStopCount;

    QToolButton* bnEVBrowseFirst;
    QToolButton* bnEVBrowsePrev;
    QSpinBox* spEVBrowse;
    QToolButton* bnEVBrowseNext;
    QToolButton* bnEVBrowseLast;

    QHBoxLayout* horizontalLayout_8;
    QToolButton* btnEVMarkList;
    QToolButton* btnSaveEVPrj;
    QToolButton* btnSaveHtml;
    QToolButton* btnSaveHtml_Detail;
    QToolButton* bnExitEV;

private:
    void BuildRunButtons(FormBuilder& ui);
    QWidget* BuildResults(FormBuilder& ui);
    void BuildStopConditions(FormBuilder& ui);
    QWidget* BuildBrowser(FormBuilder& ui);
    void BuildFooter(FormBuilder& ui);
};

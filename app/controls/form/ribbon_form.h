#pragma once

#include <array>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "app/context/form_builder.h"
#include "common/panel/panel_types.h"

/// The tabbed strip above the waveforms. Every widget's object name is its member's name.
struct RibbonForm {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit RibbonForm(FormBuilder& ui);

    QTabWidget* tabWidget;

    QWidget* tabFile;
    QToolButton* bnOpenFile;
    QToolButton* bnSaveAs;
    QToolButton* bnAutoSave;
    QToolButton* bnOpenREF;
    QToolButton* bnOptions;
    QToolButton* bnFontSetting;
    QToolButton* btnVISAMonitor;
    QPushButton* bnLang;
    QToolButton* bnHelp;

    QWidget* tabDisplay;
    QPushButton* bnInterpolation;
    QPushButton* bnDrawType;
    QLabel* lbPersist;
    QPushButton* bnPersistence;
    QToolButton* bnPersistenceClear;
    QPushButton* bnZoomView;
    /// By DisplayLayout; named "bnScrnType1x1" and so on.
    std::array<QToolButton*, kDisplayLayoutCount> bnScrnType;

    QWidget* tabCursor;
    QPushButton* bnCursorGrpIdx;
    QPushButton* bnCursor;
    QLabel* label_20;  ///< Caption of `bnVCursorInfo`.
    QPushButton* bnVCursorInfo;
    QLabel* label_19;  ///< Caption of `bnHCursorInfo`.
    QPushButton* bnHCursorInfo;
    QLabel* lbCursorTrack;
    QPushButton* bnCursorTrack;
    QLabel* lbCursorTargetCh;
    QPushButton* bnCursorTargetCh;

    QWidget* tabAcquire;
    QLabel* lbAcquireMode;
    QPushButton* bnAcquireMode;
    QPushButton* bnADCBit;
    QPushButton* bnRollMode;
    QToolButton* bnCalibration;

    QWidget* tabMeas;
    QToolButton* btnMeasure;
    QToolButton* btnMeasList;
    QToolButton* btnMath;
    QToolButton* btnFFT;
    QToolButton* btnDecode;
    QToolButton* btnDVM;

    QWidget* tabEV;
    QToolButton* btnEV;
    QToolButton* bnOpenOEVFile;
    QToolButton* btnReplayEVCaptureLog;
    QToolButton* bnTimingSeq;

    QWidget* tabDemo;
    QToolButton* bnDemoSignals;

private:
    class Page;

    void BuildFilePage(FormBuilder& ui);
    void BuildDisplayPage(FormBuilder& ui);
    void BuildCursorPage(FormBuilder& ui);
    void BuildAcquirePage(FormBuilder& ui);
    void BuildMeasurePage(FormBuilder& ui);
    void BuildValidationPage(FormBuilder& ui);
    void BuildDemoPage(FormBuilder& ui);
};

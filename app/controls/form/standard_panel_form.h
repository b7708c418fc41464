#pragma once

#include <array>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

#include "app/context/form_builder.h"

// The four groups of the oscilloscope's control panel. Every widget's object name is its member's name; in an array the
// position is appended, counted from 1.

struct RunForm {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit RunForm(FormBuilder& ui);

    QWidget* wdRun;
    QPushButton* bnRunStop;
    QPushButton* bnSingle;
    QPushButton* bnForceTrig;
    QPushButton* bnAutoset;
    QPushButton* bnDefault;
    QPushButton* bnClear;
};

struct ChannelForm {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    static constexpr int kButtonCount = 16;
    static constexpr QSize kButtonPictureSize{62, 33};

    explicit ChannelForm(FormBuilder& ui);

    QGroupBox* gbVertical;
    std::array<QToolButton*, kButtonCount> bnCh;
    std::array<QToolButton*, 4> bnRef;
    QPushButton* bnDigital;
    QPushButton* bnDecode;
    QPushButton* bnMath;
    QPushButton* bnFFT;
};

struct HorizontalForm {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit HorizontalForm(FormBuilder& ui);

    QGroupBox* gbHorizontal;
    QPushButton* bnTimeDiv;
    QPushButton* bnTimeOfs;
    QPushButton* bnSampleRate;
    QPushButton* bnRecordLength;
    QLabel* lbHorzInfo;
};

struct TriggerForm {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    /// A control with its caption, which is named like it but with "lb" in front.
    template <typename Control>
    struct Row {
        QLabel* label = nullptr;
        Control* control = nullptr;

        void SetVisible(bool visible) const {
            label->setVisible(visible);
            control->setVisible(visible);
        }
    };
    using ButtonRow = Row<QPushButton>;

    explicit TriggerForm(FormBuilder& ui);

    QGroupBox* gbTrigger;
    QPushButton* bnTrigType;
    QPushButton* bnTrigWaitMode;
    QPushButton* bnTrigAdvanced;
    QPushButton* bnTrigSetDlg;
    QStackedWidget* swTrigger;

    QWidget* pgStdTrig;
    std::array<ButtonRow, 2> source;  ///< "bnStdTrigSrcA" and "bnStdTrigSrcB"
    std::array<ButtonRow, 2> level;   ///< "bnStdTrigThresA" and "bnStdTrigThresB"
    ButtonRow slope;                  ///< "bnStdTrigSlope"
    ButtonRow videoType;              ///< "bnStdTrigVideoType"
    Row<QSpinBox> scanLine;           ///< "spStdTrigScanLine"
    std::array<ButtonRow, 2> method;  ///< "bnTrigWidthType" and "bnTrigWidthType2"
    ButtonRow time;                   ///< "bnTrigWidthValue"
    ButtonRow count;                  ///< "bnTrigCount"

    QWidget* pgPtcTrigSrcDS;
    std::array<ButtonRow, 2> protocolLevel;  ///< "bnPtcTrigSrcDsThresA" and "bnPtcTrigSrcDsThresB"
    QWidget* pgPtcTrigSrcLA;

    QWidget* pgPtcTrigPattern;
    std::array<QPushButton*, 4> patternState;  ///< "bnTrigPattern1" and so on
    std::array<QPushButton*, 4> bnTrigPatternThres;
    QPushButton* bnTrigPattern;
    QStackedWidget* stackedWidget;  ///< A page for each PatternCondition, with its times.
    QPushButton* bnPatternP1;       ///< "Present >"
    QPushButton* bnPatternP2;       ///< "Present <"
    QPushButton* bnPatternR1;       ///< The two ends of "Range".
    QPushButton* bnPatternR2;

private:
    void BuildStandardPage(FormBuilder& ui);
    void BuildProtocolPages(FormBuilder& ui);
    void BuildPatternPage(FormBuilder& ui);
};

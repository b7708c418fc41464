#include "app/controls/analysis_buttons.h"

#include "app/context/scope_context.h"
#include "app/controls/control_panel.h"
#include "common/settings/user_fonts.h"

AnalysisButtons::AnalysisButtons(ScopeContext& context, Ui_MainWindow& form, ControlPanel& controls) {
    const auto opener = [&context](auto isOpen, auto open) {
        return [&context, isOpen, open] {
            if (OsqAnalysis& analysis = context.Analysis(); !(analysis.*isOpen)()) {
                (analysis.*open)(context.CurrentCtrlPanelParam(), GetUserFont(kFontAreaControlPanel));
            }
        };
    };
    const auto openMath = opener(&OsqAnalysis::isMathUIOpen, &OsqAnalysis::OpenMathUI);
    const auto openFft = opener(&OsqAnalysis::isFFTUIOpen, &OsqAnalysis::OpenFFTUI);

    connect(form.ribbon.btnMeasure, &QAbstractButton::clicked, this,
            opener(&OsqAnalysis::isMeasUIOpen, &OsqAnalysis::OpenMeasUI));
    connect(form.ribbon.btnMath, &QAbstractButton::clicked, this, openMath);
    connect(form.channels.bnMath, &QAbstractButton::clicked, this, openMath);
    connect(form.ribbon.btnFFT, &QAbstractButton::clicked, this, openFft);
    connect(form.channels.bnFFT, &QAbstractButton::clicked, this, openFft);
    // Queued, so that the waveform has finished with the click before the dialog takes the mouse.
    connect(&controls.Channels(), &ChannelPanel::mathSettingRequested, this, openMath, Qt::QueuedConnection);

    connect(&context, &ScopeContext::sig_Closing, this, [&context] {
        context.Analysis().CloseMeasUI();
        context.Analysis().CloseMathUI();
        context.Analysis().CloseFFTUI();
    });
}

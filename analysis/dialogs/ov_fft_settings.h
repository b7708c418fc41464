#pragma once

#include <functional>
#include <map>
#include <optional>

#include <QDialog>

#include "analysis/dialogs/fft_value_texts.h"
#include "common/analysis/fft_settings.h"

class ChannelCombo;
class CtrlPanelParam;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QSpinBox;

/// Sets up the first spectrum. There is nothing to confirm: every valid change takes effect at once, and an invalid
/// text is red and leaves its value as it was.
class OvFFTSettings : public QDialog {
    Q_OBJECT

public:
    /// After each change `store` gets the whole list, and then `recompute` is called.
    OvFFTSettings(const QFont& font, const CtrlPanelParam& param, std::function<void(const _FFT_SETTINGS&)> store,
                  std::function<void()> recompute, QWidget* parent = nullptr);

    _FFT_SETTINGS GetFFTSettings() const { return m_settings; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Takes 1 for up and -1 for down.
    using Step = std::function<void(int direction)>;
    struct StepButton {
        const char* objectName;
        const char* icon;
    };

    _OneFFTSettings& Item() { return m_settings.items.first(); }

    QGroupBox* MakePeakGroup();
    QGroupBox* MakeVerticalGroup();
    QGroupBox* MakeHorizontalGroup();
    /// An edit with its two buttons. The wheel over the edit steps too.
    QHBoxLayout* MakeStepRow(QLineEdit* edit, StepButton up, StepButton down, const Step& step);

    void LoadItem();
    void ShowScaleType();
    void EnablePeakUnit();
    /// Takes the valid texts into the item, colours all four, and says whether that of `edit` is valid.
    bool ReadEdits(const QLineEdit* edit = nullptr);
    void ApplyItem();
    void StepFrequency(QLineEdit* edit, int direction);
    void SetLevel(QLineEdit* edit, std::optional<int64_t> level);
    /// The text of one of the four value edits, read in the unit that it shows.
    FftTyped Read(const QLineEdit* edit) const;
    /// Writes a text of the dialog's own into a value edit, whose bare numbers are then read in its unit.
    void Show(QLineEdit* edit, const QString& text);

    _FFT_SETTINGS m_settings;
    std::function<void(const _FFT_SETTINGS&)> m_store;
    std::function<void()> m_recompute;
    std::map<const QObject*, Step> m_wheelSteps;
    std::map<const QLineEdit*, int64_t> m_shownUnit;  ///< the value of 1 in the unit that an edit shows

    QCheckBox* m_ckOnOff;
    QLineEdit* m_edDisplayName;
    ChannelCombo* m_cbSource;
    QComboBox* m_cbWindow;
    QSpinBox* m_spPeak;
    QComboBox* m_cbPeakUnit;
    QGroupBox* m_gbPeak;
    QComboBox* m_cbScaleUnit;
    QLineEdit* m_edScale;
    QLineEdit* m_edRefLevel;
    QLineEdit* m_edStart;
    QLineEdit* m_edEnd;
};

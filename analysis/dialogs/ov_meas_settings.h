#pragma once

#include <functional>
#include <optional>

#include <QDialog>

#include "common/panel/ctrl_panel_param.h"
#include "platform/export.h"

class QGroupBox;
class QLabel;
class QListWidget;
class VirtualMeasSettings_UI;

/// The picker, in which the user chooses measurements, sets them up and adds them.
class OSQ_EXPORT OvMeasSettings : public QDialog {
    Q_OBJECT

public:
    /// Each addition is handed at once to `apply`, with all other measurements, and then `refresh` is called.
    OvMeasSettings(const QFont& font, const CtrlPanelParam& param, std::function<void(const MEAS_SETTINGS&)> apply,
                   std::function<void()> refresh, QWidget* parent = nullptr);

    MEAS_SETTINGS GetMeasSettings() const { return m_param.measSettings; }

    /// Shows the picture and the controls of a type, with their defaults.
    void LoadUISettings(MeasType type);

    /// Every type on every channel.
    static MEAS_SETTINGS GetAllMeasSettings(int channelCount);
    /// One added item. Delay and Phase take the next channel as their second source, and `rising` chooses their edges.
    static MEAS_SETTINGS GetSingleMeasSettings(int source, MeasType type, int channelCount, bool rising);

private:
    void KeepSettingsHeight();
    void ShowCategory(int row);
    void ShowItem(int row);
    _OneMeasureSettings BuiltItem() const;
    void AddMeasurement();

    CtrlPanelParam m_param;
    std::function<void(const MEAS_SETTINGS&)> m_apply;
    std::function<void()> m_refresh;
    QFont m_font;
    MeasType m_type = MeasType::Frequency;
    /// What the last Add added, so that OK does not add it a second time.
    std::optional<_OneMeasureSettings> m_lastAdded;

    QListWidget* m_typeList;
    QListWidget* m_itemList;
    QLabel* m_lbPic;
    QGroupBox* m_gbSettings;
    VirtualMeasSettings_UI* m_settings = nullptr;
};

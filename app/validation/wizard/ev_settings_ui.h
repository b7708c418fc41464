#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QDialog>

#include "common/validation/ev_settings.h"

class BusSession;
class EvWizardForm;

/// The wizard that prepares an electrical validation: pick a bus, step through its pages, apply.
///
///     EVSettings_UI wizard(channelCount, 0, window);
///     wizard.SetSettings(current);
///     if (wizard.exec() == QDialog::Accepted)
///         Use(wizard.Settings());
class EVSettings_UI : public QDialog {
    Q_OBJECT

public:
    /// `channelCount` is the number of the instrument's analog inputs. No bus uses the second count.
    EVSettings_UI(int channelCount, int secondCount, QWidget* parent = nullptr);
    ~EVSettings_UI() override;

    /// The defaults of I2C, marked as not confirmed. Leaves the common part alone.
    static void MakeDefaultSettings(EV_SETTINGS& out);

    /// Opens the record's bus at its first step, with its defaults unless the record is confirmed. Needed before the
    /// dialog is shown.
    void SetSettings(const EV_SETTINGS& settings);
    /// The result of Apply or of `ImportOev`.
    const EV_SETTINGS& Settings() const { return m_result; }

    /// Reads a file into `Settings()` and marks them as confirmed; an empty path only marks them. False, with nothing
    /// changed and the reason in `reason`, for a file that is damaged or holds an unknown bus or speed mode. Shows
    /// nothing.
    [[nodiscard]] bool ImportOev(const QString& path, QString* reason = nullptr);
    [[nodiscard]] static bool ExportOev(const QString& path, const EV_SETTINGS* settings);

    bool reportModified = false;  ///< only written into exported JSON files
    /// Why no test can be run with the settings, if it cannot; Apply is then refused with that reason.
    std::function<std::optional<QString>(const EV_SETTINGS&)> refusalOf;

public slots:
    /// Escape and the window's close button: asks first when a step has been changed, since all is lost then.
    void reject() override;

signals:
    void sig_Default_General();
    void sig_Default_Decode();
    void sig_Default_EVParam();
    void sig_Default_Trigger();

private slots:
    void on_btnNext_clicked();
    void on_btnPrev_clicked();
    void on_ValidDataEnable(int errorCount);
    void on_btnImport_clicked();
    void on_btnExport_clicked();
    void on_EVList_clicked(const QModelIndex& index);
    void on_btnDefault_clicked();
    void on_btnAdv_clicked();

private:
    /// The model is loaded from `stored` when that is a confirmed record of the bus.
    void createEvProtocolPages(EvProtocolId id, const EV_SETTINGS& stored);
    void ShowCurrentStep();
    /// Notes whether the current step holds a change since it was shown.
    void NoteChanges();

    const int m_channelCount;
    EV_SETTINGS m_result;
    /// What Apply would make of the steps as the current one was shown, before any edit on it.
    EV_SETTINGS m_shown;
    bool m_stepsChanged = false;  ///< a step of the bus shown has been changed, or settings imported
    std::unique_ptr<EvWizardForm> m_form;
    std::unique_ptr<BusSession> m_session;
};

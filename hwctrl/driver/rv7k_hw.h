#pragma once

#include <memory>

#include "hwctrl/calibration/calibration_store.h"
#include "hwctrl/driver/abstract_osq_hw.h"
#include "hwctrl/driver/demo_generator.h"
#include "hwctrl/driver/fpga_loader.h"
#include "hwctrl/driver/frame_fetcher.h"
#include "hwctrl/driver/logic_probe.h"

/// The driver of one unit, on USB or as a demo. It keeps the settings that the parameters edit and those last sent, and
/// decides when the unit must be stopped and set up anew; its members do the rest.
class RV7K_HW final : public AbstractOsqHW {
public:
    using UnitList = std::vector<std::shared_ptr<AbstractOsqHW>>;

    /// Connects and opens every USB unit of a known model, side by side, and returns them in the order of their index.
    /// `workFolder` keeps the calibration files.
    static UnitList ScanDevices(cUSB3& usb, const QString& workFolder);
    static UnitList ScanDemoDevices();

    /// Opens a connected unit, which takes seconds; without `usb` it makes a demo unit. If the FPGA image cannot be
    /// loaded, the next start tries again.
    RV7K_HW(cUSB3* usb, int usbIndex, const QString& workFolder);
    ~RV7K_HW() override;

    _DEV_INFO GetDevInfo() const override { return m_devInfo; }
    QList<qint64> GetList(HwList kind) const override;
    bool GetFixedParam(quint32 id, qint64& out) const override;
    bool GetParam(quint32 id, qint64& out) const override;
    bool GetData(quint32 id, const HwRecord& out) override;
    bool SetParam(quint32 id, const HwValue& value) override;

    bool IsSettingChanged() const override;
    bool IsRunning() const override { return m_running; }
    bool Start() override;
    bool Stop() override;
    bool ForceTrig() override { return m_port.Command(FpgaCommand::ForceTrigger); }
    int GetStatus() override;
    bool ReadData(WAVE_DATA* frame, int index, FetchProgress* progress) override;
    bool DeliversWholeRecords() const override;

    bool IsBusy() const override { return m_busy > 0; }
    bool IsWatchDogExpired() const override { return m_started && m_usb && m_usb->IsWatchDogExpired(); }
    int UsbIndex() const override { return m_port.HasUsb() ? m_port.Index() : kNoUsbIndex; }
    void Detach() override { m_port.MoveTo(kNoUsbIndex); }
    bool Reattach(int usbIndex) override;
    void Close() override;

    // For the procedures of hwctrl/service/, which own the unit while they run.

    /// Makes `IsBusy` true while it lives.
    class BusyScope {
    public:
        explicit BusyScope(RV7K_HW& unit) : m_unit(unit) { ++m_unit.m_busy; }
        ~BusyScope() { --m_unit.m_busy; }

    private:
        RV7K_HW& m_unit;
    };

    UnitSettings& Settings() { return m_settings; }
    /// The registers as the unit has them.
    const RegisterImage& SentImage() const { return m_sent.image; }
    UnitCalibration& Calibration() { return m_calibration; }
    const CalibrationStore& Store() const { return m_calibrationStore; }
    UnitPort& Port() { return m_port; }
    /// Loads an FPGA image and sends it the settings. After a failure the next start or commit loads one again.
    bool LoadFpgaImageFor(const ImageRequest& request);

private:
    void Open();
    void IdentifyProbeIfPresent();

    /// Nothing for an id that is no service.
    std::optional<bool> RunService(quint32 id, const HwValue& value);
    /// The services that the procedures of hwctrl/service/ perform, which see the unit through this class; nothing
    /// for another id. Defined with them, so that the unit does not include what includes it.
    std::optional<bool> RunProcedure(quint32 id, const HwValue& value);
    bool SetStackPosition(qint64 position);
    bool RestoreFactoryCalibration();
    /// Checks the tables after a procedure has changed them, and passes on its result.
    bool NoteCalibration(bool changed);
    void Commit();

    bool NeedsImageLoad() const;
    /// Stops the unit and gives it the settings, after a new FPGA image if `loadImage` is set.
    bool Reconfigure(bool loadImage);
    bool SendSettings();
    /// The settings with the registers as the unit is to get them.
    UnitSettings RunSettings() const;
    void Halt();

    bool QueryVoltmeter(VoltmeterResult& query);
    void NoteStatus(const StatusBlock& status);

    const cUSB3* const m_usb;
    const _DEV_INFO m_devInfo;
    const std::unique_ptr<DemoGenerator> m_demo;
    UnitPort m_port;
    UnitCalibration m_calibration;
    CalibrationStore m_calibrationStore;
    FpgaLoader m_loader{m_port};
    FrameFetcher m_fetcher{m_port, m_calibration};
    LogicProbe m_probe;

    UnitSettings m_settings;
    UnitSettings m_sent;
    PendingData m_pending;
    std::optional<StatusBlock> m_lastStatus;
    VoltmeterResult m_voltmeter;

    bool m_running = false;               ///< the unit is armed
    std::atomic<bool> m_started = false;  ///< the caller wants it to be, whether or not that has succeeded
    std::atomic<int> m_busy = 0;
    std::atomic<int> m_calibrationError = HwError::kNone;
};

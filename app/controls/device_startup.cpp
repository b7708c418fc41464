#include "app/controls/device_startup.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QtConcurrent/QtConcurrentRun>

#include "app/controls/splash_screen.h"
#include "common/widgets/ov_message_box.h"

namespace {

constexpr int kWatchDogPeriodMs = 1000;
constexpr qint64 kDecodeSeriesLevel = 17;
constexpr qint64 kValidationSeriesLevel = 19;

/// Runs a slow call on the thread pool while the splash screen stays alive.
template <typename Task>
auto RunAndWait(Task task) {
    QFutureWatcher<decltype(task())> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(task));
    loop.exec();
    return watcher.result();
}

}  // namespace

DeviceStartup::DeviceStartup(ScopeContext& context, StackChooser chooser)
    : m_context(context), m_chooser(std::move(chooser)) {
    connect(&m_watchDog, &QTimer::timeout, this, &DeviceStartup::onWatchDogTimer);
    connect(&context, &ScopeContext::sig_Closing, this, [this] {
        m_watchDog.stop();
        m_reconnect.waitForFinished();
    });
}

DeviceStartup::Outcome DeviceStartup::OpenDevices(bool primary, OvSplashScreen& splash) {
    const QList<_DEV_INFO> found = FindUnits(primary);
    m_context.opened.units = ChooseUnits(found);
    if (m_context.opened.units.isEmpty() && !found.isEmpty()) {
        ShowOpenFailure("!!");
        return Outcome::Cancelled;
    }

    splash.ShowProgress(tr("Initializing H/W"));
    QStringList serials;
    for (const _DEV_INFO& unit : qAsConst(m_context.opened.units)) {
        serials.append(unit.serial);
    }
    if (RunAndWait([&] { return m_context.Hardware().OpenDevices(serials); }) == 0) {
        ShowOpenFailure("!");
        return Outcome::Failed;
    }
    CheckCalibration();
    ReadSeriesLevel();
    return Outcome::Opened;
}

QList<_DEV_INFO> DeviceStartup::FindUnits(bool primary) {
    QList<_DEV_INFO> found;
    if (primary) {
        found = RunAndWait([this] { return m_context.Hardware().ScanDevices(); });
    } else {
        // This box says already that the program goes on in demo mode.
        m_demoAnnounced = true;
        QMessageBox::warning(
            nullptr, tr("Warning"),
            tr("Another %1 process detected, this program will continue in DEMO mode to avoid device ownership "
               "conflict!")
                .arg("OSQ"));
    }
    if (std::ranges::any_of(found, [](const _DEV_INFO& unit) { return unit.usbType != _DEV_INFO::kUsb3; })) {
        QMessageBox::information(nullptr, tr("USB connection"),
                                 tr("For the best experience, please use a USB 3.0 cable and port."));
    }
    m_context.opened.demo = found.isEmpty();
    if (m_context.opened.demo) {
        found = m_context.Hardware().ScanDemoDevices();
    }
    return found;
}

QList<_DEV_INFO> DeviceStartup::ChooseUnits(const QList<_DEV_INFO>& found) {
    if (m_context.opened.demo || found.size() < 2) {
        return found;
    }
    // Units work as a stack only in the order of their cables, which a scan does not tell.
    if (!m_chooser) {
        return found.mid(0, 1);
    }
    QList<_DEV_INFO> chosen;
    for (const int index : m_chooser(found)) {
        chosen.append(found.value(index));
    }
    return chosen;
}

void DeviceStartup::ShowOpenFailure(const char* ending) {
    ShowMessage(tr("Error"),
                tr("Unable to connect to the selected device(s)") + "...\r\n" + tr("Program terminated") + ending,
                OvMessageBox::Critical, m_context.Window());
}

void DeviceStartup::CheckCalibration() {
    for (int unit = 0; unit < m_context.Hardware().DeviceCount(); ++unit) {
        qint64 error = HwError::kNone;
        m_context.Hardware().GetParam(unit, HwQuery::kCalibrationError, &error);
        if (error == HwError::kBadCalibration) {
            ShowMessage(
                tr("Error"),
                tr("Calibration data corrupted, please restore calibration data back to factory settings to solve "
                   "this issue, if the problem still exist, please contact your local distributor for further "
                   "information") +
                    "!!",
                OvMessageBox::Critical, m_context.Window());
        }
    }
}

void DeviceStartup::ReadSeriesLevel() {
    qint64 level = -1;
    m_context.Hardware().GetParam(0, HwQuery::kSeriesLevel, &level);
    m_context.opened.decodeAllowed = level >= kDecodeSeriesLevel;
    m_context.opened.validationAllowed = level >= kValidationSeriesLevel;
}

void DeviceStartup::StartWatchDog() {
    m_watchDog.start(kWatchDogPeriodMs);
}

void DeviceStartup::AnnounceDemoMode() {
    if (!m_context.opened.demo) {
        return;
    }
    // The default level suits a real unit's logic signals and lies above the demo's sines of 1 V peak; at the middle
    // of its source's signal, the first screen is triggered.
    m_context.Edit([](CtrlPanelParam& panel) {
        TrigParam* trigger = TrigTypeOf(panel.trigType) == TrigType::Edge ? panel.CurrentTrigParam() : nullptr;
        const qint32 source = trigger ? trigger->GetSource(0) : -1;
        if (source < 0 || source >= panel.channelCount) {
            return Change::kNone;
        }
        trigger->SetLevel(0, panel.demoGenList[source].offset);
        return panel.WithReacquire(Change::kTrigParams);
    });
    if (m_demoAnnounced) {
        return;
    }
    // Queued, so that the box opens over the shown window, and the acquisition runs while nobody has answered it.
    QTimer::singleShot(0, m_context.Window(), [window = m_context.Window()] {
        OpenMessageBox(tr("Demo Mode"), tr("Instrument not found, this program will continue in DEMO mode") + '!',
                       OvMessageBox::Information, tr("OK"), window);
    });
}

void DeviceStartup::onWatchDogTimer() {
    if (m_reconnect.isRunning() || !m_context.Hardware().IsWatchDogExpired()) {
        return;
    }
    // Even the question waits for a fetch or an FPGA load under way, and setting a unit up again takes seconds.
    m_reconnect = QtConcurrent::run([&engine = m_context.Engine(), &hardware = m_context.Hardware()] {
        if (engine.IsDeviceAlive()) {
            return;
        }
        engine.Suspend(true);
        hardware.ReconnectDevice();
        engine.NotifyParamChanged();
        engine.Suspend(false);
    });
}

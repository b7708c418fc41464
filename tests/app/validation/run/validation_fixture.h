#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "apicore/base/ev_capture_log.h"
#include "app/context/host_callbacks.h"
#include "app/controls/run_controller.h"
#include "app/validation/run/validation.h"
#include "common/validation/models/ev_models.h"
#include "common/validation/models/ev_pdm_struct.h"
#include "tests/app/validation/results/message_log.h"
#include "tests/app/validation/results/text_model.h"
#include "tests/support/sim/sim_acquire.h"
#include "tests/support/test_files.h"
#include "tests/support/wait_until.h"

/// The main window's form with its validation controllers, on a simulated unit whose I2C clock is low for too short.
class ValidationFixture : public testing::Test {
protected:
    /// Its row in the overview.
    static constexpr int kLowPeriod = 6;
    /// Idle bus between rounds of traffic, so that a long frame holds some thousand values, not millions.
    static constexpr double kPauseSeconds = 1e-3;
    /// Of a bus that never idles, such as PDM, whose frames are short instead.
    static constexpr double kNoPause = 0;

    explicit ValidationFixture(bool demo = false) : started(Start(demo)) {
        tabs.AddWfmSubWnd();
        context.UpdateCtrlPanel(Change::kAll, Refresh::kEverything);
    }

    ~ValidationFixture() override {
        context.ShutDown();
        context.SetCurrentWfmSubWnd(nullptr);
        form.tbWaveWnd->disconnect();
        delete form.tbWaveWnd;
    }

    bool Start(bool demo) {
        UseScenario("i2c-faulty");
        if (demo) {
            context.Hardware().OpenDevices({context.Hardware().ScanDemoDevices().first().serial});
        } else {
            OpenAllUnits(context.Hardware(), bench);
        }
        context.opened = {{}, demo, true, true};
        context.StartLibraries(MakeLibraryHosts(context));
        return true;
    }

    void UseScenario(const QString& name) {
        const auto scenario = QJsonDocument::fromJson(FileBytes(SourcePath("sim/scenarios/" + name + ".json")));
        bench.Set("inputs", scenario["units"][0]["inputs"]);
    }

    static EV_SETTINGS ShortCapture() {
        EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::I2c);
        settings.common.autoCaptureLength = 0;
        settings.common.clockCount = 150;
        return settings;
    }

    /// Spoils the bytes that the current tab's cache keeps of a frame, where they lie: in a file of its own or in the
    /// capture log, which the cache holds open, so that removing either by name loses nothing.
    void DamageFrame(int index) {
        const FrameSpool& spool = Tab().Spool();
        const QByteArray block = spool.ReadCompressed(index);
        ASSERT_FALSE(block.isEmpty()) << index;
        for (const QString& path : spool.Files()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
            if (const qint64 at = file.readAll().indexOf(block); at >= 0) {
                ASSERT_TRUE(file.seek(at) && file.write(QByteArray(block.size(), '\0')) == block.size());
                return;
            }
        }
        FAIL() << "frame " << index << " lies in none of the cache's files";
    }

    /// While it lives, the core logs no frame, so that the cache keeps each in a file of its own.
    struct FramesInFilesOfTheirOwn {
        FramesInFilesOfTheirOwn() { EVCaptureLog::SetSuppressCapture(true); }
        ~FramesInFilesOfTheirOwn() { EVCaptureLog::SetSuppressCapture(false); }
    };

    /// Runs the current tab's test until it has stopped by itself.
    void RunFor(int acquisitions) {
        page.ckEVAcqStop->setChecked(true);
        page.spEVAcqStop->setValue(acquisitions);
        validation.RunOrReanalyzeEV(false, false);
        ASSERT_TRUE(WaitUntil([this] { return Panel().IsStopped(); }));
    }

    void Validate(int acquisitions) {
        validation.ApplySettings(ShortCapture());
        RunFor(acquisitions);
    }

    /// The default settings of a bus, on a simulated unit that plays the scenario of that name with that much idle bus
    /// between the rounds of its traffic. A long frame of a busy bus holds millions of values.
    void ValidateBus(EvProtocolId bus, const QString& scenario, double pauseSeconds, int acquisitions) {
        PlayScenario(scenario, pauseSeconds);
        ASSERT_TRUE(validation.ApplySettings(BusSettings(bus)));
        RunFor(acquisitions);
    }

    /// The default settings of a bus with the limits that the wizard stores for them: PDM's follow its working voltage.
    static EV_SETTINGS BusSettings(EvProtocolId bus) {
        EV_SETTINGS settings = DefaultEvSettings(bus);
        if (bus == EvProtocolId::Pdm) {
            const auto general = ReadArea<EVPDM_GeneralBlock>(settings.generalArea);
            LimitBlock(settings.limitArea, PdmLimitLayout()).SetRows(PdmDefaultRows(general.BusValues()));
        }
        return settings;
    }

    void PlayScenario(const QString& scenario, double pauseSeconds) {
        const auto units = QJsonDocument::fromJson(FileBytes(SourcePath("sim/scenarios/" + scenario + ".json")));
        QJsonArray inputs;
        for (const QJsonValue input : units["units"][0]["inputs"].toArray()) {
            QJsonObject line = input.toObject();
            if (pauseSeconds > 0) {
                line["pause"] = pauseSeconds;
            }
            inputs.append(line);
        }
        bench.Set("inputs", inputs);
    }

    void TestPowerSequence(int acquisitions) {
        UseScenario("power-sequence");
        validation.ImportPowerSequence(SourcePath("examples/power-sequence.csv"));
        RunFor(acquisitions);
    }

    CtrlPanelParam Panel() const { return context.CurrentCtrlPanelParam(); }
    WfmSubWnd& Tab() { return validation.Session().Tab(); }
    TabResults& Results() { return validation.Session().Results(); }
    QStringList Overview() { return TextRows(Results().original.Overview().Cells()); }
    QStringList Detail(int item) { return TextRows(Results().original.Detail(item)->Cells()); }

    /// Excludes every row of an item but the first.
    void ExcludeAllButOneRow(int item) {
        const OvRichTextTable& table = *Results().original.Detail(item);
        for (int row = 1; row < table.Cells().rowCount(); ++row) {
            validation.Exclusions().SetMarks({{{item, table.RowWaveform(row), table.RowOccurrence(row)}}}, true);
        }
    }

    SimBench bench;
    MessageLog messages;
    QMainWindow window;
    Ui_MainWindow form{&window};
    ValidationPanelForm& page = form.validation;
    ScopeContext context{&window};
    const bool started;  ///< The controllers below expect running libraries.
    ControlPanel controls{context, form};
    WaveTabs tabs{context, form, controls};
    RunController run{context, form.run, controls};
    ProgramLanguage language{"en"};
    WindowChrome chrome{context, form, controls, tabs, language};
    Validation validation{context, form, controls, tabs, chrome};
};

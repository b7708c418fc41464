#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPushButton>

#include "app/dialogs/instrument/multi_dev_dlg.h"
#include "common/settings/user_settings.h"
#include "hwctrl/osq_hw_ctrl.h"
#include "tests/support/sim/sim_acquire.h"
#include "tests/support/wait_until.h"

namespace {

using namespace std::chrono_literals;

constexpr quint32 kRef = StackCheckStatus::kReferencePattern;
constexpr quint32 kTrig = StackCheckStatus::kTriggerPattern;

StackCheckStatus Received(quint32 reference, quint32 trigger) {
    return {.running = 1, .referenceIn = reference, .triggerIn = trigger};
}

TEST(CheckCables, EachUnitMustHearTheOneBeforeItOnBothInputs) {
    const QList<int> values = {2, 0};
    EXPECT_TRUE(CheckCables({{}, Received(kRef + 2, kTrig + 2)}, values).IsOk());

    const CableCheck noReference = CheckCables({{}, Received(0, kTrig + 2)}, values);
    EXPECT_EQ(noReference.reference, CableState::NotConnected);
    EXPECT_EQ(noReference.trigger, CableState::Ok);
    EXPECT_EQ(noReference.failingPosition, 1);

    const CableCheck crossed = CheckCables({{}, Received(kRef + 1, kTrig + 1)}, values);
    EXPECT_EQ(crossed.reference, CableState::Incorrect);
    EXPECT_EQ(crossed.trigger, CableState::Incorrect);

    const CableCheck starting = CheckCables({{}, {}}, values);
    EXPECT_TRUE(starting.detecting);
    EXPECT_FALSE(starting.IsOk());
    EXPECT_FALSE(CheckCables({{}}, {0}).IsOk());
}

TEST(DetectStackOrder, FollowsTheCablesFromTheUnitThatNothingFeeds) {
    // Cabled 2 -> 0 -> 1.
    const auto order =
        DetectStackOrder({{0, Received(kRef + 2, kTrig + 2)}, {1, Received(kRef, kTrig)}, {2, Received(0, 0)}});
    EXPECT_EQ(std::get<QList<int>>(order), (QList<int>{2, 0, 1}));

    struct Case {
        QList<std::pair<int, StackCheckStatus>> units;
        AutoDetectError error;
    };
    const Case cases[] = {
        {{{0, {}}, {1, Received(kRef, kTrig)}}, AutoDetectError::Initialising},
        {{{0, Received(0, 0)}, {1, Received(kRef, kTrig + 2)}}, AutoDetectError::MixedSources},
        {{{0, Received(0, 0)}, {1, Received(kRef, kTrig)}, {2, Received(kRef, kTrig)}}, AutoDetectError::SharedSource},
        {{{0, Received(0, 0)}, {1, Received(kRef, 0)}}, AutoDetectError::MissingCable},
        {{{0, Received(kRef + 1, kTrig + 1)}, {1, Received(kRef, kTrig)}}, AutoDetectError::NoChain},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::get<AutoDetectError>(DetectStackOrder(c.units)), c.error);
    }
}

/// Three stackable units; `feeds[i]` is the unit whose cables reach unit i, or -1.
class StackDialog : public testing::Test {
protected:
    // The dialog restores the order that OK saved, so each test starts from none.
    void SetUp() override { ASSERT_TRUE(WriteUserEnvString(cMultiDevDlg::kOrderSetting, {})); }

    void Cable(const std::array<int, 3>& feeds, bool referenceCable = true) {
        QList<QJsonObject> units;
        for (int unit = 0; unit < 3; ++unit) {
            const QString from = feeds[unit] < 0 ? QString() : Serial(feeds[unit]);
            QJsonObject spec = simspec::With(simspec::Unit({}, Serial(unit)), "triggerFrom", from);
            units.append(simspec::With(spec, "referenceFrom", referenceCable ? from : QString()));
        }
        bench.emplace(units);
        hardware.emplace();
        hardware->SetSettingsProvider([folder = bench->Folder()](int) { return QVariant(folder); });
        found = hardware->ScanDevices();
        ASSERT_EQ(found.size(), 3);
        dialog.emplace(&*hardware, found, true, nullptr, 10ms);
        // Runs the check without the modal loop.
        dialog->StartCheck();
        dialog->show();
    }

    /// Waits until the check has looked at every unit.
    bool AwaitCheck(const std::function<bool()>& done) {
        return WaitUntil([&] {
            dialog->on_ChkTimer();
            return done();
        });
    }

    static QString Serial(int unit) { return QString("SIM000%1").arg(unit + 1); }

    std::optional<SimBench> bench;
    std::optional<OsqHwCtrl> hardware;
    QList<_DEV_INFO> found;
    std::optional<cMultiDevDlg> dialog;
};

TEST_F(StackDialog, AutoDetectOrdersTheUnitsByTheirCablesAndTheStackOpensAsOne) {
    Cable({2, 0, -1});
    // In scan order 0, 1, 2 the cables are wrong until the order is found.
    ASSERT_TRUE(AwaitCheck([&] { return !dialog->WarningText().isEmpty(); }));
    EXPECT_FALSE(dialog->IsConnectionOk());

    dialog->on_bnAuto_clicked();
    EXPECT_EQ(dialog->SelectedDeviceOrder(), (QList<int>{2, 0, 1}));
    ASSERT_TRUE(AwaitCheck([&] { return dialog->IsConnectionOk(); }));
    EXPECT_TRUE(dialog->findChild<QPushButton*>("okButton")->isEnabled());

    dialog->on_okButton_clicked();
    EXPECT_THAT(bench->AllCalls(), testing::Contains(testing::Property(&QString::toStdString,
                                                                       testing::HasSubstr("LoadFpgaFw PX7K_Dummy"))));
    QStringList serials;
    for (const int index : dialog->SelectedDeviceOrder()) {
        serials.append(found[index].serial);
    }
    EXPECT_EQ(serials, (QStringList{"SIM0003", "SIM0001", "SIM0002"}));
    ASSERT_EQ(hardware->OpenDevices(serials), 3);
    EXPECT_EQ(hardware->ChannelCount(), 12);
}

TEST_F(StackDialog, AMissingReferenceCableIsNamed) {
    Cable({-1, 0, 1}, false);
    ASSERT_TRUE(AwaitCheck([&] { return !dialog->WarningText().isEmpty(); }));
    EXPECT_EQ(dialog->WarningText(), "REF-IN not connected!");
    EXPECT_FALSE(dialog->findChild<QPushButton*>("okButton")->isEnabled());
    dialog->on_CancelButton_clicked();
    EXPECT_FALSE(dialog->isVisible());
}

}  // namespace

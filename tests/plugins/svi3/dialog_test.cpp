#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>

#include "tests/plugins/svi3/svi3_fixture.h"
#include "tests/support/decode/dialog_driver.h"

using namespace svi3;
using testing::ElementsAre;

namespace {

template <typename Editor>
Editor& Cell(QWidget& dialog, int row, int column) {
    auto& view = Child<QTableView>(dialog, "m_MultiSlaveList");
    return *qobject_cast<Editor*>(view.indexWidget(view.model()->index(row, column)));
}

QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

class Svi3Dialog : public Svi3Test {
protected:
    bool Drive(std::function<void(QWidget&)> drive) {
        OnNextDialog(std::move(drive));
        return run.Configure();
    }
};

TEST_F(Svi3Dialog, ANewDecodeGetsTheDefaultsAndKeepsTheSharedTable) {
    VRTable table;
    table.entries[1] = {.type = VrType::Type2, .outputCurrentScale = 2, .inputMaximumVolts = 12.5};
    ASSERT_FALSE(SaveVRTable(table));
    run.context = {};
    EXPECT_TRUE(Drive([](QWidget& dialog) {
        EXPECT_FALSE(Child<QCheckBox>(dialog, "m_ckEnableCRC").isEnabled());
        EXPECT_FALSE(Child<QSpinBox>(dialog, "m_spSlaveCnt").isEnabled());
        EXPECT_THAT(Items(Cell<QComboBox>(dialog, 1, 2)), ElementsAre("Custom Scale", "16A", "32A"));
        EXPECT_FALSE(Cell<QLineEdit>(dialog, 1, 10).isEnabled());
        EXPECT_EQ(Cell<QLineEdit>(dialog, 1, 9).text(), "12.50000");
        Click(dialog, "m_bnOK");
    }));
    EXPECT_EQ(LoadVRTableBinary().table, table);
    EXPECT_EQ(run.context.optionFlags, 0x3825);
    EXPECT_EQ(run.context.channelCount, 3);
    EXPECT_THAT(std::span(run.context.channelMap, 3), ElementsAre(0, 1, 2));
    EXPECT_THAT(std::span(run.context.pluginSettings, 4), ElementsAre(0x100, 0x76543210, 0xBA9D, 0x10));
}

TEST_F(Svi3Dialog, StoresWhatTheUserChose) {
    run.context = {};
    EXPECT_TRUE(Drive([](QWidget& dialog) {
        Cell<QLineEdit>(dialog, 0, 10).setText("99");
        Child<QComboBox>(dialog, "m_cbRevision").setCurrentIndex(0);
        EXPECT_EQ(Child<QTableView>(dialog, "m_MultiSlaveList").model()->columnCount(), 9);
        Cell<QLineEdit>(dialog, 0, 5).setText("12.5V");
        Cell<QLineEdit>(dialog, 0, 6).setText("abc");
        Cell<QComboBox>(dialog, 0, 4).setCurrentText("Scale 3");
        Child<QSpinBox>(dialog, "m_spChSVT").setValue(15);
        Child<QComboBox>(dialog, "m_End").setCurrentText("Cursor C");
        Child<QComboBox>(dialog, "m_cbColorACK").setCurrentIndex(14);
        Click(dialog, "m_ckSlaveCnt");
        Child<QSpinBox>(dialog, "m_spSlaveCnt").setValue(63);
        Click(dialog, "m_raShowSVT");
        Click(dialog, "m_ckAutoDectCRC");
        EXPECT_FALSE(Child<QCheckBox>(dialog, "m_ckEnableCRC").isEnabled());
        Click(dialog, "m_bnOK");
    }));
    EXPECT_EQ(run.context.optionFlags, 0x3C05);
    EXPECT_EQ(run.context.channelMap[2], 15);
    EXPECT_THAT(std::span(run.context.pluginSettings, 4), ElementsAre(0x3F40, 0x76543210, 0xEA9D, 0x04));
    EXPECT_EQ(LoadVRTableBinary().table.entries[0],
              (VRTableEntry{.inputVoltageScale = 3, .outputCurrentAmperes = 12.5, .inputCurrentAmperes = 0}));
}

TEST_F(Svi3Dialog, TheClockDialogReopensWithWhatItLastWrote) {
    run.context = {};
    EXPECT_FALSE(Drive([](QWidget& dialog) {
        OnNextDialog([](QWidget& clock) {
            Child<QGroupBox>(clock, "m_ckTimeoutCycles").setChecked(true);
            Child<QSlider>(clock, "m_SlTimeout").setValue(2);
            Click(clock, "m_bnOK");
        });
        Click(dialog, "m_BN_CHKCLKCYCLES");
        OnNextDialog([](QWidget& clock) { Click(clock, "m_bnOK"); });
        Click(dialog, "m_BN_CHKCLKCYCLES");
        Click(dialog, "m_bnCancel");
    }));
    EXPECT_EQ(run.context.dialogResult, kOvDialogCancelled);
    EXPECT_EQ(run.context.optionFlags, 0x0300);
    EXPECT_EQ(setting::kTimeoutChoice.Get(run.context), 2u);
}

TEST_F(Svi3Dialog, ARevisionChangeShowsFactoryEntriesAndIsKeptEvenByCancel) {
    VRTable table;
    table.entries[0].outputCurrentAmperes = 7;
    ASSERT_FALSE(SaveVRTable(table));
    Set(setting::kRevision, 3);
    EXPECT_FALSE(Drive([](QWidget& dialog) {
        auto& revision = Child<QComboBox>(dialog, "m_cbRevision");
        auto& enableCrc = Child<QCheckBox>(dialog, "m_ckEnableCRC");
        auto& detectCrc = Child<QCheckBox>(dialog, "m_ckAutoDectCRC");
        EXPECT_EQ(revision.currentText(), "Revision 3.20");
        EXPECT_EQ(Cell<QLineEdit>(dialog, 0, 6).text(), "7.00000");
        revision.setCurrentIndex(1);
        EXPECT_TRUE(enableCrc.isEnabled() && enableCrc.isChecked() && detectCrc.isEnabled() && !detectCrc.isChecked());
        EXPECT_EQ(Cell<QLineEdit>(dialog, 0, 6).text(), "32.00000");
        Click(dialog, "m_bnCancel");
    }));
    EXPECT_EQ(setting::kRevision.Get(run.context), 1u);
    EXPECT_EQ(LoadVRTableBinary().table, table);
}

TEST_F(Svi3Dialog, TheClockDialogFindsTheTimeoutWhereTheSettingsVersionKeepsIt) {
    ASSERT_FALSE(SaveVRTable({}));
    struct Case {
        uint32_t version;
        uint32_t choice;     ///< where the current version keeps it
        uint32_t oldChoice;  ///< where older ones do
        int shown;
    };
    for (const auto& [version, choice, oldChoice, shown] :
         {Case{3, 2, 1, 2}, Case{2, 0, 1, 1}, Case{3, 3, 0, 2}, Case{1, 1, 3, 2}}) {
        Set(setting::kVersion, version);
        Set(setting::kTimeoutChoice, choice);
        Set(setting::kOldTimeoutChoice, oldChoice);
        Set(setting::kCheckSvcInit, 0);
        const _PLUGINCFG before = run.context;
        EXPECT_FALSE(Drive([&](QWidget& dialog) {
            // Cancel writes nothing.
            OnNextDialog([&](QWidget& clock) {
                EXPECT_EQ(Child<QSlider>(clock, "m_SlTimeout").value(), shown);
                Click(clock, "m_bnCancel");
            });
            Click(dialog, "m_BN_CHKCLKCYCLES");
            EXPECT_EQ(run.context.optionFlags, before.optionFlags);
            EXPECT_EQ(run.context.pluginSettings[3], before.pluginSettings[3]);

            // The slider of an unchecked group cannot be moved, but OK keeps what it shows.
            OnNextDialog([&](QWidget& clock) {
                EXPECT_FALSE(Child<QSlider>(clock, "m_SlTimeout").isEnabled());
                Click(clock, "m_bnOK");
            });
            Click(dialog, "m_BN_CHKCLKCYCLES");
            Click(dialog, "m_bnCancel");
        }));
        EXPECT_EQ(setting::kTimeoutChoice.Get(run.context), uint32_t(shown)) << version << choice << oldChoice;
        EXPECT_EQ(setting::kOldTimeoutChoice.Get(run.context), oldChoice);
        EXPECT_TRUE(setting::kClockChecksConfirmed.Get(run.context));
    }
}

TEST_F(Svi3Dialog, ReportsAFileThatCannotBeReadOrWritten) {
    QDir().mkpath(VRTablePath());
    QStringList messages;
    const auto dismiss = [&](QWidget& box) {
        messages << dynamic_cast<QMessageBox&>(box).text();
        box.close();
    };
    EXPECT_FALSE(Drive([&](QWidget& box) {
        dismiss(box);
        OnNextDialog([&](QWidget& dialog) {
            OnNextDialog(dismiss);
            Click(dialog, "m_bnOK");
            EXPECT_TRUE(dialog.isVisible());
            dialog.close();
        });
    }));
    EXPECT_THAT(messages, ElementsAre("Can Not Open The VR Table Configure File", "Can Not Create File"));
    EXPECT_EQ(run.context.dialogResult, kOvDialogUnanswered);
}

TEST_F(Svi3Dialog, SpeaksTheHostsLanguageWhileItIsOpen) {
    run.context = {};
    QLocale::setDefault(QLocale("zh_TW"));
    EXPECT_TRUE(Drive([](QWidget& dialog) {
        Child<QComboBox>(dialog, "m_End").setCurrentIndex(4);
        OnNextDialog([](QWidget& clock) {
            EXPECT_EQ(clock.windowTitle(), "CLK 週期檢查設定");
            Click(clock, "m_bnCancel");
        });
        Click(dialog, "m_BN_CHKCLKCYCLES");
        QApplication::processEvents();
        EXPECT_EQ(Child<QComboBox>(dialog, "m_End").currentText(), "游標 C");
        EXPECT_EQ(Child<QAbstractButton>(dialog, "m_bnOK").text(), "確定");
        Click(dialog, "m_bnOK");
    }));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(QApplication::translate("cOvSVI3DlgQt", "OK"), "OK");
}

}  // namespace

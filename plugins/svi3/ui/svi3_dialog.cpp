#include "plugins/svi3/ui/svi3_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "plugins/kit/decoder_plugin.h"
#include "plugins/kit/ui/ov_field_color_picker.h"
#include "plugins/kit/ui/ov_range_ctrl.h"
#include "plugins/kit/ui/ov_spin_box.h"
#include "plugins/kit/ui/setting_editors.h"
#include "plugins/svi3/ui/clock_cycles_dialog.h"
#include "plugins/svi3/ui/vr_table_model.h"
#include "plugins/svi3/vrtable/vr_table_file.h"

namespace svi3 {
namespace {

constexpr QSize kInitialSize(996, 723);
constexpr int kColourRows = 6;
constexpr int kColourSpacing = 14;

struct ColourItem {
    const char* objectName;
    const char* label;
};

// In the order of DisplayField.
constexpr ColourItem kColourItems[kDisplayFieldCount] = {
    {"m_cbColorSEL", "VID/ADDR SEL"},
    {"m_cbColorADDR", QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "Address(Offset)")},
    {"m_cbColorVID", "VID"},
    {"m_cbColorCmdType", QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "Command Type")},
    {"m_cbColorPSI", "PSI"},
    {"m_cbColorRegister", QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "Register Offset")},
    {"m_cbColorGlobalCmdType", QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "Global Command/Register Type")},
    {"m_cbColorPacketType", QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "Packet Type")},
    {"m_cbColorExp", QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "Exp./Exp. Tel Type")},
    {"m_cbColorTeleRegIdx", QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "Telemetry Reg. Index")},
    {"m_cbColorTeleDat", QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "Telemetry Data\nRegister Data/Data")},
    {"m_cbColorACK", QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "ACK Response")},
};

template <typename Widget>
Widget* Named(const QString& objectName, Widget* widget) {
    widget->setObjectName(objectName);
    return widget;
}

QLabel* Picture(const char* name) {
    auto* label = new QLabel;
    label->setPixmap(QPixmap(QString(":/image/OvCommon/%1.png").arg(name)));
    return label;
}

class cOvSVI3DlgQt : public kit::cOvDialog {
    Q_DECLARE_TR_FUNCTIONS(cOvSVI3DlgQt)

public:
    cOvSVI3DlgQt(_PLUGINCFG& context, const kit::DecoderDescriptor& decoder)
        : m_context(context), m_decoder(decoder), m_timeoutChoice(SVI3SettingsView(context).TimeoutChoice()) {
        setWindowTitle(tr("SVI3 Settings "));
        auto* top = new QHBoxLayout;
        top->addWidget(MakeSettingsGroup());
        top->addWidget(MakeColourGroup(), 1);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top);
        layout->addWidget(MakeVRTable(), 1);
        layout->addWidget(MakeRangeGroup(), 0, Qt::AlignLeft);
        layout->addLayout(MakeButtons());
        MakeHiddenEditors();
        resize(kInitialSize);
        InitFromSettings();
    }

private:
    template <typename Widget>
    Widget* Bound(const char* objectName, Widget* editor, kit::SettingField field) {
        m_editors.Bind(editor, field);
        return Named(objectName, editor);
    }

    QGroupBox* MakeSettingsGroup() {
        auto* channels = new QGroupBox(tr("Channel"));
        auto* form = new QFormLayout(channels);
        for (size_t input = 0; input < kInputCount; ++input) {
            const QString name = m_decoder.inputNames[input];
            auto* editor = Named("m_spCh" + name, new kit::OvSpinBox(m_context));
            m_editors.BindChannel(editor, input);
            form->addRow(name, editor);
        }

        auto* display = new QGroupBox(tr("Display"));
        m_showSvd = Named("m_raShowSVD", new QRadioButton(tr("SVD")));
        m_showSvt = Named("m_raShowSVT", new QRadioButton(tr("SVT")));
        auto* lines = new QHBoxLayout(display);
        lines->addWidget(m_showSvd);
        lines->addWidget(m_showSvt);

        auto* revision = new QGroupBox(tr("Revision"));
        m_revision = Named("m_cbRevision", new QComboBox);
        m_revision->addItems({tr("Revision 1"), tr("Revision 2"), tr("Revision 3.20")});
        (new QVBoxLayout(revision))->addWidget(m_revision);
        connect(m_revision, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this](int index) { OnRevisionChanged(Revision(index)); });

        auto* stack = new QVBoxLayout;
        stack->addWidget(display);
        stack->addWidget(revision);
        auto* group = new QGroupBox(tr("Settings"));
        auto* grid = new QGridLayout(group);
        grid->addWidget(Picture("bmpParam"), 0, 0);
        grid->addLayout(stack, 0, 1, 2, 1);
        grid->addWidget(channels, 1, 0);
        grid->addWidget(MakeStartupGroup(), 2, 0, 1, 2);
        return group;
    }

    QGroupBox* MakeStartupGroup() {
        m_enableCrc = Bound("m_ckEnableCRC", new QCheckBox(tr("Enable CRC Verification")), setting::kEnableCrc);
        m_detectCrc =
            Bound("m_ckAutoDectCRC", new QCheckBox(tr("Auto Detect CRC Verification")), setting::kAutoDetectCrc);
        connect(m_detectCrc, &QCheckBox::clicked, m_enableCrc, &QWidget::setDisabled);

        auto* checkAmount = Bound("m_ckSlaveCnt", new QCheckBox(tr("Target Amount")), setting::kCheckTargetAmount);
        auto* amount = Bound("m_spSlaveCnt", new QSpinBox, setting::kTargetAmount);
        amount->setRange(1, int(setting::kTargetAmount.Maximum()));
        amount->setEnabled(false);
        connect(checkAmount, &QCheckBox::toggled, amount, &QWidget::setEnabled);

        auto* clockChecks = Named("m_BN_CHKCLKCYCLES", new QPushButton(tr("Check CLK Cycles...")));
        connect(clockChecks, &QPushButton::clicked, this, [this] {
            if (cChkClkCyclesDlgQt(m_context, m_timeoutChoice, this).exec() == Accepted)
                m_timeoutChoice = int(setting::kTimeoutChoice.Get(m_context));
        });

        auto* group = new QGroupBox(tr("Startup"));
        auto* grid = new QGridLayout(group);
        grid->addWidget(m_enableCrc, 0, 0);
        grid->addWidget(m_detectCrc, 0, 1);
        grid->addWidget(checkAmount, 1, 0);
        grid->addWidget(amount, 1, 1, Qt::AlignLeft);
        grid->addWidget(clockChecks, 2, 0, 1, 2, Qt::AlignRight);
        return group;
    }

    QGroupBox* MakeColourGroup() {
        auto* group = new QGroupBox(tr("Color"));
        auto* grid = new QGridLayout(group);
        grid->addWidget(Picture("bmpColor"), 0, 0, Qt::AlignTop);
        grid->setHorizontalSpacing(kColourSpacing);
        for (int item = 0; item < kDisplayFieldCount; ++item) {
            const auto [objectName, label] = kColourItems[item];
            const int row = 1 + item % kColourRows;
            const int column = 2 * (item / kColourRows);
            grid->setRowStretch(row, 1);
            grid->addWidget(new QLabel(tr(label)), row, column);
            grid->addWidget(Bound(objectName, new kit::OvFieldColorPicker, setting::Colour(DisplayField(item))), row,
                            column + 1);
        }
        return group;
    }

    QTableView* MakeVRTable() {
        auto* view = Named("m_MultiSlaveList", new QTableView(this));
        view->horizontalHeader()->setHighlightSections(false);
        view->horizontalHeader()->setStretchLastSection(true);
        view->verticalHeader()->hide();
        // All regulators stay in sight above the scroll bar.
        view->verticalHeader()->setDefaultSectionSize(m_revision->sizeHint().height() + 2);
        view->setMinimumHeight((VRTable::kRegulators + 2) * view->verticalHeader()->defaultSectionSize());
        m_vrTable = new MultipleVRTableViewEx(view, Revision(m_revision->currentIndex()));
        return view;
    }

    QGroupBox* MakeRangeGroup() {
        auto* begin = Bound("m_Begin", new kit::OvRangeCtrl, setting::kFrom);
        auto* end = Bound("m_End", new kit::OvRangeCtrl, setting::kTo);
        begin->FillItems(true);
        end->FillItems(false);

        auto* caption = new QHBoxLayout;
        caption->addWidget(Picture("bmpRange"));
        caption->addWidget(new QLabel(tr("Decode Range")), 1);
        auto* group = new QGroupBox(tr("Range"));
        auto* grid = new QGridLayout(group);
        grid->addLayout(caption, 0, 0, 1, 2);
        grid->addWidget(new QLabel(tr("From")), 1, 0);
        grid->addWidget(new QLabel(tr("To")), 1, 1);
        grid->addWidget(begin, 2, 0);
        grid->addWidget(end, 2, 1);
        return group;
    }

    QLayout* MakeButtons() {
        auto* line = new QHBoxLayout;
        line->addStretch();
        connect(AddButton(line, Button::Default, tr("Default")), &QPushButton::clicked, this,
                [this] { ShowDefaults(); });
        connect(AddButton(line, Button::Ok, tr("OK")), &QPushButton::clicked, this, [this] { Confirm(); });
        connect(AddButton(line, Button::Cancel, tr("Cancel")), &QPushButton::clicked, this, [this] {
            m_context.dialogResult = kOvDialogCancelled;
            reject();
        });
        return line;
    }

    /// Two service settings, which the user does not see and Default does not touch.
    void MakeHiddenEditors() {
        m_ignoreClock = Named("ckIgnore", new QCheckBox(tr("Ignore Invalid Clock"), this));
        m_dialogNumber = Named("debugTime", new QLineEdit(this));
        m_ignoreClock->hide();
        m_dialogNumber->hide();
    }

    void InitFromSettings() {
        const SVI3SettingsView settings(m_context);
        if (settings.IsOn(kit::kInitialised)) {
            Show(m_context);
            ShowVRTable(LoadVRTable(settings));
            m_ignoreClock->setChecked(settings.IsOn(setting::kIgnoreInvalidClock));
            m_dialogNumber->setText(QString::number(int32_t(settings.Get(setting::kDialogNumber))));
        } else {
            ShowDefaults();
            // OK rewrites the file, on which other decodes may rely.
            if (QFile::exists(VRTablePath()))
                ShowVRTable(LoadVRTableBinary());
        }
    }

    void Show(const _PLUGINCFG& context) {
        const SVI3SettingsView settings(context);
        m_revision->setCurrentIndex(int(settings.GetRevision()));
        (settings.IsOn(setting::kDisplaySvd) ? m_showSvd : m_showSvt)->setChecked(true);
        m_editors.Show(context);
    }

    void ShowDefaults() {
        _PLUGINCFG defaults{};
        kit::ApplyDefaults(defaults, m_decoder);
        Show(defaults);
        m_vrTable->Load({});
    }

    void ShowVRTable(const LoadedVRTable& loaded) {
        if (loaded.error)
            ShowVRTableError(*loaded.error);
        m_vrTable->Load(loaded.table);
    }

    void ShowVRTableError(VRTableError error) {
        QMessageBox box(isVisible() ? this : parentWidget());
        box.setWindowTitle(tr("Error"));
        box.setText(tr(ErrorText(error)));
        box.setInformativeText(tr("Reset to Default VR Table setting"));
        box.exec();
    }

    void OnRevisionChanged(Revision revision) {
        setting::kRevision.Set(m_context, uint32_t(revision));
        const bool crcAlways = revision == Revision::Three20;
        m_enableCrc->setEnabled(!crcAlways);
        m_detectCrc->setEnabled(!crcAlways);
        if (crcAlways) {
            m_enableCrc->setChecked(true);
            m_detectCrc->setChecked(false);
        }
        m_vrTable->SetRevision(revision);
    }

    void Confirm() {
        m_editors.Store(m_context);
        setting::kRevision.Set(m_context, uint32_t(m_revision->currentIndex()));
        setting::kDisplaySvd.Set(m_context, m_showSvd->isChecked());
        setting::kDialogNumber.Set(m_context, uint32_t(m_dialogNumber->text().toInt()));
        m_context.pluginSettings[setting::kIgnoreInvalidClock.word] = m_ignoreClock->isChecked();
        setting::kTimeoutChoice.Set(m_context, uint32_t(m_timeoutChoice));
        setting::kDialogConfirmed.Set(m_context, 1);
        setting::kVersion.Set(m_context, setting::kCurrentVersion);
        kit::kInitialised.Set(m_context, 1);
        m_context.channelCount = kInputCount;

        if (const auto error = SaveVRTable(m_vrTable->Store()))
            return ShowVRTableError(*error);
        m_context.dialogResult = kOvDialogConfirmed;
        accept();
    }

    _PLUGINCFG& m_context;
    const kit::DecoderDescriptor& m_decoder;
    int m_timeoutChoice;
    kit::SettingEditors m_editors;
    QRadioButton* m_showSvd = nullptr;
    QRadioButton* m_showSvt = nullptr;
    QComboBox* m_revision = nullptr;
    QCheckBox* m_enableCrc = nullptr;
    QCheckBox* m_detectCrc = nullptr;
    QCheckBox* m_ignoreClock = nullptr;
    QLineEdit* m_dialogNumber = nullptr;
    MultipleVRTableViewEx* m_vrTable = nullptr;
};

}  // namespace

void RunSvi3Dialog(_PLUGINCFG& context, const kit::DecoderDescriptor& decoder) {
    if (kit::cOvDialog::CanShow())
        cOvSVI3DlgQt(context, decoder).exec();
}

}  // namespace svi3

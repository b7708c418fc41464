#include "app/trigger/buses/sd_error_setting_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTabWidget>

#include "app/trigger/framework/side_dialog.h"
#include "common/text/value_parse.h"

namespace {

using Choices = SdErrorChoices;
constexpr int kSignificantDigits = 6;
constexpr QSize kPictureSize(800, 100);

QStringList CommandItems() {
    QStringList items;
    for (int command = 0; command <= SD_ClauseStruct::kHighestCommand; ++command) {
        items.append(QStringLiteral("Cmd %1").arg(command));
    }
    return items;
}

void AddCommands(BoundForm& form, const char* name, const QString& title,
                 std::array<int, SD_ClauseStruct::kListedCommands>& commands, const char* boxName,
                 FormRow::Predicate enabled = {}) {
    BoundForm group = form.Group(name, title, SD_ClauseStruct::kListedCommands);
    static_cast<QGroupBox*>(group.Control())->setFlat(true);
    for (int i = 0; i < SD_ClauseStruct::kListedCommands; ++i) {
        FormRow row =
            group.Choice(qPrintable(QStringLiteral("%1%2").arg(boxName).arg(i + 1)), {}, CommandItems(), commands[i]);
        if (enabled) {
            row.EnabledIf(enabled);
        }
    }
}

/// A time as typed; text that is no number is refused.
void AddTime(BoundForm& form, const char* name, double& time) {
    auto* edit = new QLineEdit;
    form.Binder().Bind(edit, [edit, &time] {
        const std::optional<double> typed = ReadTypedValue(edit->text()).value;
        if (!typed || *typed != time) {
            edit->setText(QLocale::c().toString(time, 'g', kSignificantDigits));
        }
    });
    form.Binder().Refuse(edit, [edit] { return ReadTypedValue(edit->text()).refusal; });
    QObject::connect(edit, &QLineEdit::textChanged, &form.Binder(), [edit, &time, binder = &form.Binder()] {
        time = ReadTypedValue(edit->text()).value.value_or(0);
        binder->Refresh(edit);
    });
    form.Add(name, {}, edit);
}

/// What a time-out watches: a timing picture above its time.
struct TimeoutRow {
    int timeout;
    const char* radio;
    QString text;
    const char* group;
    const char* picture;
    QString when;
    const char* edit;
    const char* unit;
};

void AddTimeout(BoundForm& page, Choices& choices, const TimeoutRow& row) {
    const auto& [timeout, radio, text, group, picture, when, edit, unit] = row;
    auto* button = new QRadioButton(text);
    page.Add(radio, {}, button);
    page.Binder().Bind(button, [button, &choices, timeout] { button->setChecked(choices.timeout == timeout); });
    QObject::connect(button, &QRadioButton::clicked, &page.Binder(), [&choices, timeout, binder = &page.Binder()] {
        choices.timeout = timeout;
        binder->Refresh();
    });

    const auto on = [&choices, timeout] { return choices.timeoutOn && choices.timeout == timeout; };
    BoundForm box = page.Group(group, {}, 4);
    box.EnabledIf(on);
    auto* timing = new QLabel;
    timing->setPixmap(QPixmap(QStringLiteral(":/image/res/%1.png").arg(picture)));
    timing->setMaximumSize(kPictureSize);
    BoundForm drawing = box.Panel("", 1);
    drawing.Add("", {}, timing);
    box.Add("", {}, new QLabel(SD_ErrorSettingDlg::tr("Trigger when")));
    auto* label = new QLabel(when);
    box.Add("", {}, label);
    box.Binder().OnRefresh(
        [label, on] { label->setStyleSheet(on() ? QStringLiteral("color: rgb(255, 0, 0);") : QString()); }, label);
    SD_ClauseStruct::Timeout& time = choices.Time(timeout);
    AddTime(box, edit, time.time);
    box.Choice(unit, {}, {"ns", "us", "ms", "s"}, time.unit);
}

void Build(BoundForm& form, Choices& choices, bool auxUsed) {
    PagedForm pages = form.Pages("tabWidget", BoundForm::PageKind::Tabs);
    SD_ClauseStruct::Errors& errors = choices.errors;

    BoundForm crc = pages.Page("tabCRC", SD_ErrorSettingDlg::tr("CRC Error Trigger"));
    crc.Check("ckCRC7_Err", SD_ErrorSettingDlg::tr("Trigger on CMD (CRC7) error"), errors.crc7);
    BoundForm data =
        crc.Group("gbCRC16_Err", SD_ErrorSettingDlg::tr("Trigger on DATA (CRC16) error"), 1, &errors.crc16);
    AddCommands(data, "gbRdCmd", SD_ErrorSettingDlg::tr("Read CMD list for CRC check"), errors.readCommands, "cbRdCmd");
    AddCommands(data, "gbWrCmd", SD_ErrorSettingDlg::tr("Write CMD list for CRC check"), errors.writeCommands,
                "cbWrCmd");
    crc.Check("ckByPassCmd13",
              SD_ErrorSettingDlg::tr("Accept CMD13 as a valid command while waiting for DATA starting"),
              errors.acceptCmd13)
        .VisibleIf([] { return false; });
    crc.Check("ckAuxCRC", SD_ErrorSettingDlg::tr("Disable CRC check when AUX is low"), errors.noCrcWhileAuxLow)
        .EnabledIf([auxUsed] { return auxUsed; })
        .VisibleIf([] { return false; });
    crc.AddStretch();

    BoundForm timeouts = pages.Page("tabTimeout", SD_ErrorSettingDlg::tr("Timeout Trigger"));
    BoundForm enable =
        timeouts.Group("gbEnableTimeout", SD_ErrorSettingDlg::tr("Enable Timeout Trigger"), 1, &choices.timeoutOn);
    const TimeoutRow rows[] = {
        {Choices::kData, "rbchkData2Data", SD_ErrorSettingDlg::tr("Trigger on Data timeout after CMD/DATA"),
         "gbTrigDataTimeout", "SD_Data_Timeout", SD_ErrorSettingDlg::tr("wait Data time >"), "edDataTimeoutTime",
         "cbDataTimeoutTimeUnit"},
        {Choices::kCrcStatus, "rbchkData2Crcs",
         SD_ErrorSettingDlg::tr("Trigger on Data IDLE timeout before CRC status"), "gbTrigCRCStatusTimeout", "CRC_Idle",
         SD_ErrorSettingDlg::tr("wait CRC Status time >"), "edCRCStatusTimeoutTime", "cbCRCStatusTimeoutTimeUnit"},
        {Choices::kBusyAfterCrcStatus, "rbchkCrcs2Data",
         SD_ErrorSettingDlg::tr("Trigger on Busy timeout after CRC Status"), "gbTrigBusyTimeout", "SD_Busy_Timeout",
         SD_ErrorSettingDlg::tr("Busy time >"), "edBusyTimeoutTime", "cbBusyTimeoutTimeUnit"},
        {Choices::kBusyAfterCommand, "rbChkCmdBusy", SD_ErrorSettingDlg::tr("Trigger on Busy timeout After CMD"),
         "gbTrigCBusyTimeout", "SD_CBusy_Timeout", SD_ErrorSettingDlg::tr("Busy time >"), "edCBusyTimeoutTime",
         "cbCBusyTimeoutTimeUnit"}};
    for (const TimeoutRow& row : rows) {
        AddTimeout(enable, choices, row);
    }
    AddCommands(
        enable, "groupBox_6",
        SD_ErrorSettingDlg::tr("The trigger function will be turned on only after receiving the following command"),
        errors.armingCommands, "cbBusyTimeoutSel",
        [&choices] { return choices.timeout != Choices::kBusyAfterCommand; });
    timeouts.AddStretch();
    static_cast<QTabWidget*>(pages.Control())->setCurrentIndex(1);
}

}  // namespace

SdErrorChoices SdErrorChoices::From(const SD_ClauseStruct::Errors& errors) {
    Choices choices{errors};
    for (int timeout = 0; timeout < kTimeouts; ++timeout) {
        if (choices.Time(timeout).on) {
            choices.timeoutOn = true;
            choices.timeout = timeout;
            break;
        }
    }
    return choices;
}

SD_ClauseStruct::Errors SdErrorChoices::ToErrors() const {
    Choices copy = *this;
    for (int timeout = 0; timeout < kTimeouts; ++timeout) {
        copy.Time(timeout).on = timeoutOn && this->timeout == timeout;
    }
    copy.errors.stored = true;
    return copy.errors;
}

SD_ClauseStruct::Timeout& SdErrorChoices::Time(int timeout) {
    switch (timeout) {
    case kCrcStatus: return errors.crcStatus;
    case kBusyAfterCrcStatus: return errors.busyAfterCrcStatus;
    case kBusyAfterCommand: return errors.busyAfterCommand;
    default: return errors.data;
    }
}

bool SD_ErrorSettingDlg::Run(SD_ClauseStruct::Settings& settings, QWidget* parent) {
    if (!settings.errors.stored) {
        settings.errors = SD_ClauseStruct::Errors::FirstOpen();
    }
    if (!settings.auxUsed) {
        settings.errors.noCrcWhileAuxLow = false;
    }
    Choices choices = Choices::From(settings.errors);
    const bool auxUsed = settings.auxUsed;
    RecordDialog<Choices> dialog(
        "SD_ErrorSettingDlg", tr("SD Error Trigger Settings"), choices,
        [auxUsed](BoundForm& form, Choices& working) { Build(form, working, auxUsed); }, parent,
        Choices::From(SD_ClauseStruct::Errors{}));
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    settings.errors = choices.ToErrors();
    return true;
}

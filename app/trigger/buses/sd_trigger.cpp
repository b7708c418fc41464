#include "app/trigger/buses/sd_trigger.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBox>
#include <QToolButton>

#include "app/trigger/buses/sd_error_setting_dialog.h"
#include "app/trigger/buses/sd_user_command_dialog.h"
#include "app/trigger/trigger_dialog_factory.h"
#include "common/pattern/bit_pattern_text.h"
#include "common/text/value_format.h"

namespace {

using Sd = SD_ClauseStruct;
using Condition = Sd::Condition;

constexpr int kPatternAreaHeight = 320;
constexpr int kDelayDecimals = 2;
constexpr double kLongestGapNs = 1e10;
const QColor kFixedColour("#b4b4b4");
const QColor kFieldColours[] = {QColor("#d8b4a0"), QColor("#ffaec9"), QColor("#ff7f27"), QColor("#ffc90e"),
                                QColor("#b5e61d"), QColor("#99d9ea"), QColor("#7092be"), QColor("#c8bfe7")};
constexpr int kHelpCharacters = 16;
/// A generic menu up to this many values starts with one X.
constexpr int kShortMenu = 4;

QString DelayText(int steps) {
    return FormatTime(steps * Sd::kDelayStepPs, kDelayDecimals, false);
}

ValueMask FixedBits(const SD_FIELD_DEF& field, int bits) {
    BitPattern pattern(bits);
    TextToBits(pattern, QString::fromLatin1(field.value));
    ValueMask fixed;
    pattern.GetValueMask64(fixed.value, fixed.mask);
    return fixed;
}

/// The field's own values, or don't care and every number of its width.
QStringList MenuValues(const SD_FIELD_DEF& field, int bits) {
    QStringList values;
    for (const char* text : field.values) {
        values.append(text);
    }
    if (values.isEmpty()) {
        const int count = 1 << bits;
        values.append(count <= kShortMenu ? QStringLiteral("Xh (Any)") : QStringLiteral("XXh (Any)"));
        for (int number = 0; number < count; ++number) {
            values.append(QString::number(number, 16) + "h");
        }
    }
    return values;
}

/// Buttons of which exactly one is down.
void AddExclusive(BoundForm& form, const std::vector<std::pair<const char*, QString>>& buttons, int& member,
                  const std::vector<int>& values) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* button = new QToolButton;
        button->setText(buttons[i].second);
        button->setCheckable(true);
        form.Add(buttons[i].first, {}, button);
        const int value = values[i];
        form.Binder().Bind(button, [button, &member, value] { button->setChecked(member == value); });
        QObject::connect(button, &QToolButton::clicked, &form.Binder(), [&member, value, binder = &form.Binder()] {
            member = value;
            binder->Refresh();
        });
    }
}

/// Radio buttons for the values of a member, one a line.
void AddRadios(BoundForm& form, const std::vector<std::tuple<const char*, QString, int>>& radios, int& member,
               std::function<bool(int)> enabled = {}) {
    for (const auto& [name, text, value] : radios) {
        auto* button = new QRadioButton(text);
        FormRow row = form.Add(name, {}, button);
        form.Binder().Bind(button, [button, &member, value = value] { button->setChecked(member == value); });
        QObject::connect(button, &QRadioButton::clicked, &form.Binder(),
                         [&member, value = value, binder = &form.Binder()] {
                             member = value;
                             binder->Refresh();
                         });
        if (enabled) {
            row.EnabledIf([enabled, value = value] { return enabled(value); });
        }
    }
}

/// Runs `changed` after the radio buttons of a pair have stored their choice.
void AfterClick(const FormRow& pair, QObject* context, const std::function<void()>& changed) {
    for (QAbstractButton* button : pair.Control()->findChildren<QAbstractButton*>()) {
        QObject::connect(button, &QAbstractButton::clicked, context, changed);
    }
}

}  // namespace

SD_Trigger::SD_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("SD_Trigger", block, channelCount, parent) {
    LoadUserCommands();
    // An entry that named a user's command which is gone shows the first entry over the stored frame.
    for (Condition& condition : Conditions()) {
        if (condition.entry >= Entries(condition).size()) {
            condition.entry = 0;
        }
    }
    AddChannels();
    PagedForm pages = SettingsForm().Pages("tbSetting", BoundForm::PageKind::ToolBox);
    BoundForm protocol = pages.Page("pgProtocol", tr("Protocol Setting"));
    AddProtocolPage(protocol);
    BoundForm data = pages.Page("pgData", tr("DATA Settings"));
    AddDataPage(data);
    AddErrorButton();
    BuildClauseTabs([this](BoundForm& form, Codec::Condition& condition) { BuildEditor(form, condition); });
    // The pages of the tool box show whole, without scrolling: its heading buttons and its tallest page.
    auto* toolBox = static_cast<QToolBox*>(pages.Control());
    QSize room;
    for (int page = 0; page < toolBox->count(); ++page) {
        room = room.expandedTo(toolBox->widget(page)->sizeHint());
    }
    for (const QAbstractButton* heading :
         toolBox->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        room.rheight() += heading->sizeHint().height() + toolBox->layout()->spacing();
    }
    const int frame = 2 * toolBox->frameWidth() + toolBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    toolBox->setMinimumSize(room + QSize(frame, frame));
    // The page in front shows the open mark, the others the closed one.
    const auto mark = [toolBox](int shown) {
        for (int page = 0; page < toolBox->count(); ++page) {
            toolBox->setItemIcon(page,
                                 QIcon(page == shown ? ":/Pic/res/Toolbox_Show.png" : ":/Pic/res/Toolbox_Hide.png"));
        }
    };
    connect(toolBox, &QToolBox::currentChanged, this, mark);
    mark(toolBox->currentIndex());
}

void SD_Trigger::AddChannels() {
    BoundForm group = SettingsForm().Group("gbChannel", tr("Channel"));
    AddChannel(group, "spCLK", tr("CLK"), Codec::kClock);
    AddChannel(group, "spCMD", tr("CMD"), Codec::kCommand);
    BoundForm aux = group.Panel("", 2);
    aux.Check("ckUsedAUX", tr("AUX"), Settings().auxUsed);
    AddChannel(aux, "spAUX", {}, Codec::kAux).EnabledIf([this] { return Settings().auxUsed; });
    AddChannel(group, "spDATA0", tr("DATA0"), Codec::kData0);
    for (int line = 1; line < 8; ++line) {
        const int shownFrom = line < 4 ? 4 : 8;
        AddChannel(group, qPrintable(QStringLiteral("spDAT%1").arg(line)), tr("DAT%1").arg(line), Codec::kData0 + line)
            .VisibleIf([this, shownFrom] { return Settings().dataWidth >= shownFrom; });
    }
}

void SD_Trigger::AddProtocolPage(BoundForm& page) {
    BoundForm protocol = page.Group("gbSimpleTrig", tr("Protocol"));
    const FormRow cardType =
        protocol.Either({"raProtocolSD", tr("SD")}, {"raProtocolMMC", tr("eMMC")}, Settings().emmc);
    AfterClick(cardType, this, [this] { ChangeCardType(); });
    const FormRow responses =
        protocol.Either({"raCmdOnly", tr("CMD Only")}, {"raCmdResp", tr("CMD + RESP")}, Settings().withResponses);
    AfterClick(responses, this, [this] { ChangeResponses(); });

    BoundForm gap = page.Group("gbLongIdle", tr("CMD Gap Time"), 1, &Settings().gapOn);
    gap.Number({}, Settings().gapTime, Settings().gapUnit,
               {"edLongIdle", "bnLongIdleUnit", Codec::kGapUnits, 1, [](double time, int unit) {
                    const double ns = Codec::GapNs(time, unit);
                    return ns >= 0 && ns <= kLongestGapNs;
                }});

    BoundForm delays = page.Group("gbODLYSetting", tr("tODLY Settings"), 2);
    for (const auto& [name, text, valueName, steps] :
         {std::tuple{"label", tr("Host -> Device"), "lbHostODLY", &Settings().hostDelaySteps},
          {"label_7", tr("Device -> Host"), "lbDeviceODLY", &Settings().deviceDelaySteps}}) {
        delays.Add(name, {}, new QLabel(text));
        delays.Label(valueName, [steps = steps] { return DelayText(*steps); });
        BoundForm line = delays.Panel("", 1);
        line.Slider(valueName[2] == 'H' ? "slHostODLY" : "slDeviceODLY", *steps, -Codec::kMaxDelaySteps,
                    Codec::kMaxDelaySteps);
    }
}

void SD_Trigger::AddDataPage(BoundForm& page) {
    AddRadios(page,
              {{"raDataBit_8", tr("8-bit Data"), 8},
               {"raDataBit_4", tr("4-bit Data"), 4},
               {"raDataBit_1", tr("1-bit Data"), 1}},
              Settings().dataWidth, [this](int width) { return width != 8 || Settings().emmc; });
    page.Check("ckDataDDR", tr("DDR Mode"), Settings().ddr);
    QStringList lengths;
    for (const int length : Codec::kDataLengths) {
        lengths.append(QString::number(length));
    }
    page.Choice("cbDataLength", tr("Data Length (Byte)"), lengths, Settings().dataLength);
}

void SD_Trigger::AddErrorButton() {
    auto* button = new QPushButton(tr("Error Check Settings"));
    SettingsForm().Add("bnErrorChkSetting", {}, button);
    connect(button, &QPushButton::clicked, this, [this] {
        SD_ErrorSettingDlg::Run(Settings(), this);
        Refresh();
    });
}

void SD_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    BoundForm kind = form.Panel("frame", 1);
    const FormRow sides = kind.Either({"raCmd", tr("Command")}, {"raResp", tr("Response")}, condition.response);
    auto* response = sides.Control()->findChild<QRadioButton*>("raResp");
    form.Binder().OnRefresh([this, response] { response->setEnabled(Settings().withResponses); }, response);
    AfterClick(sides, this, [this, &condition] {
        StartEntry(condition, 0);
        Refresh();
    });
    kind.Choice(
        "cbCmdType", {}, [this, &condition] { return ShownEntries(condition); }, condition.entry,
        [this, &condition] { StartEntry(condition, condition.entry); });
    AddData0(kind, condition);

    BoundForm frame = form.Panel("", 2);
    auto* help = new QLabel(tr("(Description)"));
    help->setObjectName("lbDetail");
    help->setWordWrap(true);
    help->setFrameShape(QFrame::Box);
    help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    help->setTextInteractionFlags(Qt::NoTextInteraction);
    help->setMinimumWidth(help->fontMetrics().horizontalAdvance(QString(kHelpCharacters, 'x')));
    const auto key = [this, &condition] {
        return std::vector{Settings().emmc ? 1 : 0, condition.response ? 1 : 0, condition.entry, m_userCommandsRead};
    };
    QScrollArea* area = ScrolledByteGrid(
        form.Binder(), key,
        [this, &condition, help] {
            help->setText(tr("(Description)"));
            return Boxes(condition, help);
        },
        kPatternAreaHeight);
    frame.Add("saContainer", {}, area);
    frame.Add("lbDetail", {}, help);
    auto* grid = static_cast<QGridLayout*>(frame.Control()->layout());
    // The frame takes twelve parts of the width, the help ten.
    grid->setColumnStretch(1, 12);
    grid->setColumnStretch(4, 10);
}

void SD_Trigger::AddData0(BoundForm& form, Codec::Condition& condition) {
    BoundForm line = form.Panel("", 5);
    line.Add("lbData0", {}, new QLabel(tr("DATA0 = ")));
    // The three levels exclude each other.
    AddExclusive(line, {{"bnData0_X", "X"}, {"bnData0_0", "0"}, {"bnData0_1", "1"}}, condition.data0,
                 {Codec::kData0Any, Codec::kData0Low, Codec::kData0High});
    auto* user = new QPushButton(tr("User Defined"));
    line.Add("bnSLOption", {}, user);
    connect(user, &QPushButton::clicked, this, [this] { EditUserCommands(); });
}

std::vector<ByteGridBox> SD_Trigger::Boxes(Codec::Condition& condition, QLabel* help) {
    std::vector<ByteGridBox> boxes;
    const QString entryText = ShownEntries(condition).value(condition.entry);
    int colour = 0;
    for (const SdPiece& piece : WalkSdLayout(condition.Layout(Settings().emmc))) {
        const SD_FIELD_DEF& field = *piece.field;
        const bool fixed = field.Has(SDF_FIXED);
        ByteGridBox box;
        box.byte = piece.position / 8;
        box.name = QStringLiteral("edField%1").arg(boxes.size());
        if (field.shortLabel != nullptr) {
            box.label = [text = QString::fromLatin1(field.shortLabel)] { return text; };
        }
        box.colour = fixed ? kFixedColour : kFieldColours[colour % std::size(kFieldColours)];
        ++colour;
        box.bits = piece.bits;
        box.radix = field.Has(SDF_BINARY) ? 2 : field.Has(SDF_DECIMAL) ? 10 : 16;
        const int position = piece.position;
        const int bits = piece.bits;
        if (fixed) {
            box.get = [&field, bits] { return FixedBits(field, bits); };
        } else if (!field.Has(SDF_NOT_COMPARED)) {
            box.get = [&condition, position, bits] { return condition.Bits(position, bits); };
            box.set = [&condition, position, bits](ValueMask typed) { condition.SetBits(position, bits, typed); };
            if (!field.Has(SDF_NO_MENU)) {
                box.values = [&field, bits] { return MenuValues(field, bits); };
            }
        }
        box.focused = [&field, help, entryText] {
            QString text = QString::fromLatin1(field.name);
            if (field.help != nullptr) {
                text += "\n\n" + QString::fromLatin1(field.help);
            } else if (field.Has(SDF_HELP_ENTRY_NAME)) {
                text += "\n\n" + entryText;
            }
            help->setText(text);
        };
        boxes.push_back(std::move(box));
    }
    return boxes;
}

void SD_Trigger::ResetToDefaults() {
    // Default leaves the error and time-out triggers as they are.
    const Codec::Errors errors = Settings().errors;
    ClauseBusDialog::ResetToDefaults();
    Settings().errors = errors;
    LoadUserCommands();
}

void SD_Trigger::LoadUserCommands() {
    const bool isSd = !Settings().emmc;
    SdUserCommands commands(isSd);
    commands.Load(SdUserCommands::FilePath(isSd));
    m_userCommands = commands.Texts();
    ++m_userCommandsRead;
}

QStringList SD_Trigger::Entries(const Codec::Condition& condition) {
    return SdFrameTexts(Condition::BuiltIn(Settings().emmc, condition.response)) + m_userCommands;
}

QStringList SD_Trigger::ShownEntries(const Codec::Condition& condition) {
    QStringList entries = SdFrameTexts(Condition::BuiltIn(Settings().emmc, condition.response));
    for (QString& entry : entries) {
        entry = tr(entry.toLatin1().constData());
    }
    return entries + m_userCommands;
}

void SD_Trigger::StartEntry(Codec::Condition& condition, int entry) {
    condition.entry = entry;
    condition.Start(Settings().emmc, Entries(condition).value(entry));
}

void SD_Trigger::ChangeCardType() {
    Settings().dataWidth = 4;
    LoadUserCommands();
    for (Condition& condition : Conditions()) {
        StartEntry(condition, 0);
    }
    Refresh();
}

void SD_Trigger::ChangeResponses() {
    if (!Settings().withResponses) {
        for (Condition& condition : Conditions()) {
            if (condition.response) {
                condition.response = false;
                StartEntry(condition, 0);
            }
        }
    }
    Refresh();
}

void SD_Trigger::EditUserCommands() {
    const bool isSd = !Settings().emmc;
    SD_UserDefCmdDlg dialog(SdUserCommands::FilePath(isSd), isSd, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    LoadUserCommands();
    // A user's command may have been renamed or dropped: its frame starts afresh.
    for (Condition& each : Conditions()) {
        if (each.entry >= static_cast<int>(Condition::BuiltIn(Settings().emmc, each.response).size())) {
            StartEntry(each, 0);
        }
    }
    Refresh();
}

template struct TriggerDialogFactory<SD_Trigger>;

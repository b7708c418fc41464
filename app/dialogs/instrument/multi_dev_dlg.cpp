#include "app/dialogs/instrument/multi_dev_dlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include "common/settings/user_fonts.h"
#include "common/settings/user_settings.h"
#include "common/widgets/ov_message_box.h"
#include "hwctrl/osq_hw_ctrl.h"

namespace {

constexpr QSize kDialogSize(875, 636);
constexpr int kCheckPeriodMs = 800;
constexpr int kMenuFontArea = 1;
constexpr int kButtonMinimumWidth = 80;
enum Column { kCheckColumn, kDeviceColumn, kSerialColumn, kOrderColumn };
constexpr int kColumnWidths[] = {24, 130, 130, 130};
constexpr char kNoOrder[] = "---";

// The cable picture: the icons sit between the two units, over the TRIG cable and under the REF cable.
constexpr int kIconCentreX = 155;
constexpr int kTriggerIconY = 10;
constexpr int kReferenceIconBottomGap = 9;
constexpr QRect kLeftCaption(QPoint(11, 138), QPoint(155, 157));
constexpr QRect kRightCaption(QPoint(190, 138), QPoint(334, 157));
constexpr int kCaptionWidth = 145;
constexpr int kLargestCaptionPoints = 12;
constexpr int kSmallestCaptionPoints = 6;
constexpr QColor kConnectedColour(0, 128, 0);

QString CablePart(const char* input, CableState state) {
    switch (state) {
    case CableState::NotConnected: return input + cMultiDevDlg::tr("not connected");
    case CableState::Incorrect: return input + cMultiDevDlg::tr("connection incorrect");
    case CableState::Ok: break;
    }
    return {};
}

QStandardItem* TextItem(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

QStandardItem* CheckItem(bool checked) {
    auto* item = new QStandardItem;
    item->setCheckable(true);
    item->setEditable(false);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

QTableView* MakeTable(const QString& name, QStandardItemModel* model) {
    auto* table = new QTableView;
    table->setObjectName(name);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    for (int column = 0; column < model->columnCount(); ++column) {
        table->setColumnWidth(column, kColumnWidths[column]);
    }
    return table;
}

}  // namespace

cMultiDevDlg::cMultiDevDlg(OsqHwCtrl* hardware, const QList<_DEV_INFO>& units, bool withThread, QWidget* parent,
                           std::chrono::milliseconds pollPeriod)
    : QDialog(parent), m_hardware(hardware), m_units(units), m_selectedCount(static_cast<int>(units.size())) {
    BuildForm();
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(kDialogSize);
    if (withThread) {
        m_thread = std::make_unique<MultiDevHwCtrlThread>(hardware, pollPeriod);
    }

    for (int unit = 0; unit < m_units.size(); ++unit) {
        const QString device = QString("%1 #%2").arg(OsqHwCtrl::ModelName(m_units[unit].modelCode)).arg(unit + 1);
        const QString& serial = m_units[unit].serial;
        m_serials.append(serial);
        m_singleModel->appendRow({CheckItem(unit == 0), TextItem(device), TextItem(serial)});
        if (!IsStackCapable(m_units[unit].modelCode)) {
            continue;
        }
        m_stackValues[unit] = m_thread ? m_thread->AddUnit(unit) : static_cast<int>(m_stackValues.size());
        QString order = kNoOrder;
        if (m_stackOrder.size() < kMaxStackUnits) {
            m_stackOrder.append(serial);
            order = QString::number(m_stackOrder.size());
        }
        m_stackModel->appendRow({CheckItem(true), TextItem(device), TextItem(serial), TextItem(order)});
    }

    if (m_stackValues.size() >= 2 && m_thread) {
        RestoreSavedOrder();
        raStack->setChecked(true);
        m_checkTimer = new QTimer(this);
        connect(m_checkTimer, &QTimer::timeout, this, &cMultiDevDlg::on_ChkTimer);
        on_ChkTimer();
        m_checkTimer->start(kCheckPeriodMs);
        m_thread->SetPaused(false);
    } else {
        raSingle->setChecked(true);
        raStack->setEnabled(false);
        if (m_thread) {
            m_thread->SetPaused(true);
        }
    }
    on_ConnectionModeRaClicked();
    EnableOk();
}

cMultiDevDlg::~cMultiDevDlg() {
    StopCheck();
}

void cMultiDevDlg::BuildForm() {
    setObjectName("cMultiDevDlg");
    setFont(QFont("Arial", 10));
    m_singleModel = new QStandardItemModel(0, 3, this);
    m_stackModel = new QStandardItemModel(0, 4, this);
    raSingle = new QRadioButton;
    raSingle->setObjectName("raSingle");
    raStack = new QRadioButton;
    raStack->setObjectName("raStack");
    lbImageSingle = new QLabel;
    lbImageSingle->setObjectName("lbImageSingle");
    lbImageSingle->setPixmap(QPixmap(":/Pic/res/LYR7K SingleDev.png"));
    lbImageStack = new QLabel;
    lbImageStack->setObjectName("lbImageStack");
    lbStackConnection = new QLabel;
    lbStackConnection->setObjectName("lbStackConnection");
    lbStackConnection->setWordWrap(true);
    lbStackWarning = new QLabel;
    lbStackWarning->setObjectName("lbStackWarning");
    QFont bold("Arial");
    bold.setBold(true);
    lbStackWarning->setFont(bold);
    QPalette warning = lbStackWarning->palette();
    warning.setColor(QPalette::Active, QPalette::WindowText, Qt::red);
    warning.setColor(QPalette::Inactive, QPalette::WindowText, Qt::red);
    warning.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    lbStackWarning->setPalette(warning);
    m_DevListview = MakeTable("m_DevListview", m_singleModel);
    m_DevListview_Stack = MakeTable("m_DevListview_Stack", m_stackModel);
    bnAuto = new QPushButton(QIcon(":/Pic/res/BtnDefault.png"), {});
    bnAuto->setObjectName("bnAuto");
    okButton = new QPushButton(QIcon(":/Pic/res/BtnOK.png"), {});
    okButton->setObjectName("okButton");
    okButton->setMinimumWidth(kButtonMinimumWidth);
    CancelButton = new QPushButton(QIcon(":/Pic/res/BtnCancel.png"), {});
    CancelButton->setObjectName("CancelButton");
    CancelButton->setMinimumWidth(kButtonMinimumWidth);
    okButton->setFont(GetUserFont(kMenuFontArea));
    CancelButton->setFont(GetUserFont(kMenuFontArea));

    auto* grid = new QGridLayout(this);
    grid->addWidget(raSingle, 0, 0, 1, 2);
    grid->addWidget(lbImageSingle, 1, 0);
    grid->addWidget(m_DevListview, 1, 1);
    grid->addWidget(raStack, 2, 0, 1, 2);
    grid->addWidget(lbStackConnection, 3, 0, 1, 2);
    grid->addWidget(lbImageStack, 4, 0);
    grid->addWidget(m_DevListview_Stack, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lbStackWarning);
    buttons->addStretch();
    buttons->addWidget(bnAuto);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(CancelButton);
    grid->addLayout(buttons, 5, 0, 1, 2);
    RetranslateUi();

    connect(okButton, &QPushButton::clicked, this, &cMultiDevDlg::on_okButton_clicked);
    connect(CancelButton, &QPushButton::clicked, this, &cMultiDevDlg::on_CancelButton_clicked);
    connect(bnAuto, &QPushButton::clicked, this, &cMultiDevDlg::on_bnAuto_clicked);
    connect(m_DevListview, &QTableView::clicked, this, &cMultiDevDlg::on_ListViewClicked);
    connect(m_DevListview_Stack, &QTableView::clicked, this, &cMultiDevDlg::on_ListViewClicked);
    connect(raSingle, &QRadioButton::clicked, this, &cMultiDevDlg::on_ConnectionModeRaClicked);
    connect(raStack, &QRadioButton::clicked, this, &cMultiDevDlg::on_ConnectionModeRaClicked);
}

void cMultiDevDlg::RetranslateUi() {
    setWindowTitle(tr("Select the device for stack"));
    raSingle->setText(tr("Single Device Mode"));
    raStack->setText(tr("Stack Mode"));
    lbStackConnection->setText(
        tr("(Please connect the MCX-MCX cables according to the following picture in order to "
           "synchronize the stacked devices)"));
    m_singleModel->setHorizontalHeaderLabels({"", tr("Device"), tr("Serial No.")});
    m_stackModel->setHorizontalHeaderLabels({"", tr("Device"), tr("Serial No."), tr("Stack Order")});
    bnAuto->setText(tr("Auto Detect"));
    okButton->setText(tr("OK"));
    CancelButton->setText(tr("Cancel"));
}

void cMultiDevDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
    }
    QDialog::changeEvent(event);
}

void cMultiDevDlg::closeEvent(QCloseEvent* event) {
    StopCheck();
    QDialog::closeEvent(event);
}

int cMultiDevDlg::exec() {
    StartCheck();
    return QDialog::exec();
}

void cMultiDevDlg::StartCheck() {
    if (m_thread && !m_thread->isRunning() && !m_thread->IsFinished()) {
        m_thread->start(QThread::InheritPriority);
    }
}

void cMultiDevDlg::RestoreSavedOrder() {
    QString saved;
    if (!ReadUserEnvString(kOrderSetting, saved) || saved.isEmpty()) {
        return;
    }
    const QStringList order = saved.split(',');
    const bool usable = order.size() == m_stackOrder.size() && std::ranges::all_of(order, [&](const QString& serial) {
                            return m_stackOrder.contains(serial);
                        });
    if (usable) {
        m_stackOrder = order;
        UpdateStackRows();
    }
}

void cMultiDevDlg::SaveOrder() {
    if (m_stackOrder.size() > 1) {
        WriteUserEnvString(kOrderSetting, m_stackOrder.join(','));
    }
}

void cMultiDevDlg::StopCheck() {
    delete m_checkTimer;
    m_checkTimer = nullptr;
    if (m_thread) {
        m_thread->StopAndWait();
    }
}

bool cMultiDevDlg::IsStackMode() const {
    return raStack->isChecked();
}

QList<int> cMultiDevDlg::SelectedDeviceOrder() {
    QList<int> order;
    if (!IsStackMode()) {
        for (int row = 0; row < m_singleModel->rowCount(); ++row) {
            if (m_singleModel->item(row, kCheckColumn)->checkState() == Qt::Checked) {
                order.append(row);
                break;
            }
        }
    } else {
        for (const QString& serial : qAsConst(m_stackOrder)) {
            if (const auto index = static_cast<int>(m_serials.indexOf(serial)); index >= 0) {
                order.append(index);
            }
        }
    }
    m_selectedCount = static_cast<int>(order.size());
    return order;
}

void cMultiDevDlg::on_ConnectionModeRaClicked() {
    const bool stack = IsStackMode();
    if (m_thread) {
        m_thread->SetPaused(!stack);
    }
    m_DevListview_Stack->setEnabled(stack);
    lbImageStack->setEnabled(stack);
    bnAuto->setEnabled(stack);
    lbStackConnection->setVisible(stack);
    m_DevListview->setEnabled(!stack);
    lbImageSingle->setEnabled(!stack);
    if (!stack) {
        SelectedDeviceOrder();
    }
    EnableOk();
}

void cMultiDevDlg::UpdateStackRows() {
    for (int row = 0; row < m_stackModel->rowCount(); ++row) {
        const auto position = m_stackOrder.indexOf(m_stackModel->item(row, kSerialColumn)->text());
        m_stackModel->item(row, kCheckColumn)->setCheckState(position >= 0 ? Qt::Checked : Qt::Unchecked);
        m_stackModel->item(row, kOrderColumn)->setText(position >= 0 ? QString::number(position + 1) : kNoOrder);
    }
    m_selectedCount = static_cast<int>(m_stackOrder.size());
}

void cMultiDevDlg::on_ListViewClicked(const QModelIndex& index) {
    if (index.column() != kCheckColumn) {
        return;
    }
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    if (index.model() == m_singleModel) {
        for (int row = 0; checked && row < m_singleModel->rowCount(); ++row) {
            if (row != index.row()) {
                m_singleModel->item(row, kCheckColumn)->setCheckState(Qt::Unchecked);
            }
        }
        m_selectedCount = checked ? 1 : 0;
    } else {
        const QString serial = m_stackModel->item(index.row(), kSerialColumn)->text();
        if (checked && !m_stackOrder.contains(serial)) {
            m_stackOrder.append(serial);
            if (m_stackOrder.size() > kMaxStackUnits) {
                m_stackOrder.removeFirst();
            }
        } else if (!checked) {
            m_stackOrder.removeAll(serial);
        }
        UpdateStackRows();
    }
    EnableOk();
}

void cMultiDevDlg::EnableOk() {
    okButton->setEnabled(IsStackMode() ? m_selectedCount >= 2 && m_connectionOk : m_selectedCount >= 1);
}

QString cMultiDevDlg::WarningText() const {
    return m_warning;
}

void cMultiDevDlg::on_ChkTimer() {
    if (!IsStackMode()) {
        return;
    }
    const QList<int> order = SelectedDeviceOrder();
    QList<StackCheckStatus> status;
    QList<int> values;
    StackCheckStatus last{};
    for (int position = 0; position < order.size(); ++position) {
        const int unit = order[position];
        StackCheckStatus& record = m_lastStatus[unit];
        // Position 0 feeds the others and needs no reading of its own.
        if (position > 0 && m_thread) {
            m_thread->GetStatusRecord(StackValueOf(unit), record);
        }
        status.append(record);
        values.append(StackValueOf(unit));
    }
    const CableCheck check = CheckCables(status, values);
    if (order.size() >= 2) {
        last = status[check.failingPosition >= 0 ? check.failingPosition : order.size() - 1];
    }
    m_connectionOk = check.IsOk();

    const QStringList parts =
        QStringList{CablePart("REF-IN ", check.reference), CablePart("TRIG-IN ", check.trigger)}.filter(QRegExp(".+"));
    m_warning = m_connectionOk || last.running == 0 || parts.isEmpty() ? QString() : parts.join(", ") + "!";
    lbStackWarning->setText(m_warning);
    lbStackWarning->setVisible(!m_warning.isEmpty());

    const QPixmap picture = DrawCablePicture(check, order, last);
    lbImageStack->setPixmap(picture);
    lbImageStack->setFixedHeight(picture.height());
    m_blink = !m_blink;
    EnableOk();
}

QPixmap cMultiDevDlg::DrawCablePicture(const CableCheck& check, const QList<int>& order, const StackCheckStatus& last) {
    const QPixmap cables(":/Pic/res/LYR7KStackConnection.png");
    const QPixmap ok(":/Pic/res/LyrStackOK.png");
    const QPixmap wrong(":/Pic/res/LyrStackNG.png");
    const QPixmap missing(":/Pic/res/LyrStackNC.png");
    QPixmap picture(cables.width(), cables.height() + ok.height());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(0, ok.height() / 2, cables);

    painter.setFont(QFont("Arial", 12));
    const QRect whole = picture.rect();
    if (m_connectionOk) {
        painter.setPen(kConnectedColour);
        painter.drawText(whole, Qt::AlignRight | Qt::AlignBottom, tr("Connection OK"));
    } else if (last.running == 0) {
        painter.setPen(Qt::red);
        painter.drawText(whole, Qt::AlignRight | Qt::AlignBottom, tr("Detecting") + "...");
    }

    QString left;
    QString right;
    if (order.size() == 2) {
        left = "S/N: " + m_serials.value(order[0]);
        right = "S/N: " + m_serials.value(order[1]);
    } else if (check.failingPosition > 0) {
        left = "S/N: " + m_serials.value(order[check.failingPosition - 1]);
        right = "S/N: " + m_serials.value(order[check.failingPosition]);
    }
    if (!left.isEmpty()) {
        QFont caption("Arial", kSmallestCaptionPoints);
        caption.setBold(true);
        for (int points = kLargestCaptionPoints; points >= kSmallestCaptionPoints; --points) {
            caption.setPointSize(points);
            const QFontMetrics metrics(caption);
            if (metrics.horizontalAdvance(left) < kCaptionWidth && metrics.horizontalAdvance(right) < kCaptionWidth) {
                break;
            }
        }
        painter.setFont(caption);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(kLeftCaption, Qt::AlignCenter, left);
        painter.drawText(kRightCaption, Qt::AlignCenter, right);
    }

    const auto icon = [&](CableState state) -> const QPixmap* {
        if (state == CableState::Ok) {
            return &ok;
        }
        if (m_blink) {
            return nullptr;
        }
        return state == CableState::Incorrect ? &wrong : &missing;
    };
    const int x = kIconCentreX - ok.width() / 2;
    if (const QPixmap* trigger = icon(check.trigger)) {
        painter.drawPixmap(x, kTriggerIconY, *trigger);
    }
    if (const QPixmap* reference = icon(check.reference)) {
        painter.drawPixmap(x, cables.height() - kReferenceIconBottomGap, *reference);
    }
    return picture;
}

void cMultiDevDlg::on_bnAuto_clicked() {
    if (QApplication::keyboardModifiers() & Qt::ControlModifier) {
        SaveOrder();
        StopCheck();
        accept();
        return;
    }
    if (!m_thread) {
        return;
    }
    if (m_checkTimer) {
        m_checkTimer->stop();
    }
    QList<std::pair<int, StackCheckStatus>> units;
    for (int unit = 0; unit < m_serials.size(); ++unit) {
        if (m_stackOrder.contains(m_serials[unit]) && StackValueOf(unit) >= 0) {
            StackCheckStatus& record = m_lastStatus[unit];
            m_thread->GetStatusRecord(StackValueOf(unit), record);
            units.append({StackValueOf(unit), record});
        }
    }
    const std::variant<QList<int>, AutoDetectError> detected = DetectStackOrder(units);
    if (const auto* error = std::get_if<AutoDetectError>(&detected)) {
        QString text;
        switch (*error) {
        case AutoDetectError::Initialising: text = "Devices are still under initializing"; break;
        case AutoDetectError::MixedSources: text = "REF and TRIG are connected to different devices"; break;
        case AutoDetectError::SharedSource:
            text = "Detecting multiple devices were connected to the same device";
            break;
        case AutoDetectError::MissingCable: text = "REF or TRIG connection was missing"; break;
        case AutoDetectError::NoChain: text = "The cables form no chain"; break;
        }
        ShowMessage("Error", text, OvMessageBox::Warning, this);
    } else {
        m_stackOrder.clear();
        for (const int value : std::get<QList<int>>(detected)) {
            m_stackOrder.append(m_serials[m_stackValues.key(value)]);
        }
        UpdateStackRows();
    }
    if (m_checkTimer) {
        m_checkTimer->start(kCheckPeriodMs);
    }
    EnableOk();
}

void cMultiDevDlg::on_okButton_clicked() {
    SaveOrder();
    StopCheck();
    accept();
}

void cMultiDevDlg::on_CancelButton_clicked() {
    m_selectedCount = 0;
    StopCheck();
    reject();
}

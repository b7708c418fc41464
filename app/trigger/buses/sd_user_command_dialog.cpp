#include "app/trigger/buses/sd_user_command_dialog.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/settings/user_fonts.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/ov_message_box.h"

namespace {

enum Column { kCommand, kDescription, kColumns };
/// Room beside the two columns for the frame and a scroll bar.
constexpr int kTableMargin = 40;

}  // namespace

SD_UserDefCmdModel::SD_UserDefCmdModel(SdUserCommands commands, QObject* parent)
    : QAbstractTableModel(parent), m_commands(std::move(commands)) {}

int SD_UserDefCmdModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_commands.descriptions.size();
}

int SD_UserDefCmdModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant SD_UserDefCmdModel::data(const QModelIndex& index, int role) const {
    const std::span<const int> numbers = SdUserCommands::Numbers(m_commands.isSd);
    if (!index.isValid() || index.row() >= static_cast<int>(numbers.size())) {
        return {};
    }
    const QString& description = m_commands.descriptions[index.row()];
    const bool named = index.column() == kDescription && !description.isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == kDescription) {
            return named ? description : tr("Click To Edit...");
        }
        return QStringLiteral("Cmd %1").arg(numbers[index.row()]);
    case Qt::EditRole: return named ? QVariant(description) : QVariant();
    case Qt::ForegroundRole:
        return QColor(index.column() == kDescription && description.isEmpty() ? Qt::gray : Qt::black);
    default: return {};
    }
}

Qt::ItemFlags SD_UserDefCmdModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return index.column() == kDescription ? flags | Qt::ItemIsEditable : flags;
}

QVariant SD_UserDefCmdModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::FontRole) {
        return GetUserFont(1);
    }
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return section == kCommand ? QStringLiteral("Command") : tr("Description");
    }
    return {};
}

bool SD_UserDefCmdModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != kDescription || role != Qt::EditRole ||
        index.row() >= m_commands.descriptions.size()) {
        return false;
    }
    m_commands.descriptions[index.row()] = value.toString();
    emit dataChanged(index, index);
    return true;
}

void SD_UserDefCmdModel::ClearDescriptions() {
    beginResetModel();
    for (QString& description : m_commands.descriptions) {
        description.clear();
    }
    endResetModel();
}

SD_UserDefCmdDlg::SD_UserDefCmdDlg(const QString& path, bool isSd, QWidget* parent)
    : QDialog(parent), m_path(path), m_table(new QTableView) {
    setObjectName("SD_UserDefCmdDlg");
    PrepareDialog(this, tr("User Defined Command Setting"));
    SdUserCommands commands(isSd);
    commands.Load(path);
    m_model = new SD_UserDefCmdModel(std::move(commands), this);

    m_table->setObjectName("tvCmdList");
    m_table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setModel(m_model);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    auto* buttons = new QHBoxLayout;
    QPushButton* resetAll = MakeDialogButton(DialogButton::Default, this);
    resetAll->setObjectName("bnResetAll");
    resetAll->setText(tr("Reset All"));
    QPushButton* ok = MakeDialogButton(DialogButton::Ok, this);
    QPushButton* cancel = MakeDialogButton(DialogButton::Cancel, this);
    buttons->addWidget(resetAll);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(resetAll, &QPushButton::clicked, m_model, &SD_UserDefCmdModel::ClearDescriptions);
    connect(ok, &QPushButton::clicked, this, &SD_UserDefCmdDlg::on_bnOK_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    adjustSize();
}

void SD_UserDefCmdDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int width = (m_table->width() - kTableMargin) / 2;
    m_table->setColumnWidth(kCommand, width);
    m_table->setColumnWidth(kDescription, width);
}

void SD_UserDefCmdDlg::on_bnOK_clicked() {
    if (!m_model->Commands().Save(m_path)) {
        ShowMessage(windowTitle(), tr("The command names could not be written to %1.").arg(m_path),
                    OvMessageBox::Critical, this);
        return;
    }
    accept();
}

#include "app/shell/env_setting_dlg.h"

#include <algorithm>

#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/shell/option_models.h"
#include "common/settings/env_settings.h"
#include "common/settings/folders.h"
#include "common/settings/user_settings.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/ov_key_sequence_edit.h"
#include "common/widgets/ov_message_box.h"
#include "common/widgets/refusing_spin_box.h"

namespace {

constexpr int kGeneralPage = 0;

void PlaceEditor(QTableView* table, int row, QWidget* editor) {
    editor->setFont(table->font());
    table->setIndexWidget(table->model()->index(row, NamedSettingsModel::kEditorColumn), editor);
}

}  // namespace

EnvSettingDlg::EnvSettingDlg(QWidget* parent, std::function<QStringList()> filesInUse)
    : QDialog(parent), m_filesInUse(std::move(filesInUse)), m_tabWidget(new QTabWidget(this)) {
    PrepareDialog(this, tr("Options"));
    setWindowIcon(QIcon(":/Pic/res/EnvSetting.png"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(550, 400);
    m_tabWidget->setObjectName("tabWidget");

    const SettingsButtonRow buttons(this);
    m_bnOK = buttons.bnOK;
    connect(buttons.bnDefault, &QPushButton::clicked, this, &EnvSettingDlg::on_bnDefault_clicked);
    connect(buttons.bnOK, &QPushButton::clicked, this, &EnvSettingDlg::on_bnOK_clicked);
    connect(buttons.bnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabWidget);
    layout->addLayout(buttons.layout);

    BuildGeneralPage();
    BuildShortcutPage();
    OnRefusalChange(m_tabWidget, this, [this] { on_keySequenceEditFinishedDuplicateCheck(); });
}

QTableView* EnvSettingDlg::AddPage(const QString& objectName, const QString& title, NamedSettingsModel* model) {
    QTableView* table = MakeSettingsTable(objectName, this);
    table->setModel(model);
    QHeaderView* header = table->horizontalHeader();
    header->setMinimumSectionSize(120);
    header->setSectionResizeMode(NamedSettingsModel::kNameColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(NamedSettingsModel::kEditorColumn, QHeaderView::Stretch);
    m_tabWidget->addTab(table, title);
    return table;
}

void EnvSettingDlg::BuildGeneralPage() {
    QTableView* table = AddPage("tbSetting", tr("General"), new tbaEnvSettingModel(this));
    const QVariantList stored = ReadEnvSettings();
    for (int id = 0; id < kEnvSettingCount; ++id) {
        OptionEditor& editor = m_editors.emplace_back(EnvSettingTable[id], table);
        editor.SetValue(stored.value(id, DefaultEnvValue(EnvSettingTable[id])));
        PlaceEditor(table, id, editor.Widget());
    }
}

void EnvSettingDlg::BuildShortcutPage() {
    QTableView* table = AddPage("tbShortcutSetting", tr("Shortcut"), new ShortcutSettingModel(this));
    for (int row = 0; row < kShortcutCount; ++row) {
        auto* edit = m_keyEdits[row] = new OvKeySequenceEdit(table);
        edit->setKeySequence(CurrentShortcut(row));
        connect(edit, &QKeySequenceEdit::editingFinished, this,
                &EnvSettingDlg::on_keySequenceEditFinishedDuplicateCheck);
        PlaceEditor(table, row, edit);
    }
    on_keySequenceEditFinishedDuplicateCheck();
}

void EnvSettingDlg::on_keySequenceEditFinishedDuplicateCheck() {
    bool anyConflict = false;
    for (OvKeySequenceEdit* edit : m_keyEdits) {
        const bool conflict = std::ranges::count(m_keyEdits, edit->keySequence(), &QKeySequenceEdit::keySequence) > 1;
        edit->SetConflict(conflict);
        anyConflict |= conflict;
    }
    // Nor does OK take the value before of a number typed beyond its range: that one is red and says why.
    m_bnOK->setEnabled(!anyConflict && !HoldsRefusal(m_tabWidget));
}

void EnvSettingDlg::on_bnDefault_clicked() {
    if (m_tabWidget->currentIndex() == kGeneralPage) {
        for (int id = 0; id < kEnvSettingCount; ++id)
            m_editors[id].SetValue(DefaultEnvValue(EnvSettingTable[id]));
        return;
    }
    for (int row = 0; row < kShortcutCount; ++row)
        m_keyEdits[row]->setKeySequence(QKeySequence(kShortcutTable[row].defaultKey, QKeySequence::PortableText));
    on_keySequenceEditFinishedDuplicateCheck();
}

void EnvSettingDlg::on_bnOK_clicked() {
    const QString oldTempFolder = GetTempFolder();

    bool stored = true;
    for (int id = 0; id < kEnvSettingCount; ++id)
        stored &= WriteEnvString(EnvSettingTable[id].name, m_editors[id].Text());
    LoadEnvSettings();
    for (int row = 0; row < kShortcutCount; ++row)
        stored &= SetShortcut(row, m_keyEdits[row]->keySequence());

    if (QFileInfo(GetTempFolder()) != QFileInfo(oldTempFolder))
        RemoveFolderContents(oldTempFolder, m_filesInUse ? m_filesInUse() : QStringList());
    if (!stored)
        OvMessageBox(windowTitle(), tr("Some settings could not be stored."), OvMessageBox::Warning, tr("OK"), {}, this)
            .exec();
    accept();
}

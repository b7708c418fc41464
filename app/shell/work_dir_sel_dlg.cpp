#include "app/shell/work_dir_sel_dlg.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QToolButton>

#include "common/settings/env_settings.h"
#include "common/settings/folders.h"
#include "common/settings/settings_file.h"
#include "common/text/path_text.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/ov_message_box.h"

namespace {

bool IsLocal(const QStorageInfo& volume) {
    static const QByteArrayList networkTypes = {"9p",  "afs",  "ceph", "cifs",       "fuse.glusterfs",  "fuse.sshfs",
                                                "nfs", "nfs4", "smb3", "fuse.davfs", "fuse.gvfsd-fuse", "smbfs"};
    return !networkTypes.contains(volume.fileSystemType()) && !volume.device().startsWith("//");
}

template <typename Widget, typename... Arguments>
Widget* Named(const char* objectName, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(objectName);
    return widget;
}

}  // namespace

QString FreeSpaceText(qint64 bytes) {
    const double gigabytes = static_cast<double>(bytes) / (1 << 30);
    int digits = 2;
    for (double limit = 1; gigabytes > limit; limit *= 10)
        ++digits;
    return QStringLiteral("%1 GB").arg(QLocale(QLocale::English).toString(gigabytes, 'g', digits));
}

WorkDirSelDlg::WorkDirSelDlg(const QString& startFolder, QWidget* parent)
    : QDialog(parent), m_enWorkDir(Named<QLineEdit>("enWorkDir", this)) {
    PrepareDialog(this, tr("Working Directory Settings"));
    resize(388, 376);
    m_enWorkDir->setText(startFolder.isEmpty() ? DefaultWorkingDirectory() : startFolder);

    auto* bnBrowse = Named<QToolButton>("bnBrowse", this);
    bnBrowse->setText("...");
    bnBrowse->setIcon(QIcon(":/Pic/res/FileBrowse32.png"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_enWorkDir);
    folderRow->addWidget(bnBrowse);

    const SettingsButtonRow buttons(this);
    connect(bnBrowse, &QToolButton::clicked, this, &WorkDirSelDlg::on_bnBrowse_clicked);
    connect(buttons.bnDefault, &QPushButton::clicked, this,
            [this] { m_enWorkDir->setText(DefaultWorkingDirectory()); });
    connect(buttons.bnOK, &QPushButton::clicked, this, &WorkDirSelDlg::on_bnOK_clicked);
    connect(buttons.bnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Named<QLabel>("label", tr("Working Directory"), this));
    layout->addLayout(folderRow);
    layout->addWidget(MakeDiskInfo());
    layout->addStretch();
    AddTempFolderLabels(layout);
    layout->addLayout(buttons.layout);
}

void WorkDirSelDlg::AddTempFolderLabels(QBoxLayout* layout) {
    auto* lbTempDir = Named<QLabel>("lbTempDir", this);
    lbTempDir->setIndent(20);
    const auto follow = [lbTempDir](const QString& folder) { lbTempDir->setText(folder + "Temp/"); };
    follow(m_enWorkDir->text());
    connect(m_enWorkDir, &QLineEdit::textChanged, lbTempDir, follow);
    for (QLabel* label : {Named<QLabel>("label_6", tr("Software temporary directory"), this), lbTempDir}) {
        layout->addWidget(label);
        label->hide();
    }
}

QGroupBox* WorkDirSelDlg::MakeDiskInfo() {
    auto* box = Named<QGroupBox>("gbDiskInfo", tr("Disk Free Space"), this);
    auto* rows = new QVBoxLayout(box);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Read-only images and mounted single files cannot hold a working directory.
        if (!IsLocal(volume) || volume.bytesTotal() <= 0 || volume.isReadOnly() ||
            !QFileInfo(volume.rootPath()).isDir())
            continue;
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(NormalizePath(volume.rootPath()), box), 1);
        row->addWidget(new QLabel(FreeSpaceText(volume.bytesAvailable()), box), 0, Qt::AlignRight);
        rows->addLayout(row);
    }
    return box;
}

void WorkDirSelDlg::on_bnBrowse_clicked() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Working Directory"), m_enWorkDir->text());
    if (folder.isEmpty())
        return;
    if (!IsLocal(QStorageInfo(folder))) {
        OvMessageBox question(tr("Working Directory Selection"),
                              tr("The selected directory is not in local HDD, do you wish to continue") + '?',
                              OvMessageBox::Warning, tr("Yes"), tr("No"), this);
        if (question.exec() != Accepted)
            return;
    }
    m_enWorkDir->setText(WithTrailingSeparator(NormalizePath(folder)));
}

void WorkDirSelDlg::on_bnOK_clicked() {
    const QString folder = WithUpperCaseDrive(WithTrailingSeparator(NormalizePath(m_enWorkDir->text())));
    if (!folder.isEmpty() && SettingsFile::CanStore(folder) && QDir().mkpath(folder) && CanWriteTestFile(folder)) {
        // A relative path would name another folder when the program is started elsewhere.
        m_selectedPath = WithTrailingSeparator(QDir(folder).absolutePath());
        accept();
        return;
    }
    OvMessageBox(tr("Working Directory Error"),
                 tr("The selected working directory is not accessible, please select another directory") + '!',
                 OvMessageBox::Warning, tr("OK"), {}, this)
        .exec();
}

QString ShowWorkingDirectoryDialog(const QString& initialPath, QWidget* parent) {
    WorkDirSelDlg dialog(initialPath, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.SelectedPath() : QString();
}

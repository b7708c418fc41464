#pragma once

#include <QDialog>

class QBoxLayout;
class QGroupBox;
class QLineEdit;

/// Lets the user choose the working directory, and accepts only one that can be written.
class WorkDirSelDlg : public QDialog {
    Q_OBJECT

public:
    /// An empty `startFolder` means the default one.
    explicit WorkDirSelDlg(const QString& startFolder, QWidget* parent = nullptr);

    /// The folder that "OK" took, with a trailing separator.
    QString SelectedPath() const { return m_selectedPath; }

private:
    QGroupBox* MakeDiskInfo();
    /// They name the folder of the temporary files, and stay hidden.
    void AddTempFolderLabels(QBoxLayout* layout);
    void on_bnBrowse_clicked();
    void on_bnOK_clicked();

    QLineEdit* m_enWorkDir;
    QString m_selectedPath;
};

/// Runs the dialog; returns the chosen folder, or an empty text.
QString ShowWorkingDirectoryDialog(const QString& initialPath, QWidget* parent);

/// Gigabytes with up to two digits after the point, such as "123.46 GB".
QString FreeSpaceText(qint64 bytes);

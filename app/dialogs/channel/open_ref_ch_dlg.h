#pragma once

#include <functional>

#include <QDialog>
#include <QTimer>

class QComboBox;
class QLabel;
struct REF_CH_INFO;

/// Asks which channel of which waveform file goes into which reference slot. It loads nothing itself.
class OpenRefChDlg : public QDialog {
    Q_OBJECT

public:
    /// See RefChInfoHelper::ReadRefFileInfo.
    using InfoReader = std::function<REF_CH_INFO(const QString& path)>;

    explicit OpenRefChDlg(InfoReader readInfo, QWidget* parent = nullptr);

    QString GetFilePath() const;
    int GetSrcChannel() const;
    int GetDstRef() const;

private:
    void on_bnBrowse_clicked();
    void UpdateFileInfo();
    void ListChannels(const REF_CH_INFO& info);
    void EnableChoices(bool enabled);
    static QString Describe(const QString& path, const REF_CH_INFO& info);

    InfoReader m_readInfo;
    /// Waits for the typing to end, and for a file that cannot be read yet.
    QTimer m_readTimer;
    QComboBox* m_file;
    QLabel* m_fileInfo;
    QComboBox* m_source;
    QComboBox* m_destination;
    QPushButton* m_load = nullptr;
};

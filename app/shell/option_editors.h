#pragma once

#include <QWidget>

class QLabel;
class QSlider;
struct EnvSettingDef;

/// A slider with its value beside it.
class tbaEnvSlider : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ Value WRITE SetValue USER true)

public:
    tbaEnvSlider(int minimum, int maximum, QWidget* parent);

    int Value() const;
    void SetValue(int value);

private:
    void UpdateSliderValue(int value);

    QSlider* m_slider;
    QLabel* m_label;
};

/// A folder with a button that opens the Working Directory dialog.
class tbaEnvDirSelector : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString folder READ Folder WRITE SetFolder USER true)

public:
    explicit tbaEnvDirSelector(QWidget* parent);

    QString Folder() const { return m_folder; }
    void SetFolder(const QString& folder);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onBrowseDir();

    QString m_folder;
    QLabel* m_label;
};

/// The editor of one option, whatever its type.
class OptionEditor {
public:
    OptionEditor(const EnvSettingDef& setting, QWidget* parent);

    QWidget* Widget() const { return m_widget; }
    /// The value in the form in which it is stored.
    QString Text() const;
    void SetValue(const QVariant& value);

private:
    QWidget* m_widget = nullptr;
    const char* m_property = nullptr;
};

#pragma once

#include <QAbstractTableModel>

/// A table of named settings: the names in column 0, and an empty column 1 for their editors.
class NamedSettingsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kNameColumn, kEditorColumn, kColumnCount };

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    NamedSettingsModel(const QStringList& titles, QObject* parent);
    void AddName(const QString& name) { m_names.append(name); }

private:
    QStringList m_titles;
    QStringList m_names;
};

/// The rows of EnvSettingTable.
class tbaEnvSettingModel : public NamedSettingsModel {
    Q_OBJECT

public:
    explicit tbaEnvSettingModel(QObject* parent);
};

/// The rows of kShortcutTable.
class ShortcutSettingModel : public NamedSettingsModel {
    Q_OBJECT

public:
    explicit ShortcutSettingModel(QObject* parent);
};

#include "app/shell/option_models.h"

#include "app/shell/shortcuts.h"
#include "common/settings/env_settings.h"
#include "common/settings/user_fonts.h"

NamedSettingsModel::NamedSettingsModel(const QStringList& titles, QObject* parent)
    : QAbstractTableModel(parent), m_titles(titles) {}

int NamedSettingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_names.size();
}

int NamedSettingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant NamedSettingsModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::FontRole && index.isValid())
        return GetUserFont(kFontAreaNone);
    if (role == Qt::DisplayRole && index.column() == kNameColumn)
        return m_names.value(index.row());
    return {};
}

QVariant NamedSettingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::FontRole)
        return GetUserFont(kFontAreaNone);
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return m_titles.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

tbaEnvSettingModel::tbaEnvSettingModel(QObject* parent) : NamedSettingsModel({tr("Property"), tr("Value")}, parent) {
    for (const EnvSettingDef& setting : EnvSettingTable)
        AddName(tr(setting.name));
}

ShortcutSettingModel::ShortcutSettingModel(QObject* parent)
    : NamedSettingsModel({tr("Action"), tr("Keyboard Shortcut")}, parent) {
    for (const ShortcutDef& shortcut : kShortcutTable)
        AddName(tr(shortcut.action));
}

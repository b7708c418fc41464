#include "app/shell/option_editors.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include "app/shell/option_models.h"
#include "app/shell/work_dir_sel_dlg.h"
#include "common/settings/env_settings.h"
#include "common/settings/folders.h"
#include "common/text/path_text.h"
#include "common/widgets/refusing_spin_box.h"

namespace {

void LayOutInCell(QWidget* cell, QWidget* stretching, QWidget* fixed) {
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->addWidget(stretching, 1);
    layout->addWidget(fixed);
}

}  // namespace

tbaEnvSlider::tbaEnvSlider(int minimum, int maximum, QWidget* parent)
    : QWidget(parent), m_slider(new QSlider(Qt::Horizontal, this)), m_label(new QLabel(this)) {
    m_slider->setRange(minimum, maximum);
    m_label->setMinimumWidth(fontMetrics().horizontalAdvance(QString::number(maximum)));
    LayOutInCell(this, m_slider, m_label);
    connect(m_slider, &QSlider::valueChanged, this, &tbaEnvSlider::UpdateSliderValue);
    UpdateSliderValue(Value());
}

int tbaEnvSlider::Value() const {
    return m_slider->value();
}

void tbaEnvSlider::SetValue(int value) {
    m_slider->setValue(value);
}

void tbaEnvSlider::UpdateSliderValue(int value) {
    m_label->setText(value < 0 ? tr("Default") : QString::number(value));
}

tbaEnvDirSelector::tbaEnvDirSelector(QWidget* parent) : QWidget(parent), m_label(new QLabel(this)) {
    m_label->setTextFormat(Qt::PlainText);
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* browse = new QToolButton(this);
    browse->setIcon(QIcon(":/Pic/res/FileBrowse32.png"));
    browse->setText("...");
    LayOutInCell(this, m_label, browse);
    connect(browse, &QToolButton::clicked, this, &tbaEnvDirSelector::onBrowseDir);
}

void tbaEnvDirSelector::SetFolder(const QString& folder) {
    m_folder = folder;
    m_label->setText(fontMetrics().elidedText(folder, Qt::ElideMiddle, m_label->width()));
    m_label->setToolTip(folder);
}

void tbaEnvDirSelector::resizeEvent(QResizeEvent*) {
    SetFolder(m_folder);
}

void tbaEnvDirSelector::onBrowseDir() {
    const QString chosen = ShowWorkingDirectoryDialog(m_folder, this);
    if (!chosen.isEmpty())
        SetFolder(WithTrailingSeparator(NormalizePath(chosen)));
}

OptionEditor::OptionEditor(const EnvSettingDef& setting, QWidget* parent) {
    switch (setting.type) {
    case EnvSettingType::Check:
        m_widget = new QCheckBox(parent);
        m_property = "checked";
        break;
    case EnvSettingType::Spin: {
        auto* box = new RefusingSpinBox(parent);
        box->setRange(setting.minimum, setting.maximum);
        m_widget = box;
        m_property = "value";
        break;
    }
    case EnvSettingType::Combo: {
        auto* box = new QComboBox(parent);
        for (const char* const* item = setting.items; item && *item; ++item)
            box->addItem(tbaEnvSettingModel::tr(*item));
        m_widget = box;
        m_property = "currentIndex";
        break;
    }
    case EnvSettingType::Font:
        m_widget = new QFontComboBox(parent);
        m_property = "currentText";
        break;
    case EnvSettingType::Slider:
        m_widget = new tbaEnvSlider(setting.minimum, setting.maximum, parent);
        m_property = "value";
        break;
    case EnvSettingType::Folder:
        m_widget = new tbaEnvDirSelector(parent);
        m_property = "folder";
        break;
    }
}

QString OptionEditor::Text() const {
    const QVariant value = m_widget->property(m_property);
    return value.userType() == QMetaType::QString ? value.toString() : QString::number(value.toInt());
}

void OptionEditor::SetValue(const QVariant& value) {
    m_widget->setProperty(m_property, value);
}

#include "plugins/svi3/ui/vr_table_model.h"

#include <optional>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>

#include "plugins/svi3/vrtable/telemetry_scales.h"
#include "plugins/svi3/vrtable/vr_table_file.h"

namespace svi3 {

/// A column edits a scale code, a custom value, or with neither the VR type.
struct VRColumn {
    const char* title;
    std::optional<Quantity> quantity = {};
    int32_t VRTableEntry::*scale = nullptr;
    double VRTableEntry::*custom = nullptr;
};

namespace {

using Entry = VRTableEntry;
using enum Quantity;

constexpr VRColumn kColumns[] = {
    {QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "VR")},
    {QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "I_OUT Scale"), OutputCurrent, &Entry::outputCurrentScale},
    {QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "I_IN Scale"), InputCurrent, &Entry::inputCurrentScale},
    {QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "V_IN Scale"), InputVoltage, &Entry::inputVoltageScale},
    {QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "PWR Scale"), SystemPower, &Entry::systemPowerScale},
    {QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "I_OUT Custom (A)"), OutputCurrent, nullptr, &Entry::outputCurrentAmperes},
    {QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "I_IN Custom (A)"), InputCurrent, nullptr, &Entry::inputCurrentAmperes},
    {QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "V_IN_MIN Custom (V)"), InputVoltage, nullptr, &Entry::inputMinimumVolts},
    {QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "V_IN_MAX Custom (V)"), InputVoltage, nullptr, &Entry::inputMaximumVolts},
    {QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "PWR_MAX Custom (W)"), SystemPower, nullptr, &Entry::systemPowerWatts},
};

constexpr int kRows = VRTable::kRegulators;
constexpr int kCustomDecimals = 5;
constexpr int kHeaderPoints = 9;
/// The item after the custom scale.
constexpr int kFirstFixedItem = 1;

QString Translated(const char* text) {
    return QCoreApplication::translate("cOvSVI3DlgQt", text);
}

std::vector<int32_t> OfferedCodes(Quantity quantity, VrType type) {
    if (quantity == InputVoltage)
        return {kCustomScale, 2, 3};
    if (quantity == OutputCurrent && type == VrType::Type2)
        return {kCustomScale, 1, 2};
    return {kCustomScale, 1, 2, 3, 4, 5, 6, 7};
}

// The names that ScaleName gives the custom scale; one of them has always been misspelt, and in English still is.
[[maybe_unused]] constexpr const char* kCustomScaleNames[] = {QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "Custom Scale"),
                                                              QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "Csutom Scale")};

/// A scale's name in the user's language. The first revision numbers its fixed scales; the later ones name them by
/// their full-scale value, which reads the same in every language.
QString ShownScaleName(Quantity quantity, Revision revision, int32_t code) {
    if (revision == Revision::One && code != kCustomScale)
        return Translated(QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "Scale %1")).arg(code);
    return Translated(ScaleName(quantity, revision, code).c_str());
}

void FillScales(QComboBox& box, Quantity quantity, Revision revision, VrType type) {
    box.clear();
    for (const int32_t code : OfferedCodes(quantity, type))
        box.addItem(ShownScaleName(quantity, revision, code), code);
    box.setCurrentIndex(kFirstFixedItem);
}

}  // namespace

MultipleVRTableViewEx::MultipleVRTableViewEx(QTableView* view, Revision revision)
    : QAbstractTableModel(view), m_view(view), m_revision(revision) {
    view->setModel(this);
    SetRevision(revision);
}

void MultipleVRTableViewEx::SetRevision(Revision revision) {
    // The view lets go of its editors when the model is reset.
    beginResetModel();
    m_revision = revision;
    m_columns.clear();
    for (const VRColumn& column : kColumns) {
        if (revision != Revision::One || column.quantity != SystemPower)
            m_columns.push_back(&column);
    }
    endResetModel();

    for (int row = 0; row < kRows; ++row) {
        for (size_t column = 0; column < m_columns.size(); ++column)
            m_view->setIndexWidget(index(row, int(column) + 1), MakeEditor(row, *m_columns[column]));
    }
    Load({});
    m_view->resizeColumnsToContents();
}

QWidget* MultipleVRTableViewEx::Editor(int row, size_t column) const {
    return m_view->indexWidget(index(row, int(column) + 1));
}

QWidget* MultipleVRTableViewEx::MakeEditor(int row, const VRColumn& column) {
    if (column.custom) {
        auto* edit = new QLineEdit(m_view);
        // The header decides the column's width.
        edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        return edit;
    }
    auto* box = new QComboBox(m_view);
    if (column.scale) {
        FillScales(*box, *column.quantity, m_revision, VrType::Type1);
    } else {
        box->addItems({Translated(QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "Type 1")),
                       Translated(m_revision == Revision::Three20 ? QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "AM5 Misc. Rail")
                                                                  : QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "Type 2"))});
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, row](int type) { OnTypeChanged(row, VrType(type)); });
    }
    return box;
}

void MultipleVRTableViewEx::OnTypeChanged(int row, VrType type) {
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i]->quantity == SystemPower)
            Editor(row, i)->setEnabled(type == VrType::Type1);
        else if (m_columns[i]->scale == &Entry::outputCurrentScale)
            FillScales(*static_cast<QComboBox*>(Editor(row, i)), OutputCurrent, m_revision, type);
    }
}

void MultipleVRTableViewEx::Load(const VRTable& table) {
    for (int row = 0; row < kRows; ++row) {
        const Entry& entry = table.entries[size_t(row)];
        // The type comes first, because it decides which scales are offered.
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const VRColumn& column = *m_columns[i];
            if (column.custom) {
                static_cast<QLineEdit*>(Editor(row, i))
                    ->setText(QString::number(entry.*column.custom, 'f', kCustomDecimals));
            } else {
                auto* box = static_cast<QComboBox*>(Editor(row, i));
                const int item = column.scale ? box->findData(entry.*column.scale) : int(entry.type);
                box->setCurrentIndex(item >= 0 ? item : kFirstFixedItem);
            }
        }
    }
}

VRTable MultipleVRTableViewEx::Store() const {
    VRTable table;
    for (int row = 0; row < kRows; ++row) {
        Entry& entry = table.entries[size_t(row)];
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const VRColumn& column = *m_columns[i];
            if (column.custom) {
                const std::string typed = static_cast<QLineEdit*>(Editor(row, i))->text().toStdString();
                std::string_view text = typed;
                entry.*column.custom = TakeNumber(text);
            } else if (const auto* box = static_cast<QComboBox*>(Editor(row, i)); column.scale) {
                entry.*column.scale = box->currentData().toInt();
            } else {
                entry.type = VrType(box->currentIndex());
            }
        }
    }
    return table;
}

int MultipleVRTableViewEx::rowCount(const QModelIndex&) const {
    return kRows;
}

int MultipleVRTableViewEx::columnCount(const QModelIndex&) const {
    return int(m_columns.size()) + 1;
}

QVariant MultipleVRTableViewEx::data(const QModelIndex& index, int role) const {
    return index.column() == 0 && role == Qt::DisplayRole ? QString::number(index.row() + 1) : QVariant();
}

QVariant MultipleVRTableViewEx::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::FontRole)
        return QFont("Arial", kHeaderPoints);
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < columnCount())
        return Translated(section == 0 ? QT_TRANSLATE_NOOP("cOvSVI3DlgQt", "Address")
                                       : m_columns[size_t(section) - 1]->title);
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace svi3

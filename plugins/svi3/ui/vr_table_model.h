#pragma once

#include <vector>

#include <QAbstractTableModel>

#include "plugins/svi3/svi3_settings.h"
#include "plugins/svi3/vrtable/vr_table.h"

class QTableView;

namespace svi3 {

struct VRColumn;

/// The VR table in a view: a row for each regulator and the columns of one revision. The model supplies the addresses
/// and the headers; every other cell is an editor that it puts into the view.
class MultipleVRTableViewEx : public QAbstractTableModel {
    Q_OBJECT

public:
    /// Becomes the model and a child of `view`, and shows factory values.
    MultipleVRTableViewEx(QTableView* view, Revision revision);

    /// Builds the editors anew and shows factory values in them.
    void SetRevision(Revision revision);
    void Load(const VRTable& table);
    /// Fields that have no column in this revision get their factory values.
    VRTable Store() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QWidget* Editor(int row, size_t column) const;
    QWidget* MakeEditor(int row, const VRColumn& column);
    void OnTypeChanged(int row, VrType type);

    QTableView* m_view;
    Revision m_revision;
    std::vector<const VRColumn*> m_columns;  ///< after the address
};

}  // namespace svi3

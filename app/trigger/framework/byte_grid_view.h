#pragma once

#include <QColor>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/trigger/framework/bound_form.h"

/// One box of a frame: a field's bits within one byte, typed as a pattern, under a coloured label.
struct ByteGridBox {
    int byte;      ///< the line of the grid
    QString name;  ///< the box's object name
    /// Null: the label of the box before reaches over this one too.
    std::function<QString()> label;
    QColor colour;
    int bits;
    /// The bits of the box, from bit 0. Without them the box is shown don't care and disabled.
    std::function<ValueMask()> get;
    std::function<void(ValueMask)> set;
    std::function<bool()> enabled;
    /// Builds a control in place of the pattern box, such as a list to choose the field's value from.
    std::function<void(BoundForm&)> control;
    /// How the box shows its bits: 2, 10 (don't care counting as 0) or 16. A box of one bit shows "0", "1" or "X".
    int radix = 16;
    /// A menu of values under the box.
    std::function<QStringList()> values;
    /// When the user moves to the box.
    std::function<void()> focused;
};

/// A frame laid out byte by byte: for each byte a line of labels and below it a line of boxes, each as wide as its
/// bits. The boxes follow a
/// table that a bus makes from the structs; when its key changes, they are built anew and the views of the old ones
/// are dropped.
class ByteGridView : public QWidget {
public:
    using Key = std::function<std::vector<int>()>;
    using Boxes = std::function<std::vector<ByteGridBox>()>;

    ByteGridView(FormBinder& binder, Key key, Boxes boxes);

private:
    void Rebuild();

    FormBinder& m_binder;
    const Key m_key;
    const Boxes m_boxes;
    std::vector<int> m_builtFor;
    QVBoxLayout* m_layout;
    QWidget* m_content = nullptr;
};

/// The view at the top of a scroll area that scrolls it up and down, never sideways.
QScrollArea* ScrolledByteGrid(FormBinder& binder, ByteGridView::Key key, ByteGridView::Boxes boxes, int minimumHeight);

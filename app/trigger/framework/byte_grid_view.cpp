#include "app/trigger/framework/byte_grid_view.h"

#include <QLabel>
#include <QLineEdit>

#include "common/pattern/bit_pattern_text.h"

namespace {

/// A label, the control and a suffix, as a form lays a control out.
constexpr int kCellsPerBox = 3;

QString Shown(ValueMask stored, int bits, int radix) {
    BitPattern pattern(bits);
    pattern.SetValueMask64(stored.value, stored.mask);
    if (bits == 1) {
        return QString(QChar::fromLatin1(pattern.Bits().front()));
    }
    return BitsToText(pattern, radix);
}

/// The characters that the box needs for its widest text.
int ShownDigits(const ByteGridBox& box) {
    switch (box.bits == 1 ? 1 : box.radix) {
    case 1: return 1;
    case 2: return box.bits + 1;
    case 10: return 3;
    default: return (box.bits + 3) / 4 + 1;
    }
}

}  // namespace

ByteGridView::ByteGridView(FormBinder& binder, Key key, Boxes boxes)
    : m_binder(binder), m_key(std::move(key)), m_boxes(std::move(boxes)), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins({});
    m_layout->setSpacing(1);
    m_binder.Bind(this, [this] {
        if (m_content == nullptr || m_key() != m_builtFor) {
            Rebuild();
        }
    });
}

void ByteGridView::Rebuild() {
    // Later, as the control that asked for the change may be one of the old ones.
    if (m_content != nullptr) {
        m_binder.Drop(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_builtFor = m_key();
    m_content = new QWidget;
    m_layout->addWidget(m_content);
    BoundForm form(m_binder, m_content);
    static_cast<QGridLayout*>(m_content->layout())->setVerticalSpacing(2);

    const std::vector<ByteGridBox> boxes = m_boxes();
    for (size_t first = 0; first < boxes.size();) {
        size_t end = first;
        while (end < boxes.size() && boxes[end].byte == boxes[first].byte) {
            ++end;
        }
        BoundForm line = form.Panel("", static_cast<int>(end - first));
        auto* grid = static_cast<QGridLayout*>(line.Control()->layout());
        grid->setHorizontalSpacing(1);
        grid->setVerticalSpacing(1);
        QLabel* spanning = nullptr;
        int spanFrom = 0;
        for (size_t i = first; i < end; ++i) {
            const int column = static_cast<int>(i - first);
            // Each box takes the three cells of a control; the middle one stretches by the box's bits.
            grid->setColumnStretch(kCellsPerBox * column + 1, boxes[i].bits);
            const ByteGridBox& box = boxes[i];
            auto* label = static_cast<QLabel*>(line.Label(
                                                       "", box.label ? box.label : [] { return QString(); })
                                                   .Control());
            if (!box.label && spanning != nullptr) {
                label->hide();
                grid->removeWidget(spanning);
                grid->addWidget(spanning, 0, kCellsPerBox * spanFrom, 1, kCellsPerBox * (column - spanFrom + 1));
                continue;
            }
            spanning = label;
            spanFrom = column;
            label->setAlignment(Qt::AlignCenter);
            label->setFrameShape(QFrame::Box);
            label->setStyleSheet(QStringLiteral("background-color: %1;").arg(box.colour.name()));
            // A frame taller than its scroll area scrolls instead of squeezing its lines.
            label->setMinimumHeight(label->sizeHint().height());
        }
        for (size_t i = first; i < end; ++i) {
            const ByteGridBox& box = boxes[i];
            if (box.control) {
                box.control(line);
                continue;
            }
            auto* edit = new QLineEdit;
            edit->setAlignment(Qt::AlignCenter);
            edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(ShownDigits(box) + 1, 'X')));
            edit->setMinimumHeight(edit->sizeHint().height());
            const int bits = box.bits;
            const int radix = box.radix;
            const auto get = box.get;
            m_binder.Bind(edit, [edit, bits, radix, get, checker = &m_binder.Checker()] {
                // Text that means what is stored stays as typed, so that a box that is no pattern stays red.
                const ValueMask stored = get ? get() : ValueMask{};
                if (edit->text().isEmpty() || TypedPattern{edit->text()}.Bits(bits) != stored) {
                    edit->setText(Shown(stored, bits, radix));
                }
                checker->RemoveEdit(edit);
                checker->AddEdit(edit, bits);
            });
            if (box.set) {
                QObject::connect(edit, &QLineEdit::textChanged, &m_binder,
                                 [binder = &m_binder, edit, bits, set = box.set](const QString& typed) {
                                     // Text that is no pattern of the box compares nothing.
                                     set(TypedPattern{typed}.Bits(bits));
                                     binder->Refresh(edit);
                                 });
                if (box.values) {
                    AddValueMenu(edit, box.values, [bits] { return bits; });
                }
            }
            if (box.focused) {
                OnUserFocus(edit, box.focused);
            }
            FormRow row = line.Add(qPrintable(box.name), {}, edit);
            const bool kept = static_cast<bool>(box.set);
            row.EnabledIf([kept, enabled = box.enabled] { return kept && (!enabled || enabled()); });
        }
        first = end;
    }
    form.AddStretch();
    // A widget added to a shown one would wait for the event loop.
    m_content->show();
}

QScrollArea* ScrolledByteGrid(FormBinder& binder, ByteGridView::Key key, ByteGridView::Boxes boxes, int minimumHeight) {
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setMinimumHeight(minimumHeight);
    auto* contents = new QWidget;
    auto* column = new QVBoxLayout(contents);
    column->setContentsMargins({});
    column->addWidget(new ByteGridView(binder, std::move(key), std::move(boxes)));
    column->addStretch();
    area->setWidget(contents);
    return area;
}

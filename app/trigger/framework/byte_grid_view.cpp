#include "app/trigger/framework/byte_grid_view.h"

#include <QLabel>
#include <QLineEdit>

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

    const std::vector<ByteGridBox> boxes = m_boxes();
    for (size_t first = 0; first < boxes.size();) {
        size_t end = first;
        while (end < boxes.size() && boxes[end].byte == boxes[first].byte) {
            ++end;
        }
        BoundForm line = form.Panel("", static_cast<int>(end - first));
        for (size_t i = first; i < end; ++i) {
            auto* label = static_cast<QLabel*>(line.Label("", boxes[i].label).Control());
            label->setAlignment(Qt::AlignCenter);
            label->setFrameShape(QFrame::Box);
            label->setStyleSheet(QStringLiteral("background-color: %1;").arg(boxes[i].colour.name()));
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
            edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance("XXXXh"));
            edit->setMinimumHeight(edit->sizeHint().height());
            const int bits = box.bits;
            const auto get = box.get;
            m_binder.Bind(edit, [edit, bits, get, checker = &m_binder.Checker()] {
                // Text that means what is stored stays as typed, so that a box that is no pattern stays red.
                const ValueMask stored = get ? get() : ValueMask{};
                if (edit->text().isEmpty() || TypedPattern{edit->text()}.Bits(bits) != stored) {
                    edit->setText(TypedPattern::From(stored, bits).Shown(bits));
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

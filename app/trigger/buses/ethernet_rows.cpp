#include "app/trigger/buses/ethernet_rows.h"

#include <QCoreApplication>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EthernetRows)
};

void AddBytes(BoundForm& form, const char* prefix, std::span<TypedPattern> bytes, const QString& separator = {}) {
    for (size_t byte = 0; byte < bytes.size(); ++byte) {
        if (byte > 0 && !separator.isEmpty()) {
            form.Label("", [separator] { return separator; });
        }
        QWidget* edit = form.Pattern(qPrintable(QStringLiteral("%1%2").arg(prefix).arg(byte + 1)), {}, bytes[byte],
                                     [] { return 8; })
                            .Control();
        edit->setMaximumWidth(edit->minimumWidth());
    }
}

}  // namespace

void AddSection(BoundForm& form, const char* name, const QString& text, const char* colour) {
    QWidget* label = form.Label(name, [text] { return text; }).Control();
    label->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour));
    label->setMinimumHeight(22);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 8);
}

void AddAddressRows(BoundForm& form, EthernetFrame& frame, const QString& separator) {
    const int columns = separator.isEmpty() ? EthernetFrame::kAddressBytes : 2 * EthernetFrame::kAddressBytes - 1;
    // Each heading on a line of its own: beside six byte fields it has no room for its text.
    AddSection(form, "label_DA", Texts::tr("Destination Address"), "rgb(204, 153, 255)");
    BoundForm destination = form.Panel("", columns);
    AddBytes(destination, "in_DA", frame.destination, separator);
    AddSection(form, "label_SA", Texts::tr("Source Address"), "rgb(255, 204, 153)");
    BoundForm source = form.Panel("", columns);
    AddBytes(source, "in_SA", frame.source, separator);
    BoundForm type = form.Panel("", EthernetFrame::kAddressBytes + 1);
    AddSection(type, "label_ET", Texts::tr("Ethertype/Length"), "rgb(170, 255, 255)");
    AddBytes(type, "in_ET", frame.type);
}

void AddOffsetRow(BoundForm& form, EthernetFrame& frame) {
    BoundForm offset = form.Group("cbOffset", Texts::tr("Offset"), 1, &frame.offsetInForce);
    offset.Spin("spOfs", {}, frame.offset, [] { return EthernetFrame::kLastOffset; }).EnabledIf([&frame] {
        return frame.offsetInForce;
    });
    // No taller than its title and spin box need.
    offset.Control()->setMaximumHeight(offset.Control()->sizeHint().height());
}

void AddDataRows(BoundForm& form, EthernetFrame& frame, std::array<TypedPattern, EthernetFrame::kDataBytes>& data) {
    BoundForm bytes = form.Panel("", 4);
    for (int byte = 0; byte < EthernetFrame::kDataBytes; ++byte) {
        bytes.Label(qPrintable(QStringLiteral("label_D%1").arg(byte + 1)), [&frame, byte] {
            return Texts::tr("Byte %1").arg((frame.offsetInForce ? frame.offset : 0) + byte + 1);
        });
        bytes.Pattern(qPrintable(QStringLiteral("Input_D%1").arg(byte + 1)), {}, data[byte], [] { return 8; });
    }
}

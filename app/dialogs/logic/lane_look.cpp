#include "app/dialogs/logic/lane_look.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "app/context/menu_tools.h"
#include "app/dialogs/color_button.h"
#include "app/dialogs/form_parts.h"
#include "common/color/color_table.h"

namespace {

struct FormatNames {
    LaBusFormat format;
    const char* inTable;
    const char* inMenu;
};

/// In the order of the menu.
constexpr FormatNames kFormats[] = {
    {LaBusFormat::Hex, "HEX", QT_TRANSLATE_NOOP("LaneLookRows", "Hex")},
    {LaBusFormat::Dec, "DEC", QT_TRANSLATE_NOOP("LaneLookRows", "Dec")},
    {LaBusFormat::Oct, "OCT", QT_TRANSLATE_NOOP("LaneLookRows", "Oct")},
    {LaBusFormat::Bin, "BIN", QT_TRANSLATE_NOOP("LaneLookRows", "Bin")},
    {LaBusFormat::Ascii, "ASCII", QT_TRANSLATE_NOOP("LaneLookRows", "ASCII")},
    {LaBusFormat::Analog, "Analog", QT_TRANSLATE_NOOP("LaneLookRows", "Analog")},
    {LaBusFormat::AnalogSigned, "Analog 2's", QT_TRANSLATE_NOOP("LaneLookRows", "Analog(2' Comp.)")},
    {LaBusFormat::ValueSigned, "Value 2's", QT_TRANSLATE_NOOP("LaneLookRows", "Value(2' Comp.)")},
};

/// The swatch that stands for the default colour.
constexpr int kDefaultSwatch = 7;

const FormatNames& NamesOf(LaBusFormat format) {
    const auto row = std::ranges::find(kFormats, format, &FormatNames::format);
    return row == std::end(kFormats) ? kFormats[0] : *row;
}

}  // namespace

QString DisplayFormatName(LaBusFormat format) {
    return NamesOf(format).inTable;
}

LaneLookRows::LaneLookRows(const LaneLook& look, QFormLayout* form) : QObject(form), m_look(look) {
    auto* name = Named<QLineEdit>("edName", look.name);
    name->setAlignment(Qt::AlignCenter);
    // The records hold 31 Latin-1 characters.
    name->setValidator(new QRegularExpressionValidator(QRegularExpression(R"([\x{20}-\x{ff}]{0,31})"), name));
    connect(name, &QLineEdit::textChanged, this,
            [this, oldName = look.name](const QString& text) { m_look.name = text.isEmpty() ? oldName : text; });

    auto* color = Named<ColorButton>("bnColor", ChannelColors());
    color->ShowColor(ChannelColor(look.colorIndex < 0 ? kDefaultSwatch : look.colorIndex));
    connect(color, &ColorButton::colorChosen, this, [this](int index) { m_look.colorIndex = qint8(index); });

    QPushButton* format = MakeMenuButton("bnDisplayType");
    for (const FormatNames& names : kFormats) {
        AddEntry(format->menu(), tr(names.inMenu), qint64(names.format));
    }
    ShowChoice(format, qint64(NamesOf(look.format).format));
    OnEntryChosen(format->menu(), this, [this, format](qint64 code) {
        m_look.format = LaBusFormat(code);
        ShowChoice(format, code);
    });

    form->addRow(tr("Name"), name);
    form->addRow(tr("Color"), color);
    form->addRow(tr("Display Value Type"), format);
}

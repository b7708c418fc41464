#include "app/dialogs/channel/vertical_controls.h"

#include <cmath>

#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "app/context/form_builder.h"
#include "app/context/wheel_steps.h"
#include "app/dialogs/form_parts.h"
#include "app/dialogs/setting_popup.h"
#include "common/widgets/ov_input_dialog.h"
#include "common/widgets/scale_menus.h"

namespace {

constexpr double kMaxTypedOffsetDivisions = 150;

QToolButton* MakePictureButton(const QString& name, QSize pictureSize) {
    auto* button = Named<QToolButton>(name);
    button->setIconSize(pictureSize);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet("padding: 2px;");
    return button;
}

}  // namespace

VerticalControls::VerticalControls(SettingPopup* popup) : QWidget(popup), m_popup(popup) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(MakeRule("lineOsqDisplay"));
    layout->addLayout(BuildScaleGrid());
    layout->addWidget(BuildCellRow());
}

QLayout* VerticalControls::BuildScaleGrid() {
    m_voltDiv = WithWheelIcon(MakeMenuButton("bnVoltDiv"));
    connect(m_voltDiv->menu(), &QMenu::triggered, this,
            [this](QAction* entry) { emit scaleChosen(entry->data().toInt()); });
    OnWheelStep(m_voltDiv, this, [this](int direction) { emit scaleStepped(direction); });

    m_voltOffset = WithWheelIcon(MakeMenuButton("bnVoltOfs"));
    m_voltOffset->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(m_voltOffset->menu(), &QMenu::triggered, this, &VerticalControls::on_VoltOfsMenuTriggered);
    OnWheelStep(m_voltOffset, this, [this](int direction) { emit offsetStepped(direction); });

    auto* steppers = new QHBoxLayout;
    const auto addStepper = [&](const char* name, const char* picture, int direction) {
        QToolButton* button = MakePictureButton(name, {24, 24});
        button->setIcon(PanelIcon(picture));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QToolButton::clicked, this, [=, this] { emit scaleStepped(direction); });
        steppers->addWidget(button);
    };
    addStepper("bnVDivS", "SineS", -1);
    addStepper("bnVDivL", "SineL", +1);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("VOLT DIV")), 0, 0, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("POSITION")), 0, 1, Qt::AlignHCenter);
    grid->addWidget(m_voltDiv, 1, 0);
    grid->addLayout(steppers, 2, 0);
    grid->addWidget(m_voltOffset, 1, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return grid;
}

QWidget* VerticalControls::BuildCellRow() {
    m_cellRow = new QWidget;
    m_cellGrid = new QGridLayout;
    m_cellGrid->setSpacing(2);
    auto* layout = new QGridLayout(m_cellRow);
    layout->setContentsMargins({});
    layout->addWidget(MakeRule("lineDisplayPos"), 0, 0, 1, 2);
    layout->addWidget(Named<QLabel>("lbDisplayPos", tr("Display Position")), 1, 0);
    layout->addLayout(m_cellGrid, 1, 1);
    layout->setColumnStretch(0, 1);

    for (int cell = 0; cell < kMaxDisplayRows; ++cell) {
        m_cells[cell] = MakePictureButton(QStringLiteral("bnDisplayPos%1").arg(cell + 1), {32, 32});
        m_cells[cell]->setMinimumSize(40, 40);
        m_cells[cell]->setCheckable(true);
        connect(m_cells[cell], &QToolButton::clicked, this, [=, this] { emit cellChosen(1 << cell); });
    }
    return m_cellRow;
}

void VerticalControls::Show(const VerticalState& state) {
    const auto text = [&](double value) { return VerticalValueText(value, state.amperes); };
    FillScaleMenu(m_voltDiv->menu(), state.steps,
                  [&](double step) { return text(std::round(step * state.probeRatio)); });
    FillPositionMenu(m_voltOffset->menu(), state.voltDiv, text);
    m_voltDiv->setText(text(double(state.voltDiv)));
    m_voltOffset->setText(PositionButtonText(state.offset, state.voltDiv, text));
    m_offset = state.offset;
    m_voltDivMillionths = state.voltDiv;
    m_amperes = state.amperes;
    ShowCells(state.layout, state.cellMask);
}

void VerticalControls::ShowCells(DisplayLayout layout, quint32 cellMask) {
    const DisplayGrid grid = GridOf(layout);
    const int perLine = layout == DisplayLayout::Grid2x2 ? grid.columns : kMaxDisplayRows;
    for (int cell = 0; cell < kMaxDisplayRows; ++cell) {
        QToolButton* button = m_cells[cell];
        m_cellGrid->removeWidget(button);
        m_cellGrid->addWidget(button, cell / perLine, cell % perLine);
        button->setVisible(cell < grid.Cells());
        button->setChecked((cellMask >> cell) & 1);
        if (cell < grid.Cells()) {
            const QString picture = ":/ChButton/res/ChBtn/WavePos_%1x%2_%3.png";
            button->setIcon(QIcon(picture.arg(grid.columns).arg(grid.rows).arg(cell + 1)));
        }
    }
    m_cellRow->setVisible(grid.Cells() > 1);
}

void VerticalControls::on_VoltOfsMenuTriggered(QAction* entry) {
    if (entry->data().isValid()) {
        emit offsetChosen(entry->data().toInt());
        return;
    }
    bool ok = false;
    const double divisions = m_popup->StayOpenFor([&] {
        return OvInputDialog::GetDivisions(m_popup, tr("Voltage Offset") + ' ' + tr("Settings"),
                                           tr("Input voltage offset value, in divisions (%1 to %2):")
                                               .arg(-kMaxTypedOffsetDivisions)
                                               .arg(kMaxTypedOffsetDivisions),
                                           {}, m_offset, -kMaxTypedOffsetDivisions, kMaxTypedOffsetDivisions, 1, &ok,
                                           double(m_voltDivMillionths), m_amperes);
    });
    if (ok) {
        emit offsetChosen(divisions);
    }
}

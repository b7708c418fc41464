#include "app/validation/wizard/ev_wizard_form.h"

#include <QDialog>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTimer>

#include "app/validation/buses/bus_descriptor.h"
#include "app/validation/pages/form_rows.h"
#include "common/widgets/dialog_look.h"

namespace {

constexpr QSize kDialogSize(1200, 682);
constexpr int kListWidth = 120;
constexpr int kListRowHeight = 30;
constexpr int kLargePointSize = 12;
constexpr int kSpacing = 10;
constexpr int kProtocolRole = Qt::UserRole + 1;

QPushButton* MakeButton(const char* objectName, const QString& text) {
    auto* button = Named<QPushButton>(objectName, text);
    button->setAutoDefault(false);
    return button;
}

void UseLargeFont(QWidget* widget) {
    QFont font;
    font.setPointSize(kLargePointSize);
    widget->setFont(font);
}

QString StepCaption(const char* picture, const QString& name) {
    return QStringLiteral(R"(<html><head/><body><p><img src=":/Pic/res/%1.png"/>%2</p></body></html>)")
        .arg(picture, name);
}

/// Makes the dialog taller by what the shown page lacks, as far as the screen allows: a script with taller lines, as
/// Chinese has, needs more than the dialog was given, and a row that lies below the fold is easily missed.
void GrowToShow(QScrollArea& area) {
    QWidget& dialog = *area.window();
    const int missing = area.widget()->minimumSizeHint().height() - area.viewport()->height();
    if (missing <= 0 || !dialog.isVisible() || !dialog.screen()) {
        return;
    }
    const QRect screen = dialog.screen()->availableGeometry();
    const int frame = dialog.frameGeometry().height() - dialog.height();
    const int height = std::min(dialog.height() + missing, screen.height() - frame);
    if (height <= dialog.height()) {
        return;
    }
    dialog.resize(dialog.width(), height);
    if (dialog.frameGeometry().bottom() > screen.bottom()) {
        dialog.move(dialog.x(), std::max(screen.top(), screen.bottom() + 1 - dialog.frameGeometry().height()));
    }
}

}  // namespace

EvWizardForm::EvWizardForm(QDialog* dialog)
    : EVList(Named<QListView>("EVList")),
      btnImport(MakeButton("btnImport", tr("Import"))),
      btnExport(MakeButton("btnExport", tr("Export"))),
      btnDefault(MakeButton("btnDefault", tr("Default"))),
      btnAdv(MakeButton("btnAdv", tr("Advance"))),
      btnPrev(MakeButton("btnPrev", tr("Previous"))),
      btnNext(MakeButton("btnNext", tr("Next"))) {
    dialog->setObjectName("EVSettings_UI");
    PrepareDialog(dialog, tr("Electrical Validation"));
    dialog->setWindowIcon(QIcon(":/Pic/res/EV.png"));
    dialog->resize(kDialogSize);
    FillProtocolList();

    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(kSpacing);
    fileRow->addStretch();
    fileRow->addWidget(btnImport);
    fileRow->addWidget(btnExport);

    QHBoxLayout* buttonRow = MakeRow({btnDefault, btnAdv});
    buttonRow->addWidget(btnPrev);
    buttonRow->addWidget(btnNext);

    auto* body = new QHBoxLayout;
    body->setSpacing(kSpacing);
    body->addWidget(EVList);
    body->addWidget(MakeGroup("gbSettings", tr("Settings"), {MakeStepArea(), buttonRow}), 1);

    auto* column = new QVBoxLayout(dialog);
    column->setSpacing(0);
    column->addLayout(fileRow);
    column->addLayout(body, 1);

    btnNext->setDefault(true);
    const QList<QWidget*> tabOrder = {btnNext, btnDefault, btnExport, btnImport, btnPrev};
    for (int index = 1; index < tabOrder.size(); ++index) {
        QWidget::setTabOrder(tabOrder[index - 1], tabOrder[index]);
    }
    btnNext->setFocus();
}

EvProtocolId EvWizardForm::ProtocolAt(const QModelIndex& index) {
    return static_cast<EvProtocolId>(index.data(kProtocolRole).toUInt());
}

void EvWizardForm::SelectProtocol(EvProtocolId id) {
    const QAbstractItemModel* list = EVList->model();
    EVList->setCurrentIndex(
        list->match(list->index(0, 0), kProtocolRole, static_cast<uint>(id), 1, Qt::MatchExactly).value(0));
}

void EvWizardForm::PlacePage(EvPage step, QWidget* page) {
    std::ranges::find(m_steps, step, &StepWidgets::step)->container->layout()->addWidget(page);
}

void EvWizardForm::ShowStep(EvPage step) {
    bool passed = false;
    for (const StepWidgets& widgets : std::as_const(m_steps)) {
        const bool current = widgets.step == step;
        const char* picture = current ? "BtnCurrent" : passed ? "BtnUnfinished" : "BtnFinished";
        widgets.caption->setText(StepCaption(picture, widgets.name));
        widgets.caption->setVisible(widgets.container->layout()->count() > 0);
        widgets.area->hide();
        passed = passed || current;
    }
    // Only now, or the dialog would grow to hold two pages.
    QScrollArea* area = std::ranges::find(m_steps, step, &StepWidgets::step)->area;
    area->show();
    // Once the page has been laid out in it.
    QTimer::singleShot(0, area, [area] { GrowToShow(*area); });
}

void EvWizardForm::FillProtocolList() {
    auto* protocols = new QStandardItemModel(EVList);
    for (const BusDescriptor& bus : BusDescriptors()) {
        auto* item = new QStandardItem(FindEvProtocol(bus.id)->name);
        item->setData(static_cast<uint>(bus.id), kProtocolRole);
        item->setSizeHint({0, kListRowHeight});
        protocols->appendRow(item);
    }
    EVList->setModel(protocols);
    EVList->setMaximumWidth(kListWidth);
    EVList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    EVList->setFocusPolicy(Qt::NoFocus);
    EVList->setStyleSheet("QListView::item:selected { color: rgb(255,255,255); background-color: rgb(50,130,246); }");
    UseLargeFont(EVList);
}

QLayout* EvWizardForm::MakeStepArea() {
    const auto step = [](EvPage page, const QString& name, const char* caption, const char* container) {
        return StepWidgets{page, name, Named<QLabel>(caption), Named<QWidget>(container), new QScrollArea};
    };
    m_steps = {step(EvPage::General, tr("General"), "lbGeneral", "wdGeneralSettings"),
               step(EvPage::Decode, tr("Decode"), "lbDecode", "wdDecodeSettings"),
               step(EvPage::Trigger, tr("Trigger"), "lbTrigger", "wdTriggerSettings"),
               step(EvPage::Validation, tr("Validation"), "lbValid", "wdValidationSettings")};

    auto* captions = new QVBoxLayout;
    captions->setContentsMargins(0, kSpacing, kSpacing, 0);
    captions->setSpacing(kSpacing);
    auto* area = new QHBoxLayout;
    area->addLayout(captions);
    for (const StepWidgets& widgets : std::as_const(m_steps)) {
        UseLargeFont(widgets.caption);
        captions->addWidget(widgets.caption);
        (new QVBoxLayout(widgets.container))->setContentsMargins({});
        widgets.container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        widgets.area->setWidgetResizable(true);
        widgets.area->setFrameShape(QFrame::NoFrame);
        widgets.area->setWidget(widgets.container);
        area->addWidget(widgets.area, 1);
    }
    captions->addStretch();
    return area;
}

#include "app/dialogs/logic/additional_ch_setting.h"

#include <QTabWidget>

#include "app/context/form_builder.h"
#include "app/dialogs/form_parts.h"
#include "app/dialogs/logic/decode_page.h"
#include "app/dialogs/logic/digital_page.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/ov_message_box.h"
#include "common/widgets/refusing_spin_box.h"

AdditionalChSetting::AdditionalChSetting(const CtrlPanelParam& param, OsqAnalysis* analysis, Page page,
                                         bool digitalDecodeAllowed, bool analogDecodeAllowed, QWidget* parent)
    : QDialog(parent), m_param(param) {
    PrepareDialog(this, tr("Additional Channel Settings"));
    setWindowIcon(PanelIcon("Decode"));
    resize(640, 600);

    auto* tabs = Named<QTabWidget>("tabPage");
    tabs->addTab(new DigitalPage(m_param), tr("Digital"));
    tabs->addTab(new DecodePage(m_param, analysis, digitalDecodeAllowed, analogDecodeAllowed), tr("Decode"));
    tabs->setCurrentIndex(int(page));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(MakeOkCancelRow(this));
    // A threshold typed beyond the range is red and says why; OK would take the threshold before.
    HoldWhileRefused(this, {findChild<QPushButton*>("bnOK")});
}

void AdditionalChSetting::accept() {
    const bool needed = !std::ranges::all_of(std::as_const(m_param.decodeList), &_BUS_DECODE_CFG::analogSource);
    if (needed && !m_param.laOn && AreLogicInputsAvailable(m_param)) {
        const QString question = tr("The digital channels must be enabled in order to do Digital Protocol Decode") +
                                 "! " + tr("Do you wish to enable the digital channels and switch to LYR mode") + '?';
        if (OvMessageBox(tr("Decode"), question, OvMessageBox::Question, tr("Yes"), tr("No"), this).exec() ==
            Accepted) {
            m_param.SetLaChannelsOn(true);
        }
    }
    QDialog::accept();
}

#include "app/dialogs/instrument_dialogs.h"

#include "app/controls/window_chrome.h"
#include "app/dialogs/instrument/dvm_dlg.h"
#include "app/dialogs/instrument/ov_about.h"

namespace {

void BringToFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

InstrumentDialogs::InstrumentDialogs(ScopeContext& context, QAbstractButton* voltmeterButton, WindowChrome& chrome) {
    connect(voltmeterButton, &QAbstractButton::clicked, this, [this, &context] {
        if (!m_voltmeter) {
            m_voltmeter = new DvmDlg(&context.Hardware(), &m_statistics, context.Window());
        }
        BringToFront(m_voltmeter);
    });
    connect(&chrome, &WindowChrome::aboutRequested, this, [this, &context] {
        if (!m_about) {
            m_about = new OvAbout(OvAbout::DescribeUnits(context.Hardware()), context.Window());
        }
        BringToFront(m_about);
    });
    connect(&context, &ScopeContext::sig_Closing, this, [this] { delete m_voltmeter; });
}

InstrumentDialogs::~InstrumentDialogs() {
    delete m_voltmeter;
}

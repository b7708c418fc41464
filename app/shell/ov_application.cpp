#include "app/shell/ov_application.h"

#include <QThread>

#include "app/remote/server/ov_visa.h"
#include "app/shell/shortcuts.h"
#include "common/settings/folders.h"
#include "common/widgets/ov_message_box.h"

namespace {

constexpr int kGreetingTimeoutMs = 1000;

void ShowFolderWarning(const QString& title, const QString& text) {
    // Every settings lookup can end here, those made while the box is open too.
    static bool showing = false;
    if (!qApp || QThread::currentThread() != qApp->thread() || std::exchange(showing, true))
        return;
    ShowMessage(title, text, OvMessageBox::Warning);
    showing = false;
}

}  // namespace

OvApplication::OvApplication(int& argc, char** argv)
    : SingleApplication(argc, argv, true, OptMachineWide | OptNoPathInKey, kGreetingTimeoutMs),
      m_visa(std::make_unique<OvVISA>(kInstanceKey)),
      m_marker(kInstanceKey) {
    // A marker that a killed process left behind goes away when its last user detaches.
    if (m_marker.attach(QSharedMemory::ReadOnly))
        m_marker.detach();
    m_marker.create(1, QSharedMemory::ReadOnly);

    SetFolderWarningHandler(&ShowFolderWarning);
    LoadShortcuts();
}

OvApplication::~OvApplication() = default;

#pragma once

#include <QDialog>
#include <QPointer>

#include "app/dialogs/instrument/dvm_statistics.h"

class QAbstractButton;
class ScopeContext;
class WindowChrome;

/// Opens the voltmeter and the About box, or brings them to the front: there is at most one of each.
class InstrumentDialogs : public QObject {
public:
    InstrumentDialogs(ScopeContext& context, QAbstractButton* voltmeterButton, WindowChrome& chrome);
    ~InstrumentDialogs() override;

private:
    DvmStatistics m_statistics;
    QPointer<QDialog> m_voltmeter;
    QPointer<QDialog> m_about;
};

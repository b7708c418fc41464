#pragma once

#include <memory>

#include <QSharedMemory>

#include "app/shell/import_schema_registry.h"
#include "app/shell/single_application.h"

class OvVISA;

/// The program's application object. A second process runs on as a secondary instance.
/// Building it also puts the user's shortcuts in force.
class OvApplication : public SingleApplication {
    Q_OBJECT

public:
    /// Under this name other programs find the marker and the remote-control server.
    static constexpr char kInstanceKey[] = "Orvek_RV7K";

    OvApplication(int& argc, char** argv);
    ~OvApplication() override;

    /// The remote-control server. It has no host until one is started.
    OvVISA* GetVISA() { return m_visa.get(); }
    ImportSchemaRegistry* GetImportSchemaRegistry() { return &m_importSchemas; }

private:
    std::unique_ptr<OvVISA> m_visa;
    ImportSchemaRegistry m_importSchemas;
    /// Never read or written: that it exists tells other programs that this one runs.
    QSharedMemory m_marker;
};

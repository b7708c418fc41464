#pragma once

#include <span>

#include <QSharedMemory>

#include "app/shell/single_application.h"

/// The kinds of JSON document that remote commands can import.
struct ImportSchemaRegistry {
    struct Entry {
        int id;
        const char* name;
    };

    std::span<const Entry> entries;  ///< Of a table that lives as long as the program.
};

/// The program's application object. A second process runs on as a secondary instance.
/// Building it also puts the user's shortcuts in force.
class OvApplication : public SingleApplication {
    Q_OBJECT

public:
    /// Under this name other programs find the marker and the remote-control server.
    static constexpr char kInstanceKey[] = "Orvek_RV7K";

    OvApplication(int& argc, char** argv);

    ImportSchemaRegistry* GetImportSchemaRegistry() { return &m_importSchemas; }

private:
    ImportSchemaRegistry m_importSchemas;
    /// Never read or written: that it exists tells other programs that this one runs.
    QSharedMemory m_marker;
};

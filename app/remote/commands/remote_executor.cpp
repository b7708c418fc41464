#include "app/remote/commands/remote_executor.h"

#include "app/context/scope_context.h"
#include "app/remote/commands/command_families.h"
#include "app/remote/server/ov_visa.h"
#include "app/shell/import_schema_registry.h"
#include "common/validation/models/ev_models.h"
#include "common/validation/models/json_ev_settings.h"

RemoteExecutor::RemoteExecutor(ScopeContext& context) : m_host{context} {
    for (const auto add :
         {AddSystemCommands, AddAcquireCommands, AddChannelCommands, AddCursorCommands, AddDisplayCommands,
          AddFileCommands, AddHorizontalCommands, AddMeasurementCommands, AddTriggerCommands, AddWaveformCommands}) {
        add(m_commands, m_host);
    }
    AddReservedCommands(m_commands);
}

void RemoteExecutor::Serve(OvVISA& server, const ImportSchemaRegistry& schemas) {
    const auto answerJson = [&server](uint job, const QString& schema, const RemoteReply& reply) {
        server.storeJSONResponse(job, uint(reply.kind), reply.status, schema, reply.data);
    };
    connect(&server, &OvVISA::receivedCommand, this,
            [this, &server](uint job, uint id, uint, const QStringList& arguments, const QStringList& numbered) {
                const auto answer = [&server, job](const RemoteReply& reply) {
                    server.storeResponse(job, uint(reply.kind), reply.status, reply.data);
                };
                if (const RemoteReply reply = m_commands.Run(id, {arguments, numbered, answer});
                    reply.kind == ReplyKind::Later) {
                    server.SetAside(job);
                } else {
                    answer(reply);
                }
            });
    connect(&server, &OvVISA::receivedJSONFile, this, [this, &schemas, answerJson](uint job, const QByteArray& json) {
        QString schema;
        // What names no other kind is read as validation settings, as the same file imported is, so that one that
        // cannot be read is refused as such, and the status line says why.
        const int type = schemas.SchemaOfJson(json, &schema);
        const bool isValidation = type == ImportSchemaRegistry::kValidation || type == ImportSchemaRegistry::kUnknown;
        answerJson(job, schema, isValidation ? ApplyEvSettingsJson(json) : RemoteError::NotAvailable);
    });
    connect(&server, &OvVISA::requestJSONFile, this, [this, &schemas, answerJson](uint job, int type, qint64 capacity) {
        const bool isValidation = type == ImportSchemaRegistry::kValidation;
        answerJson(job, schemas.NameOfType(type),
                   isValidation ? CurrentEvSettingsJson(capacity) : RemoteError::NotAvailable);
    });
    connect(&m_host.context, &ScopeContext::sig_Closing, &server, [&server] { server.SetExecutorReady(false); });

    server.setCommandTable(m_commands.Nodes());
    server.SetExecutorReady(!m_host.context.HasStateFlag(ScopeState::kClosing));
}

RemoteReply RemoteExecutor::ApplyEvSettingsJson(const QByteArray& json) {
    const WfmSubWnd* tab = m_host.context.CurrentWfmSubWnd();
    if (!tab || !m_host.context.opened.validationAllowed || !m_host.adoptValidationSettings) {
        return RemoteError::NotAvailable;
    }
    if (const CtrlPanelParam panel = tab->GetCtrlParam(); panel.IsValidationMode() && !panel.IsApiFreeRun()) {
        return RemoteError::ValidationRunning;
    }
    EV_SETTINGS settings = tab->GetEVConfig();
    if (EvJsonError error = EvJsonError::None; !evSettingsFromJson(json, settings, &error)) {
        if (m_host.tellValidationRefusal) {
            m_host.tellValidationRefusal(EvJsonErrorText(error));
        }
        return RemoteError::BadValidationSettings;
    }
    return m_host.adoptValidationSettings(settings) ? RemoteReply::Done() : RemoteError::BadValidationSettings;
}

RemoteReply RemoteExecutor::CurrentEvSettingsJson(qint64 capacity) const {
    const WfmSubWnd* tab = m_host.context.CurrentWfmSubWnd();
    if (!tab || !m_host.context.opened.validationAllowed) {
        return RemoteError::NotAvailable;
    }
    // A record that nobody has filled in yet would make a document that cannot be uploaded again.
    const EV_SETTINGS stored = tab->GetEVConfig();
    const QByteArray json =
        evSettingsToJson(stored.isDefault ? DefaultEvSettings(stored.protocolId) : stored, capacity);
    return json.isEmpty() ? RemoteError::NotAvailable : RemoteReply(ReplyKind::Text, 0, json);
}

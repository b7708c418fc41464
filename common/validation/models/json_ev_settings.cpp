#include "common/validation/models/json_ev_settings.h"

#include <algorithm>

#include "common/io/safe_file.h"
#include "common/validation/models/ev_models.h"

namespace {

constexpr qint64 kMaxFileBytes = 16 << 20;

}  // namespace

bool JsonEVSettings::ReadText(const QByteArray& text) {
    return Conclude(parseDocument(text, EvJsonError::NotJson));
}

bool JsonEVSettings::ReadPath(const QString& path) {
    return Conclude(parseDocument(ReadWholeFile(path, kMaxFileBytes).value_or(QByteArray()), EvJsonError::File));
}

QByteArray JsonEVSettings::WriteText() {
    const EvModelType* type = FindEvModelType(settings.protocolId);
    if (type == nullptr) {
        Conclude(EvJsonError::Protocol);
        return {};
    }
    const auto model = type->create();
    EV_SETTINGS record = settings;
    model->LoadFromSettings(record);
    model->LoadCommon(record);

    JsonWriter root;
    root.AddString("importSchema", kSchemaName);
    root.AddBool("reportModified", reportModified);
    root.AddString("protocol", model->UsesSecondJsonName() ? type->secondJsonName : type->jsonName);
    return Conclude(model->WriteJson(root)) ? root.Finish() : QByteArray();
}

bool JsonEVSettings::WritePath(const QString& path) {
    const QByteArray text = WriteText();
    return !text.isEmpty() && Conclude(WriteFileSafely(path, text) ? EvJsonError::None : EvJsonError::File);
}

bool JsonEVSettings::Conclude(EvJsonError error) {
    lastError = error;
    return error == EvJsonError::None;
}

EvJsonError JsonEVSettings::parseDocument(const QByteArray& text, EvJsonError ifNotJson) {
    const JsonDocument document(text);
    const JsonValue root = document.Root();
    if (!root.IsPresent()) {
        return ifNotJson;
    }
    const QString protocol = root["protocol"].String().value_or(QString());
    const auto type = std::ranges::find_if(EvModelTypes(), [&](const EvModelType& row) {
        return protocol == QLatin1String(row.jsonName) ||
               (row.secondJsonName != nullptr && protocol == QLatin1String(row.secondJsonName));
    });
    if (type == EvModelTypes().end()) {
        return EvJsonError::Protocol;
    }
    const auto model = type->create();
    const EvJsonError error = model->ReadJson(root);
    if (error == EvJsonError::None) {
        model->StoreConfirmed(settings);
        reportModified = root["reportModified"].IsTrue();
    }
    return error;
}

bool readEvSettingsJsonFile(const QString& path, EV_SETTINGS& settings, bool* reportModified, EvJsonError* error) {
    JsonEVSettings json(settings);
    const bool read = json.ReadPath(path);
    if (error != nullptr) {
        *error = json.lastError;
    }
    if (!read) {
        return false;
    }
    settings = json.settings;
    if (reportModified != nullptr) {
        *reportModified = json.reportModified;
    }
    return true;
}

bool writeEvSettingsJsonFile(const QString& path, const EV_SETTINGS& settings, bool reportModified) {
    JsonEVSettings json(settings);
    json.reportModified = reportModified;
    return json.WritePath(path);
}

bool evSettingsFromJson(const QByteArray& text, EV_SETTINGS& settings, EvJsonError* error) {
    JsonEVSettings json(settings);
    const bool read = json.ReadText(text);
    settings = json.settings;
    if (error != nullptr) {
        *error = json.lastError;
    }
    return read;
}

QByteArray evSettingsToJson(const EV_SETTINGS& settings, qint64 capacity) {
    const QByteArray text = JsonEVSettings(settings).WriteText();
    return text.size() <= capacity ? text : QByteArray();
}

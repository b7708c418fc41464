#pragma once

#include "common/validation/models/virtual_ev_struct.h"

/// The JSON form of validation settings. A failed read leaves `settings` as it was, a failed write an existing file.
class JsonEVSettings {
public:
    /// The document's "importSchema".
    static constexpr const char* kSchemaName = "Electrical Validation";

    explicit JsonEVSettings(const EV_SETTINGS& source) : settings(source) {}

    [[nodiscard]] bool ReadText(const QByteArray& text);
    [[nodiscard]] bool ReadPath(const QString& path);
    /// Empty after a failure.
    QByteArray WriteText();
    [[nodiscard]] bool WritePath(const QString& path);

    EV_SETTINGS settings;
    bool reportModified = false;  ///< results made with these settings are marked as not original
    EvJsonError lastError = EvJsonError::None;

private:
    bool Conclude(EvJsonError error);
    EvJsonError parseDocument(const QByteArray& text, EvJsonError ifNotJson);
};

// The same for callers that need no error code.

[[nodiscard]] bool readEvSettingsJsonFile(const QString& path, EV_SETTINGS& settings, bool* reportModified = nullptr,
                                          EvJsonError* error = nullptr);
[[nodiscard]] bool writeEvSettingsJsonFile(const QString& path, const EV_SETTINGS& settings, bool reportModified);
[[nodiscard]] bool evSettingsFromJson(const QByteArray& text, EV_SETTINGS& settings, EvJsonError* error = nullptr);
/// Empty when the document cannot be built or has more than `capacity` bytes.
QByteArray evSettingsToJson(const EV_SETTINGS& settings, qint64 capacity);

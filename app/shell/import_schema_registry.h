#pragma once

#include <span>

#include <QString>

/// The kinds of JSON document that remote commands can import.
struct ImportSchemaRegistry {
    /// Clients name a kind by these numbers.
    enum Type : int { kUnknown, kValidation, kPowerSequence };

    struct Entry {
        int id;
        const char* name;
    };

    /// The id that the document's member "importSchema" names, else kUnknown. `name` gets that member's text, cut to a
    /// length that suits a log.
    int SchemaOfJson(const QByteArray& json, QString* name) const;
    /// "Unknown" for an id without an entry.
    QString NameOfType(int id) const;

    std::span<const Entry> entries;  ///< Of a table that lives as long as the program.
};

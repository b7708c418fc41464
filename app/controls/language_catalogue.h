#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

/// @file
/// Qt's translator trusts every offset and length in a catalogue, so a damaged one crashes whoever asks it for a
/// text. A catalogue is therefore read whole and checked before it is handed over.

/// The bytes of a catalogue that the build made, when its size and SHA-256 are those that the build noted for a
/// catalogue of that name and its tables hold together; nothing when it is missing, unknown or damaged.
std::optional<QByteArray> ReadCatalogue(const QString& path);

/// Whether every table of a catalogue lies within it and every entry that a look-up can reach ends inside its table:
/// the contexts, the hashes and each message that they lead to. A catalogue that names others to load is refused.
bool CatalogueHoldsTogether(const QByteArray& bytes);

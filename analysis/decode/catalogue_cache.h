#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>

/// What the catalogue's cache file holds for one plug-in file, as its 80-byte image.
struct CatalogueRecord {
    int64_t fileSize = 0;
    char decoderName[32] = {};
    char displayName[32] = {};
    int64_t modifiedMs = 0;  ///< since the epoch
};
static_assert(sizeof(CatalogueRecord) == 80);

/// "[key]", the record's bytes in hexadecimal, 16 a line, and ";". The cache file is a run of such sections.
QByteArray CacheSection(const QString& key, const CatalogueRecord& record);

/// Bytes that a damaged section lacks are 0.
std::optional<CatalogueRecord> ReadCacheSection(const QByteArray& cache, const QString& key);

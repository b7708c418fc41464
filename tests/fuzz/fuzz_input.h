#pragma once

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

// What the fuzz targets share. Each target is one LLVMFuzzerTestOneInput that hands its bytes to a reader.

/// The input as bytes, without a copy; it lives only for the call.
inline QByteArray InputBytes(const uint8_t* data, size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

/// Writes the input to a file of that name in a folder of this process, for the readers that take a path.
QString PutInput(const char* name, const uint8_t* data, size_t size);

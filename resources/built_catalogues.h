#pragma once

#include <cstdint>
#include <span>

/// A translation catalogue as the build wrote it beside the program.
struct BuiltCatalogue {
    const char* fileName;
    int64_t bytes;
    const char* sha256;  ///< Lower-case hexadecimal.
};

/// Every catalogue of the program's own, from a table that the build writes.
std::span<const BuiltCatalogue> BuiltCatalogues();

# Writes the size and SHA-256 of each catalogue that the build made into a source file, so that the program can tell
# a damaged catalogue from its own before Qt reads it.
#   cmake -DOUTPUT=digests.cpp "-DCATALOGUES=a.qm;b.qm" -P CatalogueDigests.cmake
set(rows "")
foreach(catalogue IN LISTS CATALOGUES)
    file(SIZE "${catalogue}" size)
    file(SHA256 "${catalogue}" digest)
    get_filename_component(name "${catalogue}" NAME)
    string(APPEND rows "    {\"${name}\", ${size}, \"${digest}\"},\n")
endforeach()
file(WRITE "${OUTPUT}.new" "// Written by the build from the catalogues that it made.
#include \"resources/built_catalogues.h\"

namespace {

constexpr BuiltCatalogue kCatalogues[] = {
${rows}};

}  // namespace

std::span<const BuiltCatalogue> BuiltCatalogues() {
    return kCatalogues;
}
")
# An unchanged table leaves the file, and what is built from it, as it was.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")

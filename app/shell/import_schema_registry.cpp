#include "app/shell/import_schema_registry.h"

#include <algorithm>

#include "common/json/json.h"

namespace {

constexpr int kMaxNameLength = 259;

}  // namespace

int ImportSchemaRegistry::SchemaOfJson(const QByteArray& json, QString* name) const {
    *name = JsonDocument(json).Root()["importSchema"].String().value_or(QString()).left(kMaxNameLength);
    const auto found =
        std::ranges::find_if(entries, [&](const Entry& entry) { return *name == QLatin1String(entry.name); });
    return found == entries.end() ? kUnknown : found->id;
}

QString ImportSchemaRegistry::NameOfType(int id) const {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? "Unknown" : found->name;
}

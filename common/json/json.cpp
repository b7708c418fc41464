#include "common/json/json.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <QLocale>

namespace {

/// An absent value answers like a null.
const rapidjson::Value& Of(const void* value) {
    static const rapidjson::Value null;
    return value != nullptr ? *static_cast<const rapidjson::Value*>(value) : null;
}

}  // namespace

bool JsonValue::IsTrue() const {
    return Of(m_value).IsTrue();
}

bool JsonValue::IsBool() const {
    return Of(m_value).IsBool();
}

bool JsonValue::IsArray() const {
    return Of(m_value).IsArray();
}

bool JsonValue::IsNumber() const {
    return Of(m_value).IsNumber();
}

bool JsonValue::IsInteger() const {
    return Of(m_value).IsInt64() || Of(m_value).IsUint64();
}

int64_t JsonValue::Integer() const {
    const rapidjson::Value& value = Of(m_value);
    return value.IsInt64() ? value.GetInt64() : value.IsUint64() ? static_cast<int64_t>(value.GetUint64()) : 0;
}

double JsonValue::Number() const {
    return IsNumber() ? Of(m_value).GetDouble() : 0;
}

std::optional<QString> JsonValue::String() const {
    const rapidjson::Value& value = Of(m_value);
    if (!value.IsString()) {
        return std::nullopt;
    }
    return QString::fromUtf8(value.GetString(), static_cast<int>(value.GetStringLength()));
}

JsonValue JsonValue::operator[](const char* key) const {
    const std::vector<JsonValue> members = Members(key);
    return members.empty() ? JsonValue() : members.front();
}

std::vector<JsonValue> JsonValue::Members(const char* key) const {
    std::vector<JsonValue> members;
    if (Of(m_value).IsObject()) {
        for (const auto& member : Of(m_value).GetObject()) {
            if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == key) {
                members.push_back(JsonValue(&member.value));
            }
        }
    }
    return members;
}

std::vector<JsonValue> JsonValue::Elements() const {
    std::vector<JsonValue> elements;
    if (Of(m_value).IsArray()) {
        for (const rapidjson::Value& element : Of(m_value).GetArray()) {
            elements.push_back(JsonValue(&element));
        }
    }
    return elements;
}

struct JsonDocument::Tree : rapidjson::Document {};

JsonDocument::JsonDocument(const QByteArray& text) : m_tree(std::make_unique<Tree>()) {
    // Iterative, so that deep nesting cannot overflow the stack.
    m_tree->Parse<rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag>(
        text.constData(), static_cast<size_t>(text.size()));
}

JsonDocument::~JsonDocument() = default;

JsonValue JsonDocument::Root() const {
    return m_tree->HasParseError() ? JsonValue() : JsonValue(static_cast<const rapidjson::Value*>(m_tree.get()));
}

struct JsonWriter::Output {
    using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

    Writer& At(const char* key) {
        if (key != nullptr) {
            writer.Key(key);
        }
        return writer;
    }

    rapidjson::StringBuffer text;
    Writer writer{text};
};

JsonWriter::JsonWriter() : m_output(std::make_unique<Output>()) {
    m_output->writer.StartObject();
}

JsonWriter::~JsonWriter() = default;

void JsonWriter::AddString(const char* key, const QString& value) {
    const QByteArray bytes = value.toUtf8();
    m_output->At(key).String(bytes.constData(), static_cast<rapidjson::SizeType>(bytes.size()));
}

void JsonWriter::AddBool(const char* key, bool value) {
    m_output->At(key).Bool(value);
}

void JsonWriter::AddInteger(const char* key, int64_t value) {
    m_output->At(key).Int64(value);
}

void JsonWriter::AddReal(const char* key, double value) {
    QByteArray digits = QByteArray::number(value, 'f', QLocale::FloatingPointShortest);
    if (!digits.contains('.')) {
        digits += ".0";
    }
    m_output->At(key).RawValue(digits.constData(), static_cast<size_t>(digits.size()), rapidjson::kNumberType);
}

void JsonWriter::AddObject(const char* key, const std::function<void()>& addMembers) {
    m_output->At(key).StartObject();
    addMembers();
    m_output->writer.EndObject();
}

void JsonWriter::AddArray(const char* key, const std::function<void()>& addElements) {
    m_output->At(key).StartArray();
    addElements();
    m_output->writer.EndArray();
}

QByteArray JsonWriter::Finish() {
    m_output->writer.EndObject();
    return {m_output->text.GetString(), static_cast<int>(m_output->text.GetSize())};
}

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

// Strict JSON that, unlike Qt's, keeps the order of members, repeated keys and the difference between 1 and 1.0.

/// A value in a `JsonDocument`, which must outlive it, or an absent one. Asking a value for what it is not gives
/// absent, empty, false or 0, so a path can be followed without checks on the way.
class JsonValue {
public:
    JsonValue() = default;

    /// A null is present.
    bool IsPresent() const { return m_value != nullptr; }
    bool IsTrue() const;
    bool IsBool() const;
    bool IsNumber() const;
    /// Spelled without a point or an exponent.
    bool IsInteger() const;
    bool IsArray() const;

    int64_t Integer() const;
    double Number() const;
    std::optional<QString> String() const;

    /// The first member of that name.
    JsonValue operator[](const char* key) const;
    /// Every member of that name, in order.
    std::vector<JsonValue> Members(const char* key) const;
    std::vector<JsonValue> Elements() const;

private:
    friend class JsonDocument;
    explicit JsonValue(const void* value) : m_value(value) {}

    const void* m_value = nullptr;
};

class JsonDocument {
public:
    explicit JsonDocument(const QByteArray& text);
    ~JsonDocument();

    /// Absent when the text is not JSON.
    JsonValue Root() const;

private:
    struct Tree;
    const std::unique_ptr<Tree> m_tree;
};

/// Writes an object, indented by four, one member a line. Inside an array, pass null for the key.
class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();

    void AddString(const char* key, const QString& value);
    void AddBool(const char* key, bool value);
    void AddInteger(const char* key, int64_t value);
    /// The shortest digits that read back the same, always spelled as a real. It must be finite.
    void AddReal(const char* key, double value);
    void AddObject(const char* key, const std::function<void()>& addMembers);
    void AddArray(const char* key, const std::function<void()>& addElements);

    /// Closes the root object. The text has no final line feed.
    QByteArray Finish();

private:
    struct Output;
    const std::unique_ptr<Output> m_output;
};

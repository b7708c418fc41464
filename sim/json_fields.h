#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace sim {

/// Reads the members of one object of a scenario. The first thing that is wrong goes into `error`; after that the
/// results are defaults, so a reader checks once, at its end. A member that nobody has asked for by the time of
/// destruction is wrong too, as it is most likely a slip of the pen.
class JsonFields {
public:
    struct Range {
        double least;
        double most;
    };

    /// `place` names the object in messages.
    JsonFields(const QJsonValue& value, QString place, QString& error);
    ~JsonFields();

    bool Has(const char* key) const { return m_unread.contains(key); }
    bool Ok() const { return m_error.isEmpty(); }
    void Fail(const char* key, const QString& problem);

    double Number(const char* key, double fallback, Range range);
    double RequiredNumber(const char* key, Range range);
    bool Flag(const char* key, bool fallback);
    QString Text(const char* key, const QString& fallback = {});
    QJsonArray Array(const char* key, int maxSize);

    /// An object below this one.
    JsonFields Child(const char* key);
    JsonFields Element(const char* key, const QJsonArray& array, int index);

private:
    /// Undefined when the member is absent or of another type.
    QJsonValue Take(const char* key, QJsonValue::Type type, const char* typeName);

    QJsonObject m_unread;
    QString m_place;
    QString& m_error;
};

}  // namespace sim

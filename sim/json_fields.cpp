#include "sim/json_fields.h"

namespace sim {

JsonFields::JsonFields(const QJsonValue& value, QString place, QString& error)
    : m_unread(value.toObject()), m_place(std::move(place)), m_error(error) {
    if (!value.isObject() && Ok()) {
        m_error = m_place.chopped(m_place.isEmpty() ? 0 : 1) + " must be an object";
    }
}

JsonFields::~JsonFields() {
    if (!m_unread.isEmpty()) {
        Fail(m_unread.begin().key().simplified().toUtf8().constData(), "is not known");
    }
}

void JsonFields::Fail(const char* key, const QString& problem) {
    if (Ok()) {
        m_error = m_place + key + " " + problem;
    }
}

double JsonFields::Number(const char* key, double fallback, Range range) {
    const double number = Take(key, QJsonValue::Double, "a number").toDouble(fallback);
    if (number < range.least || number > range.most) {
        Fail(key, QString("must lie between %1 and %2").arg(range.least).arg(range.most));
        return fallback;
    }
    return number;
}

double JsonFields::RequiredNumber(const char* key, Range range) {
    if (!Has(key)) {
        Fail(key, "is missing");
    }
    return Number(key, range.most, range);
}

bool JsonFields::Flag(const char* key, bool fallback) {
    return Take(key, QJsonValue::Bool, "true or false").toBool(fallback);
}

QString JsonFields::Text(const char* key, const QString& fallback) {
    return Take(key, QJsonValue::String, "a text").toString(fallback);
}

QJsonArray JsonFields::Array(const char* key, int maxSize) {
    const QJsonArray array = Take(key, QJsonValue::Array, "a list").toArray();
    if (array.size() > maxSize) {
        Fail(key, QString("has more than %1 entries").arg(maxSize));
        return {};
    }
    return array;
}

JsonFields JsonFields::Child(const char* key) {
    return {m_unread.take(key), m_place + key + ".", m_error};
}

JsonFields JsonFields::Element(const char* key, const QJsonArray& array, int index) {
    return {array[index], m_place + key + QString("[%1].").arg(index), m_error};
}

QJsonValue JsonFields::Take(const char* key, QJsonValue::Type type, const char* typeName) {
    const QJsonValue value = m_unread.take(key);
    if (!value.isUndefined() && value.type() != type) {
        Fail(key, QString("must be ") + typeName);
        return QJsonValue::Undefined;
    }
    return value;
}

}  // namespace sim

#pragma once

#include <span>

#include "common/validation/models/virtual_ev_struct.h"

// What the JSON sections of all buses have in common. Frequencies are integers in Hz, times reals in ns and voltages
// reals in mV.

/// A word and the code that it stands for. The first word of a code is the one that is written.
struct JsonWord {
    template <typename Code>
    constexpr JsonWord(const char* text, Code value) : word(text), code(static_cast<int>(value)) {}

    const char* word;
    int code;
};
using JsonWords = std::span<const JsonWord>;

/// An array of "specification". The rows of "frequency" are integers, whatever group they fill. Its words name rows, in
/// the order in which they are written; the nth use of a name that the list repeats means the nth of its rows.
struct JsonLimitGroup {
    const char* key;
    int group;
    JsonWords rows;
    JsonWords readOnlyRows = {};
    int percentRow = -1;         ///< stored in tenths of a percent, and given in percent
    JsonWords skippedRows = {};  ///< names that another group of the same key reads
};

/// How a bus names its lines and limits.
struct JsonSectionFormat {
    JsonWords lines;
    std::span<const JsonLimitGroup> limitGroups;
};

/// Fills a model from a document. It keeps the first error and goes on, so a section checks once, at its end.
class EvJsonReader {
public:
    EvJsonReader(VirtualEVStruct& model, JsonValue root, const JsonSectionFormat& format)
        : m_model(model), m_root(root), m_format(format) {}

    EvJsonError Error() const { return m_error; }
    void Fail(EvJsonError error);

    JsonValue General(const char* key) const { return m_root["validation"]["general"][key]; }
    /// In µV.
    int64_t WorkingVoltage(int64_t whenAbsent) const;

    /// `fallback` for an absent value or an unknown word; anything but a string fails.
    template <typename Code>
    Code ReadJsonEnum(JsonValue value, JsonWords words, Code fallback) {
        return static_cast<Code>(ReadCode(value, words, static_cast<int>(fallback)));
    }

    /// Rows that have a name but are not in the document end disabled and without limits. Any row makes the limits
    /// custom.
    void ReadLimits();
    /// Lines that the document lacks stay as they are.
    void ReadChannels(int64_t workingVoltageUv);
    /// Sets the whole common part.
    void ReadCapture();

private:
    int ReadCode(JsonValue value, JsonWords words, int fallback);
    void ReadJsonLimitItem(JsonValue item, const JsonLimitGroup& group, QStringList& earlierNames);
    void ReadJsonChannelItem(JsonValue item, int64_t workingVoltageUv);

    VirtualEVStruct& m_model;
    const JsonValue m_root;
    const JsonSectionFormat& m_format;
    EvJsonError m_error = EvJsonError::None;
};

class EvJsonWriter {
public:
    EvJsonWriter(VirtualEVStruct& model, JsonWriter& out, const JsonSectionFormat& format)
        : m_model(model), m_out(out), m_format(format) {}

    /// `Value` once a code had no word.
    EvJsonError Error() const { return m_error; }

    template <typename Code>
    void AddWord(const char* key, JsonWords words, Code code) {
        m_out.AddString(key, WordOf(words, static_cast<int>(code)));
    }
    QString WordOf(JsonWords words, int code);

    void AddChannels();
    /// "validation", whose "general" has the working voltage, when the bus has one, and then what `addGeneral` adds.
    void AddValidation(std::optional<int64_t> workingVoltageUv, const std::function<void()>& addGeneral);

private:
    void AddLimitItem(const JsonLimitGroup& group, const JsonWord& row);

    VirtualEVStruct& m_model;
    JsonWriter& m_out;
    const JsonSectionFormat& m_format;
    EvJsonError m_error = EvJsonError::None;
};

std::optional<int> FindJsonWord(JsonWords words, const QString& text,
                                Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

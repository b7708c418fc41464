#pragma once

#include <optional>
#include <span>

#include <QString>

/// What a box of a PROFIBUS telegram's layout stands for.
struct ProfiBusField {
    enum Kind { kHeader, kData, kFixed };

    const char* name;
    Kind kind;
    int position;      ///< DA, SA, FC, DSAP or SSAP for a header field; the first data byte for the data unit
    const char* text;  ///< what a fixed field shows; empty for "XXh"
    int boxes = 1;
};

/// One of the boxes of the editor, which the fields take in turn.
struct ProfiBusBox {
    const ProfiBusField* field;
    int dataByte;  ///< from the field's first, for a box of the data unit
};

/// A start delimiter with the fields of its telegram, in wire order.
struct ProfiBusDelimiter {
    const char* name;
    quint8 code;
    std::span<const ProfiBusField> fields;

    int HeaderFields() const;
    bool HasData() const;
    /// Nothing for a box beyond the telegram's fields.
    std::optional<ProfiBusBox> Box(int box) const;
};

constexpr int kProfiBusHeaderBytes = 5;
constexpr int kProfiBusDataBytes = 8;
constexpr int kProfiBusBoxes = 18;

std::span<const ProfiBusDelimiter> ProfiBusDelimiters();

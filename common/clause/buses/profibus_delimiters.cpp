// The start delimiters of PROFIBUS DP and the telegram that each one opens.

#include "common/clause/buses/profibus_delimiters.h"

#include <algorithm>
#include <array>

namespace {

using Field = ProfiBusField;

enum Header { kDa, kSa, kFc, kDsap, kSsap };

constexpr Field kDaField{"DA", Field::kHeader, kDa, ""};
constexpr Field kSaField{"SA", Field::kHeader, kSa, ""};
constexpr Field kFcField{"FC", Field::kHeader, kFc, ""};
constexpr Field kDataUnit{"DU", Field::kData, 0, "", kProfiBusDataBytes};
constexpr Field kChecksum{"FCS", Field::kFixed, 0, ""};
constexpr Field kEnd{"EDH", Field::kFixed, 0, "16h"};

constexpr std::array kSd1{kDaField, kSaField, kFcField, kChecksum, kEnd};
constexpr std::array kSd2{Field{"LE", Field::kFixed, 0, ""},
                          Field{"LEr", Field::kFixed, 0, ""},
                          Field{"SD2", Field::kFixed, 0, "68h"},
                          kDaField,
                          kSaField,
                          kFcField,
                          Field{"DSAP", Field::kHeader, kDsap, ""},
                          Field{"SSAP", Field::kHeader, kSsap, ""},
                          kDataUnit,
                          kChecksum,
                          kEnd};
constexpr std::array kSd3{kDaField, kSaField, kFcField, kDataUnit, kChecksum, kEnd};
constexpr std::array kSd4{kDaField, kSaField, kEnd};

const std::array kDelimiters{
    ProfiBusDelimiter{"SD1", 0x10, kSd1}, ProfiBusDelimiter{"SD2", 0x68, kSd2}, ProfiBusDelimiter{"SD3", 0xA2, kSd3},
    ProfiBusDelimiter{"SD4", 0xDC, kSd4}, ProfiBusDelimiter{"SC", 0xE5, {}},
};

}  // namespace

int ProfiBusDelimiter::HeaderFields() const {
    return static_cast<int>(std::ranges::count(fields, Field::kHeader, &Field::kind));
}

bool ProfiBusDelimiter::HasData() const {
    return std::ranges::find(fields, Field::kData, &Field::kind) != fields.end();
}

std::optional<ProfiBusBox> ProfiBusDelimiter::Box(int box) const {
    for (const Field& field : fields) {
        if (box < field.boxes) {
            return ProfiBusBox{&field, box};
        }
        box -= field.boxes;
    }
    return std::nullopt;
}

std::span<const ProfiBusDelimiter> ProfiBusDelimiters() {
    return kDelimiters;
}

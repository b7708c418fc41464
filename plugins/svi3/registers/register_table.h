#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plugins/svi3/svi3_settings.h"
#include "plugins/svi3/vrtable/vr_table.h"

namespace svi3 {

/// Collects the lines of one description, for one regulator.
struct Description {
    Revision revision;
    const VRTableEntry& regulator;
    std::vector<std::string> lines = {};

    bool IsType1() const { return regulator.type == VrType::Type1; }
    bool Is320() const { return revision == Revision::Three20; }

    /// Adds an indented line that explains the field before it.
    void Say(const std::string& text) { lines.push_back("      " + text); }
};

/// The bits `high` to `low` of a register.
struct RegisterField {
    using Meaning = std::function<void(Description& description, uint32_t fieldValue)>;

    int high;
    int low;
    int digits = 0;              ///< at least this many in the value
    const char* name = nullptr;  ///< null: reserved
    Meaning meaning = {};
    bool type1Only = false;  ///< reserved in a Type 2 regulator
};

/// Which regulators have a register.
struct Availability {
    enum Types {
        kAny,
        kDescribedForType1,  ///< a Type 2 regulator has its name only
        kType1Only,
    };

    Revision first = Revision::One;
    Revision last = Revision::Three20;
    Types types = kAny;
};

struct SVI3Register {
    uint32_t offset;
    const char* fieldNames;
    std::vector<RegisterField> fields;
    Availability availability = {};
};

/// An offset has several rows where revisions differ.
const std::vector<SVI3Register>& RegisterTable();
/// With the telemetry index as the offset.
const std::vector<SVI3Register>& TelemetryTable();

}  // namespace svi3

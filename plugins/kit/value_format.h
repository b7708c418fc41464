#pragma once

#include <cstdint>
#include <string>

// Texts of numbers. None depends on the locale, which the host's toolkit may have changed.
namespace kit {

/// The values of `_PLUGINCFG::displayFormat`.
enum class ValueMode : uint32_t { Hexadecimal, Decimal, Octal, Binary, Character };

/// A field of `bits` bits as the user wants to see it. `flags` are the context's, which may ask for a Gray code to be
/// made or read. An unknown mode gives an empty text.
std::string FormatValue(uint32_t flags, uint32_t value, ValueMode mode, int bits);
/// The same for a field of up to 64 bits. One of more than 32 bits is cut to its own width, not to 32, and read whole
/// as a Gray code.
std::string FormatWide(uint32_t flags, uint64_t value, ValueMode mode, int bits);

/// The low `bits` bits, in as many upper-case digits as they can need.
std::string Hex(uint32_t value, int bits);

std::string Fixed(double value, int decimals);

}  // namespace kit

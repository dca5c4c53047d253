#pragma once

// SHA-256 (FIPS 180-4) of a run of bytes, by the processor's SHA extensions where it has them, for
// telling files apart by their contents: the history of a league finds the season before by the
// hash of the league it saved.

#include <string>
#include <string_view>

// The hash as 64 lowercase hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
// The same by the portable code alone, whatever the processor has, so that a test checks both.
std::string Sha256HexPortable(std::string_view bytes);

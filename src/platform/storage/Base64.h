#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Standard Base64 (A–Z a–z 0–9 + /) with "=" fill, as the stored int arrays
// use it.
class Base64 {
public:
    static std::string Encode(const std::vector<uint8_t>& bytes);

    // False for a character outside the alphabet, a length that is not a
    // multiple of four or fill characters anywhere but at the end; `out` is
    // left as it was then. Spaces, tabs and line breaks are skipped, so text
    // pasted through the console with a wrap still reads.
    static bool Decode(const std::string& text, std::vector<uint8_t>& out);
};

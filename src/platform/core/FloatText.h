#pragma once
#include <string>

// The shortest text that reads back as exactly the same number, in the form
// std::to_chars(first, last, value) gives: fixed or scientific, whichever is
// shorter (fixed on a tie); whole numbers too long for their shortest digits
// are written out exactly.
//
// Shortest uses the standard library where it has floating-point to_chars and
// Portable otherwise (the browser build's library lacks it). Portable is built
// everywhere so that the desktop tests check it against the real one.
class FloatText {
public:
    static std::string Shortest(double value);
    static std::string Shortest(float value);
    static std::string Portable(double value);
    static std::string Portable(float value);
};

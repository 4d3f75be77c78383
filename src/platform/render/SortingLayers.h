#pragma once
#include <string>
#include <vector>

// Named sorting layers for world drawing: lower values draw first.
// "Default" is 0; "Background" (-100), "Foreground" (100), "Effect" (200)
// and "Overlay" (300) exist from the start, and more can be defined.
class SortingLayers {
public:
    static int Value(const std::string& name);  // unknown names read as Default (0)
    static void Define(const std::string& name, int value);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();  // in drawing order
};

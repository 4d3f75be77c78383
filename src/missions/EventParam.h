#pragma once
#include <string>
#include "missions/EventValue.h"

// What a listener receives: the three values given to the trigger and the
// event's name.
struct EventParam {
    EventValue data;
    EventValue data2;
    EventValue data3;
    std::string key;
};

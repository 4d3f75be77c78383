#include "platform/core/Object.h"

namespace {
uint64_t g_nextId = 1;
}

Object::Object() : id_(g_nextId++) {}

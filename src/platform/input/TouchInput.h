#pragma once
// Moved to platform/ui (it wires the interface, above this folder); this
// forwarder keeps older includes building. Include "platform/ui/TouchInput.h".
#include "platform/ui/TouchInput.h"

#pragma once
// Moved to platform/ui (it wires the interface, above this folder); this
// forwarder keeps older includes building. Include "platform/ui/InputHelpOverlay.h".
#include "platform/ui/InputHelpOverlay.h"

#pragma once

// Registers the battle's helpers as object templates:
//   "UIGamePlay/Unit"          the allied unit the player calls in,
//   "UIGamePlay/planeSupport"  the support plane with its gift.
// Safe to call again.
void RegisterSupportTemplates();

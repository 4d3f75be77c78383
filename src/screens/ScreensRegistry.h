#pragma once

// Registers the hub side's templates and console fields: the notices and
// celebrations every screen shares, then each screen; also the hub scene
// "Main" and the hooks through which the quest screen reaches the hub.
void RegisterScreens();

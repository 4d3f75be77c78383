#pragma once

// Registers the hub side's templates and console fields: the notices and
// celebrations every screen shares, then each screen.
void RegisterScreens();

#pragma once

// Templates and console fields of the advertisement and rating services.
void RegisterServices();

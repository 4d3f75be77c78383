#pragma once

// Console commands for reviewing assets: animations of a skeleton, contact
// sheets of every picture and figure, and the list of loadable resources.
namespace ToolCommands {
void Register();
}

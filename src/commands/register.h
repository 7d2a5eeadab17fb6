// Makes the classes of commands known by name.
#pragma once

namespace koralu {

// Once, before there is a player.
void command_register_types();

} // namespace koralu

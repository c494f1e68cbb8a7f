// The window's title, taken from the program's name: "pelmora1" is
// "Pelmora (Level 1)", as its title screen says.
#pragma once

#include <string>
#include <string_view>

namespace pelmora {

std::string WindowTitleFor(std::string_view program_name);

// The title for the running program.
std::string WindowTitle();

}  // namespace pelmora

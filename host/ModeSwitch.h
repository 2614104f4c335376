#pragma once
// The mode switch: how the command line's argument text chooses what the program does.

#include <string>
#include <string_view>

namespace kestrin {

// The first two characters of the argument text, upper-cased; shorter when the text is shorter.
std::string ModeSwitch(std::string_view argumentText);

}  // namespace kestrin

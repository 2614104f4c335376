#pragma once
// The argument text of a process's command line as the operating system hands it over.

#include <string>
#include <string_view>

namespace kestrin {

// What follows the program's name (quoted or not) and the blanks after it.
std::string ArgumentText(std::string_view commandLine);

}  // namespace kestrin

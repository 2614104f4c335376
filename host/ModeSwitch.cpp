/*
 * Reduces argument text to a two-character switch, so "/s" and "/S 12" both give "/S".
 */
#include "host/ModeSwitch.h"

#include <cctype>

namespace kestrin {

std::string ModeSwitch(std::string_view argumentText) {
    std::string modeSwitch(argumentText.substr(0, 2));
    // toupper is undefined for negative values other than EOF, hence the unsigned char step.
    for (char& ch : modeSwitch) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return modeSwitch;
}

}  // namespace kestrin

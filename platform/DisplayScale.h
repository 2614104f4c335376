#pragma once
// The display's scale as the toolkit reports it.

namespace kestrin {

// Twips per pixel of a display with `dotsPerInch` pixels per logical inch (1440 twips to the inch).
// A display that reports no resolution counts as the standard 96.
float TwipsPerPixelFromDpi(int dotsPerInch);

}  // namespace kestrin

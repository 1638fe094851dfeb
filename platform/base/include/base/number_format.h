#pragma once
// The one number formatter of the project: printf's "%*.*f" with the rounding
// a gauge reader expects. A value exactly halfway between two results rounds
// away from zero (2.5 with no decimals gives "3", -0.125 with two gives
// "-0.13"), as a gauge's printed scale reads; every other value
// rounds to the nearest, as printf does.
#include <string>

// `width` is the least number of characters (padded with blanks on the left),
// `decimals` the digits after the point; negative ones count as 0 and both are
// capped at 32767 (the most a 16-bit property can ask for). NaN and the
// infinities give printf's "nan", "inf" and "-inf".
std::string FormatFixed(double value, int width, int decimals);

#pragma once

// Numbers as text, always with a decimal point. The C run-time's conversions are of no use here: they follow
// whatever locale the host has set.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace XmlUtils {

// These read the decimal number that the text begins with, after any white space, and ignore the rest. A
// text without one gives 0. What is too large gives infinity, or the nearest int.
double ParseDouble(std::wstring_view text);
int ParseInt(std::wstring_view text);

// The low 32 bits of the number, so that a colour may be written signed or unsigned.
int ParseColor(std::wstring_view text);

// One number for each piece between blanks, tabs and line breaks. A comma separates nothing.
std::vector<double> ParseNumberList(std::wstring_view text);

// Fixed notation with six decimals.
std::wstring FormatDouble(double value);
std::wstring FormatInt(int value);

// Joined by single blanks.
std::wstring FormatNumberList(std::span<const double> values);

}  // namespace XmlUtils

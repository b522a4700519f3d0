#pragma once

#include <string>
#include <vector>

class QPdfWriter;

namespace vantrel {

// Lays print lines out on pages in a fixed-pitch font, so that print zones
// line up as columns. The font is sized for the longest line to fit the
// printable width (within sensible bounds), lines still too wide go on over
// the next line, and a new page starts when one is full.
void DrawTextPages(QPdfWriter& writer, const std::vector<std::string>& lines);

} // namespace vantrel

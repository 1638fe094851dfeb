#pragma once
// The fast paths (whole boxes painted span by span, 1:1 copies as row copies,
// a window's siblings beside its area skipped, ...) give exactly the results
// of the general paths; tests switch them off to compare the two.
namespace gdi {
bool& FastPathsEnabled();
}  // namespace gdi

#pragma once

namespace tolvane {

// Letter case as the client's texts have it: every UTF-16 unit maps to one
// unit by the invariant simple case mapping of Unicode (no culture, no
// mapping that changes the number of units: the sharp s stays as it is, the
// dotted capital I lowers to a plain i). A unit without a mapping, a
// surrogate included, maps to itself, so a character beyond the basic plane
// keeps its case. The table is generated (src/core/CaseMappingTable.cpp);
// StringHelper applies it to UTF-8 texts.
char16_t ToUpperInvariant(char16_t unit);
char16_t ToLowerInvariant(char16_t unit);

}  // namespace tolvane

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// The protected form in which the character file keeps the account password
// and the login verification digest: sealed with this installation's key, so
// the file never holds them in the clear and a copy of it is of no use on
// another device.
namespace StoredSecret {

// The text to store for a secret; empty for an empty secret, and empty when
// no key can be had (the secret is then not stored at all, never in the
// clear).
std::string Protect(std::string_view plain);

// The secret a stored text stands for. A text sealed by this installation
// gives its secret; a text of the sealed shape that does not open (a lost or
// foreign key, a damaged value) gives the empty secret; any other text is a
// value stored before protection was used and is taken as it stands (the next
// save stores it protected).
std::string Reveal(std::string_view stored);

}  // namespace StoredSecret

}  // namespace tolvane

#pragma once

#include <stdexcept>
#include <string>

namespace tolvane {

// The typed errors that collection misuse and bad arguments raise. They mirror
// the error kinds callers test for: a walk over a changed collection, a missing
// key, an index out of range, a bad argument and an operation never supported.
struct InvalidOperationError : std::logic_error {
    using std::logic_error::logic_error;
};
struct KeyNotFoundError : std::out_of_range {
    using std::out_of_range::out_of_range;
};
struct ArgumentError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};
struct ArgumentOutOfRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};
struct NotImplementedError : std::logic_error {
    using std::logic_error::logic_error;
};
// An object used after it was disposed (an enumerator after Dispose).
struct ObjectDisposedError : InvalidOperationError {
    using InvalidOperationError::InvalidOperationError;
};
// A text that does not have the expected form (an id, Base64).
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Bytes that do not decode (a damaged compressed stream).
struct InvalidDataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kCollectionModified = "Collection was modified; enumeration operation may not execute.";

}  // namespace tolvane

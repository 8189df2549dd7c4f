#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tolvane {

// The quick check of whether a received body is JSON text at all, before it
// goes to the JSON reader. It walks the text once, character by character,
// with a small state per object or array level. It is deliberately lenient
// (unquoted keys, single-quoted keys and values inside objects, and a comma
// before a closing brace pass) and rejects some valid texts (single quotes
// inside arrays, an array directly inside an array, and an opening bracket
// inside a quoted member value that no structure follows). The check never
// fails; it answers "not JSON".
//
// Indices count bytes of the UTF-8 text. Every byte of a non-ASCII character
// is an ordinary character here, so the answers are those of a walk over the
// characters.
class JsonHelper {
public:
    struct CharState {
        bool jsonStart = false;      // inside an object
        bool setDicValue = false;    // a member or object has been closed; stays set
        bool escapeChar = false;     // the previous character began an escape
        bool arrayStart = false;     // inside an array
        bool childrenStart = false;  // a nested object or array starts here
        int32_t state = 0;           // 0 reading a key, 1 reading a value
        // Progress of the current key (or array element) and value:
        // 0 not begun, 1 begun without quote, 2 with ', 3 with ", -1 closed by its quote.
        int32_t keyStart = 0;
        int32_t valueStart = 0;
        bool isError = false;  // the current character is not allowed here

        // Sets isError for character c; run before the state changes.
        void CheckIsError(char c);
    };

    static bool IsJson(std::string_view text);
    // errIndex: where the first offending character is in the trimmed text;
    // 0 when there is none or when the text fails the start test.
    static bool IsJson(std::string_view text, std::size_t& errIndex);
    // Trims CR, LF and blanks (not tabs) off both ends of `text`, then
    // checks that it is at least two characters long and is wrapped in {}
    // or [].
    static bool IsJsonStart(std::string_view& text);
    // The length of the object or array that begins the text; 0 when it
    // does not end before the text does. With breakOnErr the walk stops at
    // the first offending character: errIndex is then its index and so is the
    // result.
    static std::size_t GetValueLength(std::string_view text, bool breakOnErr, std::size_t& errIndex);
    // Moves the state on by character c (after CheckIsError); true when c
    // was structural.
    static bool SetCharState(char c, CharState& state);

    // Nesting deeper than this is not JSON (the JSON reader refuses it too);
    // it keeps a hostile body from exhausting the stack.
    static constexpr int32_t kMaxDepth = 1024;
};

}  // namespace tolvane

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace tolvane {

// Random texts for generated guest accounts and passwords. The character sets
// leave out the look-alikes 0, 1, i, l, o, I, L and O.
class RandomString : public StaticInstance<RandomString> {
public:
    static RandomString& Instance() { return GetInstance(); }

    // `custom` followed by random characters until the text has `length`
    // characters (UTF-16 units); `custom` itself when it is that long already.
    // The pool is the enabled sets in this order: digits, lower case, upper
    // case, the 32 ASCII punctuation characters. ArgumentError when characters
    // are needed and no set is enabled.
    std::string GetRandomString(int32_t length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                std::string_view custom) const;

private:
    friend class StaticInstance<RandomString>;
    RandomString() = default;
};

extern template class StaticInstance<RandomString>;

}  // namespace tolvane

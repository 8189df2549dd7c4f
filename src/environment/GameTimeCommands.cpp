#include "environment/GameTimeCommands.h"

#if defined(TOLVANE_DEV_TOOLS)

#include <cstdint>
#include <vector>

#include "core/NumberText.h"
#include "core/StringHelper.h"
#include "environment/GameTime.h"

namespace tolvane {

namespace {

// Two spaces in a row give an empty word, as the console splits.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t start = 0;
    for (;;) {
        const size_t space = text.find(' ', start);
        if (space == std::string_view::npos) {
            words.push_back(text.substr(start));
            return words;
        }
        words.push_back(text.substr(start, space - start));
        start = space + 1;
    }
}

bool Is(std::string_view word, const char* command) { return StringHelper::EngineFunc_Strncmp(word, command) == 0; }

}  // namespace

bool GameTimeCommands::Run(std::string_view strCommand) {
    const std::vector<std::string_view> words = Words(strCommand);
    const bool bAdd = Is(words[0], "/AddTime");
    if (!bAdd && !Is(words[0], "/SetTime")) return false;
    int32_t nValue = 0;
    if (words.size() < 2 || !TryParseInt32(words[1], nValue)) return true;
    GameTime& clock = GameTime::Instance();
    if (bAdd) clock.AddTime(static_cast<float>(nValue), true);
    else clock.SetTime(static_cast<float>(nValue));
    return true;
}

}  // namespace tolvane

#endif

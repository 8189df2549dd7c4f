/*
 * Turns a typed console line into a change of the shared GameTime clock: the first word chooses
 * between advancing and setting, the second gives the amount.
 */
#include "environment/GameTimeCommands.h"

#if defined(TOLVANE_DEV_TOOLS)

#include <cstdint>
#include <vector>

#include "core/NumberText.h"
#include "core/StringHelper.h"
#include "environment/GameTime.h"
#include "resources/ResText.h"

namespace tolvane {

namespace {

bool Is(std::string_view word, const char* command) { return StringHelper::EngineFunc_Strncmp(word, command) == 0; }

}  // namespace

bool GameTimeCommands::Run(std::string_view strCommand) {
    const std::vector<std::string_view> words = restext::Split(strCommand, ' ');
    const bool bAdd = Is(words[0], "/AddTime");
    if (!bAdd && !Is(words[0], "/SetTime")) return false;
    int32_t nValue = 0;
    if (words.size() < 2 || !TryParseInt32(words[1], nValue)) return true;
    GameTime& clock = GameTime::Instance();
    // The parsed integer becomes a float, so "/AddTime 90" passes 90.0f; beyond 16777216 not every
    // whole number survives the conversion exactly.
    if (bAdd) clock.AddTime(static_cast<float>(nValue), true);
    else clock.SetTime(static_cast<float>(nValue));
    return true;
}

}  // namespace tolvane

#endif

/*
 * Compares the text up to the first space with the command word; a match counts as handled even
 * when no puzzle window exists to open.
 */
#include "account/VerifyBoxCommands.h"

#if defined(TOLVANE_DEV_TOOLS)

#include "account/VerifyBoxLogic.h"
#include "core/StringHelper.h"
#include "world/Window.h"

namespace tolvane {

bool VerifyBoxCommands::Run(std::string_view strCommand) {
    const std::string_view word = strCommand.substr(0, strCommand.find(' '));
    if (StringHelper::EngineFunc_Strncmp(word, "/TestBox") != 0) return false;
    if (VerifyBoxLogic* window = Window<VerifyBoxLogic>()) window->TestVerifyBox();
    return true;
}

}  // namespace tolvane

#endif

#include "character/CharacterModule.h"

#include "character/LogicCommonNet.h"

namespace tolvane {

void InstallCharacterModule() { LogicCommonNet::InstallMsgHandlers(); }

}  // namespace tolvane

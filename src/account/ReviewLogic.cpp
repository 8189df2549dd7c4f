/*
 * Binds the prompt's two buttons, where the layout has them, to handlers that end in Close, which
 * hides the window through GameLogicManager under its own type. Without a root object nothing is
 * bound.
 */
#include "account/ReviewLogic.h"

#include "account/LoginLogic.h"
#include "world/GameLogicManager.h"

namespace tolvane {

void ReviewLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    if (auto good = FindWidgetUnder(m_RootObj, "Button_Good"))
        RegisterButton(
            *good, [this](platform::GameObject&) { Button_GoodOnButtonClick(); }, *this);
    if (auto close = FindWidgetUnder(m_RootObj, "Button_Close"))
        RegisterButton(
            *close, [this](platform::GameObject&) { Button_CloseOnButtonClick(); }, *this);
}

void ReviewLogic::Close() { GameLogicManager::GetInstance().SetUIVisable(GetLogicType(), false); }

}  // namespace tolvane

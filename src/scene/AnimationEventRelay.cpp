/*
 * Turns a clip event into a call on the GameObjectHelper of the same object, choosing the function
 * by the event's name and passing its string parameter where the handler takes one. Names are
 * compared exactly, case included, and nothing happens without an object, a helper or a matching
 * name.
 */
#include "scene/AnimationEventRelay.h"

#include "core/NumberText.h"
#include "scene/GameObjectHelper.h"

namespace tolvane {

void AnimationEventRelay::OnAnimationEvent(const platform::AnimationEvent& event) {
    if (!hasGameObject()) return;
    GameObjectHelper* helper = gameObject().GetComponent<GameObjectHelper>();
    if (!helper) return;
    const std::string& name = event.functionName;
    const std::string& text = event.stringParameter;
    // Filled by the parse in the last condition: a story_effect whose text is not an integer, such
    // as "abc", fails that condition and makes no call.
    int32_t nStoryEffect = 0;
    if (name == "HitPoint") helper->HitPoint(text);
    else if (name == "HitPoint1") helper->HitPoint1(text);
    else if (name == "HitPoint2") helper->HitPoint2(text);
    else if (name == "FXStart") helper->FXStart(text);
    else if (name == "ComboPoint") helper->ComboPoint(text);
    else if (name == "EnterAttackBy") helper->EnterAttackBy(text);
    else if (name == "InterruptState") helper->InterruptState(text);
    else if (name == "SearchPoint") helper->SearchPoint(text);
    else if (name == "FreezeAnim") helper->FreezeAnim(text);
    else if (name == "ShakePointStart") helper->ShakePointStart(text);
    else if (name == "ShakePointEnd") helper->ShakePointEnd(text);
    else if (name == "RightFootOnGround") helper->RightFootOnGround();
    else if (name == "LeftFootOnGround") helper->LeftFootOnGround();
    else if (name == "story_clear") helper->story_clear();
    else if (name == "story_effect" && TryParseInt32(text, nStoryEffect)) helper->story_effect(nStoryEffect);
}

}  // namespace tolvane

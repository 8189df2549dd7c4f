/*
 * Turns the hero portrait with each drag and turns the detail window's page after a swipe. The
 * first OnDrag of a touch fixes the swipe direction, and OnPress uses it and resets the touch.
 */
#include "environment/TouchMove.h"

#include "creatures/CPhotoPlayer.h"
#include "features/hero/HeroDetailLogic.h"
#include "world/Window.h"

namespace tolvane {

void TouchMove::OnDrag(platform::Vector2 delta) {
    if (!isTouch) {
        // A first delta.x of 2 sets neither flag, and later drags of this touch cannot.
        if (delta.x > kSwipeThreshold) isRight = true;
        else if (delta.x < -kSwipeThreshold) isLeft = true;
        isTouch = true;
    }
    if (const auto photo = m_pHeroPhoto.lock()) photo->ChangeEulerAngles(delta.x, delta.y);
}

void TouchMove::OnDragMove(platform::Vector2 delta) {
    if (!isTouch) return;
    if (const auto photo = m_pHeroPhoto.lock()) photo->ChangeEulerAngles(delta.x, delta.y);
}

void TouchMove::OnPress(bool isDown) {
    (void)isDown;
    HeroDetailLogic* detail = Window<HeroDetailLogic>();
    if ((isLeft || isRight) && detail && detail->IsShow()) detail->OnChangePage(isLeft);
    isTouch = isRight = isLeft = false;
}

}  // namespace tolvane

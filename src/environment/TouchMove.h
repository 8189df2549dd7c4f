#pragma once

#include <memory>

#include "platform/GameObject.h"
#include "platform/Vector2.h"

namespace tolvane {

class CPhotoPlayer;

// Swipes on the portrait area of the hero detail window: the drag turns the
// portrait, and a touch whose first drag went clearly left or right turns
// the window's page when it ends. The portrait is held weakly.
class TouchMove : public platform::Component {
public:
    // A first drag of more than this many pixels counts as a swipe.
    static constexpr float kSwipeThreshold = 3.0f;

    void OnDrag(platform::Vector2 delta);
    void OnDragMove(platform::Vector2 delta);
    // Called on both press and release.
    void OnPress();
    void SetCurShowHeroPhoto(const std::shared_ptr<CPhotoPlayer>& pPhoto) { m_pHeroPhoto = pPhoto; }

    bool isTouch = false;
    bool isRight = false;
    bool isLeft = false;
    std::weak_ptr<CPhotoPlayer> m_pHeroPhoto;
};

}  // namespace tolvane

#pragma once

#include <memory>

#include "platform/GameObject.h"
#include "platform/UIEventSystem.h"
#include "platform/Vector2.h"

namespace tolvane {

class CPhotoPlayer;

// Swipes on the portrait area of the hero detail window, as the widget
// toolkit delivers them: the drag turns the portrait, and a touch whose
// first drag went clearly left or right turns the window's page when it
// ends. The portrait is held weakly.
class TouchMove : public platform::UIEventListener {
public:
    // A first drag of more than this many pixels counts as a swipe.
    static constexpr float kSwipeThreshold = 3.0f;

    void OnDrag(platform::Vector2 delta) override;
    void OnDragMove(platform::Vector2 delta);
    // The same on press and release.
    void OnPress(bool isDown) override;
    void SetCurShowHeroPhoto(const std::shared_ptr<CPhotoPlayer>& pPhoto) { m_pHeroPhoto = pPhoto; }

    bool isTouch = false;
    bool isRight = false;
    bool isLeft = false;
    std::weak_ptr<CPhotoPlayer> m_pHeroPhoto;
};

}  // namespace tolvane

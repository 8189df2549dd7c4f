#pragma once

#include "ui/Logic.h"

namespace tolvane {

// The guide overlay: what the game-state switch needs of it, whether the
// overlay was up when the windows were swapped and the replay of its
// highlight effect. Its steps are built with the guide's own feature.
class GuideLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Guide;
    GuideLogic() : Logic(kWindowID) {}

    // The overlay was shown when the last game-state switch closed the
    // windows; the game state shows it again.
    bool m_bIsGuiding = false;

    // Restarts the highlight effect ("Texture_GuildEffect") when its object
    // is shown and names an effect.
    void ShowGuideEffet();
};

}  // namespace tolvane

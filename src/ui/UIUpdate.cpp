#include "ui/UIUpdate.h"

namespace tolvane {

void UIUpdate::Update(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    // No window is shown yet: a refresh request is simply taken.
    m_bNeedUpdateUI = false;
}

}  // namespace tolvane

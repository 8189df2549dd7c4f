#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/GameObject.h"

namespace tolvane {

struct CMRStatusInfo;

// One buff button: the altar buff's icon and the time it has left. Used by
// the battle display and the field maps' exploration display.
class Btn_buffCtrl : public platform::Component {
public:
    void Awake();

    // Nothing without the buff or its altar-buff row.
    void InitBufferData(const CMRStatusInfo* pInfo);
    // "{0:d2}:{1:d2}" minutes and seconds, or whole hours and the hour text
    // from 3600 seconds on; the not-met colour from 59 seconds down.
    void UpdateTime(const CMRStatusInfo* pInfo);
    void InitAdsBufferData(const std::string& strIcon, int64_t lEndTime);
    void UpdateAdsBuffTime(int64_t lEndTime);
    std::shared_ptr<platform::GameObject> GetBufferObject() const { return m_BufferObj.lock(); }
    // The buff's name and description in a confirm box; nothing when the
    // row lacks either.
    void Button_BufferOnClick(platform::GameObject& obj);

    int32_t m_nBufferID = 0;

private:
    void SetIcon(const std::string& strIcon, int32_t nQuality);
    void SetTimeText(int64_t lLeft, const std::string& strText);

    std::weak_ptr<platform::GameObject> m_BufferObj;
    std::weak_ptr<platform::GameObject> m_Item_Bg;
    std::weak_ptr<platform::GameObject> m_Item_Icon;
    std::weak_ptr<platform::GameObject> m_Label_Time;
};

}  // namespace tolvane

#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"

namespace tolvane {

// The tips window's widgets: its panel and the tip template (an object with
// a label under it and, usually, the animation that makes it rise and fade).
class MessageTipsUI {
public:
    explicit MessageTipsUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> GetMessageTipsObject() const { return m_MessageTips.lock(); }
    std::shared_ptr<platform::GameObject> GetPanel_MessageTipsObject() const { return m_Panel_MessageTips.lock(); }
    std::shared_ptr<platform::GameObject> GetAnimationObject() const { return m_Animation.lock(); }

private:
    std::weak_ptr<platform::GameObject> m_MessageTips;
    std::weak_ptr<platform::GameObject> m_Panel_MessageTips;
    std::weak_ptr<platform::GameObject> m_Animation;
};

// The floating tips (window 16): short texts that rise over the screen and
// fade by themselves. Texts queue and are released one a frame, at least
// 0.4 s apart; at most six tip objects exist, the seventh replacing the
// oldest. The window never hides, so game-state switches leave rising tips
// rising.
class MessageTipsLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_MessageTips;
    MessageTipsLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Hiding is refused: the tips layer stays up for the life of the process.
    void SetVisible(bool bShow) override;
    void UpdateUI(float fTime, float fDTime) override;

    // Asks for a tip: the request log keeps it, and the window queues it (an
    // empty text too: it shows nothing but uses its slot). Before the window
    // table exists there is no window, and the tip is only logged.
    static void ShowTips(const std::string& strText);
    // Drops the texts still waiting; tips on screen stay.
    void ClearlstTipsInfo() { m_lstTipsInfo.clear(); }

    const std::deque<std::string>& WaitingTips() const { return m_lstTipsInfo; }
    // The tip objects alive, oldest first.
    std::vector<std::shared_ptr<platform::GameObject>> Items() const;

    // Every text asked for through ShowTips since the log was cleared, oldest
    // first (the newest 64 are kept): what the debug dump and callers' tests
    // read, whether or not the window exists.
    static const std::vector<std::string>& Tips();
    static std::string LastTips();
    static void Clear();

    static constexpr size_t kMaxItems = 6;

    float m_fHoldShowTime = 1.0f;
    float m_fCurShowHoldTime = 0.0f;
    float m_fShowSpeed = 0.4f;

private:
    void InitData();
    void QueueTips(const std::string& strText);
    void StarShowTips(const std::string& strText);

    std::unique_ptr<MessageTipsUI> m_MessageTipsUI;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstItem;
    std::deque<std::string> m_lstTipsInfo;
};

}  // namespace tolvane

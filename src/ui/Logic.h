#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "ui/UIDefines.h"

namespace tolvane {

// The base of every window controller. A controller is bound once to its
// window's root object in the UI template and lives for the process; the
// window opens and closes only through SetVisible. The press handlers are
// what windows register as press listeners of their buttons, so that every
// button makes its sound on touch-down.
class Logic : public std::enable_shared_from_this<Logic> {
public:
    using UIUpdateCallBack = std::function<void()>;

    explicit Logic(eAllUIs id) : m_LogicType(id) {}
    virtual ~Logic() = default;
    Logic(const Logic&) = delete;
    Logic& operator=(const Logic&) = delete;

    // Binds the root: derived controllers call this first, then build their
    // view and register their widget listeners.
    virtual void InitLogic(const std::string& rootName);
    virtual bool LoadedAllGameObject() { return false; }
    virtual bool IsStatic() { return false; }
    virtual bool IsBackGround() { return false; }
    virtual bool IsTweenAlpha() { return true; }
    // The root's own active flag; its parents are not considered.
    virtual bool IsShow();
    virtual bool IsHaveSub() { return false; }
    // Windows with sub-windows override it.
    virtual void ColseSubWidget();
    // Shows or hides the window. Overrides call the base first and redraw
    // when showing; showing an open window again redraws it again.
    virtual void SetVisible(bool bShow);
    virtual void UnInitLogic() {}
    // Every frame for every window, open or not: must return quickly when
    // there is nothing to do.
    virtual void UpdateUI(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
    virtual void OnBtnPress(platform::GameObject& obj, bool bIsPressDown);
    virtual void OnBtnCloseWindowPress(platform::GameObject& obj, bool bIsPressDown);
    virtual void OnBtnPress_ByItem(platform::GameObject& obj, bool bIsPressDown);
    virtual void OnBtnPress_SellItem(platform::GameObject& obj, bool bIsPressDown);
    virtual void OnBtnPress_SelectHero(platform::GameObject& obj, bool bIsPressDown);
    virtual void OnBtnPress_ChickMapIcon(platform::GameObject& obj, bool bIsPressDown);
    virtual void OnBtnOpenWindowPress(platform::GameObject& obj, bool bIsPressDown) {
        (void)obj;
        (void)bIsPressDown;
    }
    // Drops cached data at log-out.
    virtual void ClearUIData() {}

    eAllUIs GetLogicType() const { return m_LogicType; }
    // Keeps the first callback; a second one is refused with a log line.
    void SetUiUpdateNotify(UIUpdateCallBack callback);
    const UIUpdateCallBack& GetUiUpdateNotify() const { return m_UiUpdateCallBack; }
    // Gives the widget the listener component unless it carries one.
    static void RegisterEventClick(platform::GameObject& obj);
    // Moves the root to the horizontal position nOffset * 0.5 over 1 s.
    void PanleOffset(int32_t nOffset);
    virtual std::shared_ptr<platform::GameObject> GetObjByName(const std::string& name) {
        (void)name;
        return nullptr;
    }

    const std::shared_ptr<platform::GameObject>& GetRootObj() const { return m_RootObj; }
    const std::string& GetRootName() const { return m_strRootName; }

    // Skipped a redraw while the whole UI root was hidden.
    bool m_bNeedRef = false;

protected:
    std::shared_ptr<platform::GameObject> m_RootObj;
    std::string m_strRootName;
    UIUpdateCallBack m_UiUpdateCallBack;
    eAllUIs m_LogicType;

private:
    static void PlayPressSound(int32_t nSound, bool bIsPressDown);
};

// One of the window's press handlers, each with its own sound on touch-down.
using ButtonPress = void (Logic::*)(platform::GameObject&, bool);

// Makes the widget clickable: the click goes to onClick, presses to the
// window's press handler (OnBtnPress, the click sound, unless another is
// named: the closing sound of a close button, the sound of an item).
void RegisterButton(platform::GameObject& obj, std::function<void(platform::GameObject&)> onClick, Logic& logic,
                    ButtonPress onPress = &Logic::OnBtnPress);

}  // namespace tolvane

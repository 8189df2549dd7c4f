/*
 * Gives the exchange window's logic access to its widgets without owning them. The constructor
 * fills one weak handle per object, and each getter turns its handle into a raw pointer on demand.
 * The same getter may therefore return an object at one time and null later, so callers have to
 * check the result on each use.
 */
#pragma once

#include <memory>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The exchange window's widgets, found by name among the objects tagged
// "UI/Exchange"; labels that are keys of the window text table show that
// table's text.
class ExchangeUI {
public:
    explicit ExchangeUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    // The shared pointer from lock() is gone when the getter returns, so the raw pointer is valid
    // only while something else owns the object: use it at once and do not store it. Null means
    // the object was not found or has been destroyed.
    platform::GameObject* GetExchangeObject() const { return m_Exchange.lock().get(); }
    platform::GameObject* GetObj_cdkeyObject() const { return m_obj_cdkey.lock().get(); }
    platform::GameObject* GetObj_downloadObject() const { return m_obj_download.lock().get(); }
    platform::GameObject* GetButton_CloseObject() const { return m_Button_Close.lock().get(); }
    platform::GameObject* GetButton_OKObject() const { return m_Button_OK.lock().get(); }
    platform::GameObject* GetButton_DownLoadObject() const { return m_Button_DownLoad.lock().get(); }
    platform::GameObject* GetLabel_InputExchangeObject() const { return m_Label_InputExchange.lock().get(); }
    platform::GameObject* GetLabel_InputIDObject() const { return m_Label_InputID.lock().get(); }
    platform::GameObject* GetLabel_InputKeyObject() const { return m_Label_InputKey.lock().get(); }
    platform::GameObject* GetCheckBox_LookPassObject() const { return m_CheckBox_LookPass.lock().get(); }

private:
    std::weak_ptr<platform::GameObject> m_Exchange;
    std::weak_ptr<platform::GameObject> m_obj_cdkey;
    std::weak_ptr<platform::GameObject> m_obj_download;
    std::weak_ptr<platform::GameObject> m_Button_Close;
    std::weak_ptr<platform::GameObject> m_Button_OK;
    std::weak_ptr<platform::GameObject> m_Button_DownLoad;
    std::weak_ptr<platform::GameObject> m_Label_InputExchange;
    std::weak_ptr<platform::GameObject> m_Label_InputID;
    std::weak_ptr<platform::GameObject> m_Label_InputKey;
    std::weak_ptr<platform::GameObject> m_CheckBox_LookPass;
};

}  // namespace tolvane

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"

namespace tolvane {

// The money bar's widgets.
class CommonMoneyUI {
public:
    explicit CommonMoneyUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> GetCommonMoneyObject() const { return m_CommonMoney.lock(); }
    std::shared_ptr<platform::GameObject> GetTPObject() const { return m_TP.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_DiamondObject() const { return m_Button_Diamond.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_DiamondObject() const { return m_Label_Diamond.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_GoldObject() const { return m_Button_Gold.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_GoldObject() const { return m_Label_Gold.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_TPObject() const { return m_Button_TP.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_TPObject() const { return m_Label_TP.lock(); }
    std::shared_ptr<platform::GameObject> GetSecretMoneyObject() const { return m_SecretMoney.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_SecretObject() const { return m_Label_Secret.lock(); }
    std::shared_ptr<platform::GameObject> GetGoldObject() const { return m_Gold.lock(); }
    std::shared_ptr<platform::GameObject> GetDiamondObject() const { return m_Diamond.lock(); }

    // The skin's substitute screens open (true) or close: nothing moves.
    void ChangeSkinPos(bool bChange) { (void)bChange; }

private:
    std::weak_ptr<platform::GameObject> m_CommonMoney;
    std::weak_ptr<platform::GameObject> m_TP;
    std::weak_ptr<platform::GameObject> m_Button_Diamond;
    std::weak_ptr<platform::GameObject> m_Label_Diamond;
    std::weak_ptr<platform::GameObject> m_Button_Gold;
    std::weak_ptr<platform::GameObject> m_Label_Gold;
    std::weak_ptr<platform::GameObject> m_Button_TP;
    std::weak_ptr<platform::GameObject> m_Label_TP;
    std::weak_ptr<platform::GameObject> m_SecretMoney;
    std::weak_ptr<platform::GameObject> m_Label_Secret;
    std::weak_ptr<platform::GameObject> m_Gold;
    std::weak_ptr<platform::GameObject> m_Diamond;
};

// The money bar (window 42) over the main-city, shop and recharge screens:
// gold and diamonds abbreviated, the TP currency and the secret-shop money
// in full. It holds no data of its own; every redraw reads the main role.
// Its gold and diamond buttons lead to the recharge window and its TP
// button to the shop, only while recharge is open.
class CommonMoneyLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_CommonMoney;
    CommonMoneyLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Showing redraws.
    void SetVisible(bool bShow) override;

    // Nothing without the main role or the view.
    void Refresh();
    void UpdateMoney(int32_t nMoney, int32_t nSliver);
    // The shop or the recharge window is open: the main-city screen keeps
    // the bar up for them.
    bool IsShowLeft() const;
    bool IsShowRight() const { return false; }

    void Button_GoldOnButtonClick(platform::GameObject& obj);
    void Button_DiamondOnButtonClick(platform::GameObject& obj);
    void Button_TPOnButtonClick(platform::GameObject& obj);

    CommonMoneyUI* GetCommonMoneyUI() const { return m_CommonMoneyUI.get(); }

private:
    void InitData();
    static void OpenRecharge();

    std::unique_ptr<CommonMoneyUI> m_CommonMoneyUI;
};

}  // namespace tolvane

/*
 * Small null-tolerant helpers for text lookup, tips, widget writes and button wiring. Callers can
 * pass the result of a widget lookup straight in, since a missing object or component turns the
 * call into nothing.
 */
#include "features/shops/ShopTexts.h"

#include "platform/UIWidgets.h"
#include "tables/CStringTable.h"
#include "ui/Logic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIView.h"

namespace tolvane {

const std::string& ShopTexts::Text(int32_t nID) {
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::string empty;
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(nID) : empty;
}

void ShopTexts::Tip(const std::string& strText) {
    if (!strText.empty()) MessageTipsLogic::ShowTips(strText);
}

void ShopTexts::SetLabel(platform::GameObject* obj, const std::string& strText) {
    if (!obj) return;
    // An empty text is written too and blanks the label, unlike Tip, which skips it.
    if (auto* label = obj->GetComponent<platform::UILabel>()) label->text = strText;
}

void ShopTexts::SetSprite(platform::GameObject* obj, const std::string& strSprite) {
    if (!obj) return;
    if (auto* sprite = obj->GetComponent<platform::UISprite>()) sprite->spriteName = strSprite;
}

void ShopTexts::SetActive(platform::GameObject* obj, bool bActive) {
    if (obj) obj->SetActive(bActive);
}

void ShopTexts::SetButtonEnabled(platform::GameObject* obj, bool bEnable) {
    if (!obj) return;
    if (auto* button = obj->GetComponent<platform::UIButton>()) button->isEnabled = bEnable;
}

void ShopTexts::WireButton(platform::GameObject* obj, Logic& logic, std::function<void()> onClick, bool bCloseSound) {
    if (!obj) return;
    // The handler owns onClick, so whatever that captures by reference must outlive the button. An
    // empty function would throw on the first click.
    RegisterButton(
        *obj, [onClick = std::move(onClick)](platform::GameObject&) { onClick(); }, logic,
        bCloseSound ? &Logic::OnBtnCloseWindowPress : &Logic::OnBtnPress);
}

std::shared_ptr<platform::GameObject> ShopTexts::FindTop(platform::GameObject& root, const std::string& window,
                                                         const std::string& name) {
    // Children go first, in order, and the first hit wins. Starting at the root would return a
    // root named like its child instead of the child.
    for (int32_t i = 0; i < root.transform().childCount(); ++i)
        if (auto hit = UIView::SearchTagged(root.transform().GetChild(i).gameObject(), window, name)) return hit;
    return UIView::FindTagged(root, window, name);
}

}  // namespace tolvane

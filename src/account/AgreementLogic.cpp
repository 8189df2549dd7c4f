/*
 * Runs the agreement window in two modes chosen by m_bShowMainUI: consent, where the guard panel
 * shows and the texts can be opened from it, and plain reading, where only the text panel is used.
 * SetShowMainUI sets the mode and InitShow turns it into panel states. Accepting runs the payment
 * component's start-up callbacks and then hands control back to LoginLogic. ShowAgreeText fills
 * one label per paragraph from PersonalXML, reusing the labels of earlier calls, and OnLinkClick
 * puts a paragraph's address on the clipboard.
 */
#include "account/AgreementLogic.h"

#include "account/LoginLogic.h"
#include "account/Purchase.h"
#include "core/NumberText.h"
#include "platform/Application.h"
#include "platform/Storage.h"
#include "platform/UIWidgets.h"
#include "settings/PersonalXML.h"
#include "ui/UIMessageManager.h"
#include "ui/WidgetValues.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

std::string AgreementLogic::GetLinkURL(const std::string& strText) {
    static constexpr std::string_view kOpen = "[url=";
    const size_t at = strText.find(kOpen);
    if (at == std::string::npos) return {};
    const size_t from = at + kOpen.size();
    // The address runs from just after the 5-character opening to the next ']': a tag at index 4
    // with its ']' at 20 gives from 9 and 11 characters. A tag that is not closed yields no link.
    const size_t end = strText.find(']', from);
    if (end == std::string::npos) return {};
    std::string url = strText.substr(from, end - from);
    // The length test wants at least one character after the scheme, so a bare scheme is refused;
    // the comparison is case-sensitive.
    const auto starts = [&url](std::string_view scheme) {
        return url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0;
    };
    if (!starts("http://") && !starts("https://")) return {};
    return url;
}

void AgreementLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    m_panelGurard = FindWidgetUnder(m_RootObj, "Panel_Gurard");
    m_labelMainText = FindWidgetUnder(m_RootObj, "Label_MainText");
    m_panelAgree = FindWidgetUnder(m_RootObj, "Panel_Agree");
    m_labelAgreeTitle = FindWidgetUnder(m_RootObj, "Label_AgreeTitle");
    m_tableAgree = FindWidgetUnder(m_RootObj, "Table_Agree");
    m_labelAgreeText = FindWidgetUnder(m_RootObj, "Label_AgreeText");
    RegisterButtons(m_RootObj, *this,
                    {
                        {"Button_BackAgree", &AgreementLogic::Button_BackAgreeOnButtonClick},
                        {"Button_GuardAgree", &AgreementLogic::Button_GuardAgreeOnButtonClick},
                        {"Button_GuiardCancle", &AgreementLogic::Button_GuiardCancleOnButtonClick},
                        {"Button_GuardAgreeLook1", &AgreementLogic::Button_GuardAgreeLook1OnButtonClick},
                        {"Button_GuardAgreeLook2", &AgreementLogic::Button_GuardAgreeLook2OnButtonClick},
                    });
    // The mode may have been set before the widgets were found, when InitShow had no panels to act
    // on, so it is applied again here.
    InitShow();
}

void AgreementLogic::InitShow() {
    if (m_bShowMainUI) {
        if (m_panelGurard) m_panelGurard->SetActive(true);
        if (m_panelAgree) m_panelAgree->SetActive(false);
    } else if (m_panelGurard) {
        m_panelGurard->SetActive(false);
    }
}

void AgreementLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (bVisable) ShowMainAgree();
}

void AgreementLogic::ShowMainAgree() {
    if (!m_bShowMainUI || !m_labelMainText) return;
    if (auto* label = m_labelMainText->GetComponent<platform::UILabel>())
        label->text = PersonalXML::Instance().m_strMainText.value_or(std::string());
}

void AgreementLogic::SetShowMainUI(bool bShow) {
    m_bShowMainUI = bShow;
    InitShow();
}

void AgreementLogic::CheckShow() {
    if (!m_bShowMainUI && !IsShow()) SetVisible(true);
}

// The start-up callbacks run before consent mode is cleared and the login resumes, so whatever
// they start is set going ahead of CheckReqServerData. Purchase and LoginLogic may each be absent,
// and that step is then skipped.
void AgreementLogic::Button_GuardAgreeOnButtonClick() {
    SetVisible(false);
    if (Purchase* purchase = Purchase::GetPurchaseObject()) purchase->DoAllInitCallBack();
    SetShowMainUI(false);
    if (LoginLogic* login = Window<LoginLogic>()) login->CheckReqServerData();
}

void AgreementLogic::Button_GuiardCancleOnButtonClick() {
    ShowWarmBox(
        eEnumType_AgreeCancelQuit,
        [](bool bYes) {
            if (bYes) platform::Application::Quit();
        },
        eTypeYesNo);
}

// In consent mode only the text panel closes and the guard panel stays for the player's answer;
// otherwise the whole window goes.
void AgreementLogic::Button_BackAgreeOnButtonClick() {
    if (m_bShowMainUI) {
        if (m_panelAgree) m_panelAgree->SetActive(false);
    } else {
        SetVisible(false);
    }
}

std::vector<std::shared_ptr<platform::GameObject>> AgreementLogic::ParagraphLabels() const {
    std::vector<std::shared_ptr<platform::GameObject>> labels;
    if (!m_tableAgree) return labels;
    platform::Transform& table = m_tableAgree->transform();
    for (int32_t i = 0; i < table.childCount(); ++i) {
        platform::GameObject& child = table.GetChild(i).gameObject();
        // Children without a UILabel are skipped, so callers may use the component unchecked.
        // Hidden labels are included, which lets ShowAgreeText reuse them.
        if (child.GetComponent<platform::UILabel>()) labels.push_back(child.shared_from_this());
    }
    return labels;
}

void AgreementLogic::ShowAgreeText(bool bUse, bool bPrivacy, bool bThird) {
    (void)bThird;  // no third text exists
    if (!m_bShowMainUI && !IsShow()) SetVisible(true);
    const PersonalXML& texts = PersonalXML::Instance();
    std::string strTitle;
    const std::vector<std::string>* paragraphs = nullptr;
    if (bUse) {
        strTitle = texts.m_strUserAgree_Title.value_or(std::string());
        paragraphs = &texts.m_lstUserAgree_Text;
    } else if (bPrivacy) {
        strTitle = texts.m_strPrivacyPolicy_Title.value_or(std::string());
        paragraphs = &texts.m_lstPrivacyPolicy_Text;
    }
    widget::SetLabel(m_labelAgreeTitle, strTitle);
    if (m_labelAgreeText && m_tableAgree && paragraphs && !paragraphs->empty()) {
        m_labelAgreeText->SetActive(false);
        std::vector<std::shared_ptr<platform::GameObject>> labels = ParagraphLabels();
        // Labels are added but not destroyed: with 3 labels and 5 paragraphs two copies get the
        // suffixes 3 and 4, and a later text of 2 paragraphs hides labels 2 to 4 below. The
        // template must carry a UILabel, as each copy is filled through it.
        while (labels.size() < paragraphs->size()) {
            std::shared_ptr<platform::GameObject> copy = platform::GameObject::Instantiate(*m_labelAgreeText);
            copy->name = m_labelAgreeText->name + IntToString(static_cast<int64_t>(labels.size()));
            copy->transform().SetParent(&m_tableAgree->transform());
            copy->SetActive(true);
            labels.push_back(std::move(copy));
        }
        for (size_t i = 0; i < labels.size(); ++i) {
            platform::GameObject& obj = *labels[i];
            if (i >= paragraphs->size()) {
                obj.SetActive(false);
                continue;
            }
            obj.SetActive(true);
            auto* label = obj.GetComponent<platform::UILabel>();
            label->text = (*paragraphs)[i];
            if (!GetLinkURL(label->text).empty()) {
                auto& button = obj.GetOrAddComponent<platform::UIButton>();
                auto& collider = obj.GetOrAddComponent<platform::UICollider>();
                button.isEnabled = true;
                collider.enabled = true;
                label->color = platform::Color{0.0f, 0.0f, 1.0f, 1.0f};
                UIMessageManager& events = UIMessageManager::GetInstance();
                // A reused label may still hold the click handler from an earlier text, so that
                // one is taken off first.
                events.RemoveClickNotify(obj);
                events.AddClickNotify(obj, [this](platform::GameObject& o) { OnLinkClick(o); });
            } else {
                // This label may have held a link in the text shown before; its click parts are
                // switched off, not removed, for later reuse.
                if (auto* button = obj.GetComponent<platform::UIButton>()) button->isEnabled = false;
                if (auto* collider = obj.GetComponent<platform::UICollider>()) collider->enabled = false;
            }
        }
    }
    if (m_panelAgree) m_panelAgree->SetActive(true);
    // Laid out last, once texts and active states are final.
    if (m_tableAgree)
        if (auto* table = m_tableAgree->GetComponent<platform::UITable>()) table->Reposition();
}

void AgreementLogic::OnLinkClick(platform::GameObject& label) {
    const auto* text = label.GetComponent<platform::UILabel>();
    const std::string url = text ? GetLinkURL(text->text) : std::string();
    if (url.empty()) return;
    // Copied for the player to open; the window never opens it itself.
    platform::SetClipboardText(url);
    ShowWarmBox(eEnumType_URLCopySucceed);
}

}  // namespace tolvane

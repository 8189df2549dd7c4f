/*
 * Loads the share texts, game name and advert switch, then tells the settings window through
 * SettingsHooks to refresh; a share text is later drawn at random from the list.
 */
#include "settings/ShareTextXML.h"

#include "core/UnManagedHelper.h"
#include "settings/SettingsHooks.h"
#include "settings/XmlSettingsReader.h"

namespace tolvane {

void ShareTextXML::LoadXML(const std::string* strContent) {
    // Only the list is emptied up front. After a failed read there are no share texts, while the
    // game name and the switch keep their values unless the read had already reached them.
    m_lstAllText.clear();
    XmlSettingsReader::Load("share texts", strContent, [this](const XmlElement& root) {
        for (const XmlElement& element : root.Children()) {
            if (element.Tag() == "share") {
                m_lstAllText.push_back(XmlSettingsReader::TextOrEmpty(element, "text"));
            } else if (element.Tag() == "game") {
                m_strGameName = XmlSettingsReader::TextOrEmpty(element, "name");
                m_bOpenAdver = XmlSettingsReader::FlagNotZero(element, "openAdver");
            }
        }
    });
    SettingsHooks::SystemSettingInitShow();
}

std::string ShareTextXML::GetRandShareText() const {
    // With an empty list there is no valid index to draw, so the caller gets the four-letter word
    // "null" as ordinary text.
    if (m_lstAllText.empty()) return "null";
    return m_lstAllText[static_cast<size_t>(UnManagedHelper::rand(static_cast<int32_t>(m_lstAllText.size())))];
}

template class StaticInstance<ShareTextXML>;

}  // namespace tolvane

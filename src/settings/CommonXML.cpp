#include "settings/CommonXML.h"

#include "settings/SettingsHooks.h"
#include "settings/XmlSettingsReader.h"

namespace tolvane {

void CommonXML::LoadXML(const std::string* strText) {
    XmlSettingsReader::Load("common.xml", strText, [this](const XmlElement& root) {
        for (const XmlElement& element : root.Children) ReadElement(element);
    });
    SettingsHooks::PurchaseInfo();
}

void CommonXML::ReadElement(const XmlElement& element) { (void)element; }

}  // namespace tolvane

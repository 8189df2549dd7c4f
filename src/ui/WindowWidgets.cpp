/*
 * Binds a window's tagged widgets by name and builds the declarations of item slots. The two
 * halves share no state: a WindowWidgets object scans its root once at construction and answers
 * Get from that map, while the DeclareItemSlot functions only append to a layout's widget list.
 */
#include "ui/WindowWidgets.h"

#include <algorithm>

#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "tables/CString_UITable.h"
#include "ui/UICommon.h"

namespace tolvane {

WindowWidgets::WindowWidgets(platform::GameObject& root, const std::string& window)
    : m_window(window), m_root(root.name) {
    const std::string tag = "UI/" + window;
    root.ForEachInHierarchy([this, &tag](platform::GameObject& obj) {
        // try_emplace leaves an existing entry alone, so of two objects with one name the first
        // visited stays bound. Objects added under the root later are not found.
        if (obj.tag == tag) m_widgets.try_emplace(obj.name, obj.weak_from_this());
    });
    LocaliseLabels(root);
}

std::shared_ptr<platform::GameObject> WindowWidgets::Get(std::string_view name) const {
    const auto found = m_widgets.find(name);
    if (found == m_widgets.end()) {
        platform::ReportMissingWidget(m_window, m_root, name);
        return nullptr;
    }
    // A bound name whose object has since been destroyed gives null here, without the warning.
    return found->second.lock();
}

void WindowWidgets::LocaliseLabels(platform::GameObject& root) {
    const CString_UITable* texts = CString_UITable::Instance();
    if (!texts) return;
    for (platform::UILabel* label : root.GetComponentsInChildren<platform::UILabel>(true)) {
        if (label->text.empty()) continue;
        // The row's text overwrites the key in the label itself, so a second run would look up the
        // translated text.
        if (const CString_UIPair* row = texts->GetString_UIPair(label->text)) label->text = row->m_strInfo;
    }
}

void DeclareItemSlot(UIWindowLayout& layout, const std::string& name, const std::string& parent, UIWidgetKind kind,
                     bool active) {
    DeclareItemSlot(layout, UIWidgetDecl{name, kind, parent, "", active});
}

void DeclareItemSlot(UIWindowLayout& layout, const UIWidgetDecl& slot) {
    layout.widgets.push_back(slot);
    // A slot B with parent A gets its parts under "A/B", one without a parent under "B".
    DeclareItemSlotParts(layout, slot.parent.empty() ? slot.name : slot.parent + "/" + slot.name);
}

void DeclareItemSlotParts(std::vector<UIWidgetDecl>& widgets, const std::string& path) {
    using K = UIWidgetKind;
    // The parts the routines show only for some items start hidden.
    const UIWidgetDecl parts[] = {
        {UICommon::s_strGround, K::Sprite, path, ""},
        {UICommon::s_strIcon, K::Sprite, path, ""},
        {UICommon::s_strCount, K::Label, path, ""},
        {UICommon::s_strName, K::Label, path, ""},
        WithEffect({UICommon::s_strTextureEffect, K::Object, path, "", false}),
        {UICommon::s_strIntensify, K::Label, path, "", false},
        {UICommon::s_strSuiPianIcon, K::Sprite, path, "", false},
        {UICommon::s_strLock, K::Label, path, "", false},
    };
    for (const UIWidgetDecl& part : parts) {
        // Parent and name must both match, so a part declared beforehand keeps its own settings,
        // while the same part name under another slot does not count.
        const bool bDeclared = std::any_of(widgets.begin(), widgets.end(), [&](const UIWidgetDecl& d) {
            return d.parent == path && d.name == part.name;
        });
        if (!bDeclared) widgets.push_back(part);
    }
}

}  // namespace tolvane

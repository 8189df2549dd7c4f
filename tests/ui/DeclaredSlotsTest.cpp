#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/UIWidgets.h"
#include "testsupport/game/UiFixture.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UILayout.h"

namespace tolvane::test {
namespace {

using DeclaredSlotsTest = UiTest;

// Every item slot the windows declare (an object holding an icon and a
// quality frame) carries every part the item icon routines fill, each with
// its widget: a slot that lacks one shows no glow, badge, name or count.
TEST_F(DeclaredSlotsTest, EveryDeclaredItemSlotCarriesEveryPart) {
    using platform::GameObject;
    struct Part {
        const char* name;
        bool (*has)(const GameObject&);
    };
    const auto sprite = [](const GameObject& o) { return o.GetComponent<platform::UISprite>() != nullptr; };
    const auto label = [](const GameObject& o) { return o.GetComponent<platform::UILabel>() != nullptr; };
    const auto effect = [](const GameObject& o) { return o.GetComponent<UIEffectCtrl>() != nullptr; };
    const Part parts[] = {
        {UICommon::s_strGround, sprite},      {UICommon::s_strIcon, sprite},          {UICommon::s_strCount, label},
        {UICommon::s_strName, label},         {UICommon::s_strTextureEffect, effect}, {UICommon::s_strIntensify, label},
        {UICommon::s_strSuiPianIcon, sprite}, {UICommon::s_strLock, label},
    };
    int32_t nSlots = 0;
    std::vector<std::string> faults;
    for (const UIWindowLayout& layout : UILayouts::All()) {
        const auto root = UILayouts::Build(layout.window);
        root->ForEachInHierarchy([&](GameObject& obj) {
            if (!obj.transform().Find(UICommon::s_strIcon) || !obj.transform().Find(UICommon::s_strGround)) return;
            ++nSlots;
            for (const Part& part : parts) {
                const platform::Transform* child = obj.transform().Find(part.name);
                if (!child || !part.has(child->gameObject()))
                    faults.push_back(layout.window + "/" + obj.name + ": no " + part.name);
            }
        });
    }
    EXPECT_GT(nSlots, 100);
    std::string list;
    for (const std::string& fault : faults) list += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " missing parts:" << list;
}

}  // namespace
}  // namespace tolvane::test

/*
 * Builds window layouts by name and searches the resulting object trees for the children that the
 * hero, item and equipment controllers work with. For hero cells the expected parts come from
 * lists the controllers publish; for item and equipment cells the controller is attached and its
 * weak references are inspected afterwards. Both table tests collect their findings as text and
 * assert once at the end, so one run names each missing part instead of stopping at the first. The
 * last test checks that a label search in the detail window lands on the window's own label.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "HeroTestKit.h"
#include "features/growth/HeroEquipItemCtrl.h"
#include "features/hero/HeroDetailUI.h"
#include "features/hero/HeroHeadCtrl.h"
#include "features/hero/HeroIconCtrl.h"
#include "features/hero/HeroInfoBigCtrl.h"
#include "features/items/StoreItemCtrl.h"
#include "frame/GameModules.h"
#include "platform/UIWidgets.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UILayout.h"

namespace tolvane::test {
namespace {

// CellPart is a different type for each controller, so the lists are copied into this common form.
// That lets one table of cases mix icon, head and big cells.
struct Part {
    std::string name;
    UIWidgetKind kind;
    bool effect = false;
};

// C cannot be deduced from what Parts() returns unless that is exactly a span of const
// CellPart<C>, since template deduction does not convert containers to spans.
template <class C>
std::vector<Part> PartsOf(std::span<const hero_cells::CellPart<C>> parts) {
    std::vector<Part> names;
    for (const auto& part : parts) names.push_back({part.name, part.kind, part.effect});
    return names;
}

// Whether the object carries what a widget of that kind is.
bool HasKind(const platform::GameObject& obj, UIWidgetKind kind) {
    using K = UIWidgetKind;
    switch (kind) {
        case K::Sprite: return obj.GetComponent<platform::UISprite>() != nullptr;
        case K::Label: return obj.GetComponent<platform::UILabel>() != nullptr;
        case K::Grid: return obj.GetComponent<platform::UIGrid>() != nullptr;
        case K::Toggle: return obj.GetComponent<platform::UIToggle>() != nullptr;
        // A kind without a case above passes on the presence of the child alone. A new kind that
        // should be verified by its component needs its own case here.
        default: return true;
    }
}

// The object at that path of the tree ("A/B": the first B below the first
// A), or none.
const platform::GameObject* At(const platform::GameObject& root, const std::string& path) {
    // Without a slash, find gives npos and substr(0, npos) is the whole path. "Grid_Hero/HeroInfo"
    // splits into "Grid_Hero" here and "HeroInfo" for the recursive call.
    const size_t slash = path.find('/');
    const std::string name = path.substr(0, slash);
    const platform::GameObject* found = nullptr;
    // The cast is needed because the walk is called on a mutable object; the lambda itself changes
    // nothing in the tree. Testing found first keeps the earliest match when several objects share
    // the name.
    const_cast<platform::GameObject&>(root).ForEachInHierarchy([&found, &name](platform::GameObject& obj) {
        if (!found && obj.name == name) found = &obj;
    });
    // A missing segment ends the search with null, and so does a later one inside the first match.
    // The search does not go back to try a second object with the same name as an earlier segment.
    if (!found || slash == std::string::npos) return found;
    return At(*found, path.substr(slash + 1));
}

class DeclaredCellsTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        RegisterGameWindows();
    }
};

// Every cell a window hands to a hero cell controller carries,
// as a direct child with its widget, every part that controller reads; the
// star rows their nine stars and the roster cells their lock marks. A cell
// that loses a part fails here by window, cell and part.
TEST_F(DeclaredCellsTest, EveryHeroCellCarriesThePartsItsControllerReads) {
    struct Case {
        const char* window;
        std::string cell;
        std::vector<Part> parts;
        bool bStars = false;  // a star row of nine stars
        bool bLocks = false;  // the lock marks under "obj_Lock"
    };
    // The expectations are taken from the controllers themselves, so a part added to a
    // controller's list is checked in each of its cells without a change here.
    const std::vector<Part> icon = PartsOf(HeroIconCtrl::Parts());
    const std::vector<Part> head = PartsOf(HeroHeadCtrl::Parts());
    const std::vector<Part> big = PartsOf(HeroInfoBigCtrl::Parts());
    // Flags left out of a row stay false, so the head cells are checked for neither stars nor lock
    // marks. A path with a slash pins the cell below a particular grid, where the bare name could
    // match an earlier object.
    std::vector<Case> cases = {
        {"HeroDetail", "Icon_HeroStateMaterial1", icon, true},
        {"HeroDetail", "Icon_HeroStateMaterial2", icon, true},
        {"HeroDetail", "Icon_HeroStateMaterial3", icon, true},
        {"WineHouseScene", "Icon_OneHero", icon, true},
        {"HeroWuXing", "CurHeroHead", head},
        {"HeroWuXing", "NextHeroHead", head},
        {"HeroQuickLvUp", "CurHeroHead", head},
        {"HeroUpStarLv", "Icon_HeroHead", head},
        {"FirstCh", "Icon_HeroInfo", head},
        {"Signin", "Icon_HeroHead", head},
        {"Hero", "HeroInfo", big, true, true},
        {"HeroStateSelect", "HeroInfo", big, true, true},
        {"HeroUpStarLv", "Grid_HeroInfo/HeroInfo", big, true, true},
        {"Gym", "Grid_Hero/HeroInfo", big, true, true},
    };
    // Both ends are included: the names run from Icon_Item1 to Icon_Item10.
    for (int32_t i = 1; i <= 10; ++i) cases.push_back({"WineHouseScene", "Icon_Item" + std::to_string(i), icon, true});
    std::vector<std::string> faults;
    for (const Case& c : cases) {
        // The tree must stay alive through the whole iteration, because cell, child, row and lock
        // are plain pointers into it. Each case builds its own tree, so cases do not affect each
        // other.
        const auto root = UILayouts::Build(c.window);
        const platform::GameObject* cell = At(*root, c.cell);
        const std::string where = std::string(c.window) + "/" + c.cell;
        if (!cell) {
            faults.push_back(where + ": no such cell");
            continue;
        }
        for (const Part& part : c.parts) {
            // At searches the whole depth below an object, while this lookup is for a direct
            // child. A part nested one level deeper than the controller expects therefore counts
            // as missing.
            const platform::Transform* child = cell->transform().Find(part.name);
            // The order of the tests matters: the child is checked for null before its widget is
            // read, and the effect is looked at only once the widget is right. One part therefore
            // yields at most one fault.
            if (!child || !HasKind(child->gameObject(), part.kind)) faults.push_back(where + ": no " + part.name);
            else if (part.effect && !child->gameObject().GetComponent<UIEffectCtrl>())
                faults.push_back(where + ": " + part.name + " carries no effect");
        }
        // The pointer is null for cells without the star flag, which skips the loop. Each star
        // must be a direct child of the row and carry a toggle; a bad fourth star in the Hero
        // window is reported as "Hero/HeroInfo: no Grid_Star/Star4".
        if (const platform::GameObject* row = c.bStars ? At(*cell, "Grid_Star") : nullptr)
            for (int32_t k = 1; k <= 9; ++k)
                if (const platform::Transform* star = row->transform().Find("Star" + std::to_string(k));
                    !star || !HasKind(star->gameObject(), UIWidgetKind::Toggle))
                    faults.push_back(where + ": no Grid_Star/Star" + std::to_string(k));
        // The two marks need only exist as direct children; no widget kind is asked of them.
        if (const platform::GameObject* lock = c.bLocks ? At(*cell, "obj_Lock") : nullptr)
            for (const char* mark : {"Sprite_Lock", "Sprite_UnLock"})
                if (!lock->transform().Find(mark)) faults.push_back(where + ": no obj_Lock/" + mark);
    }
    std::string list;
    for (const std::string& fault : faults) list += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " missing parts:" << list;
}

// The bag's item cell and the equipment cell, attached to the cells the
// windows hand them as the windows attach them, find every part they bind.
TEST_F(DeclaredCellsTest, EveryItemAndEquipmentCellFindsEveryPartItBinds) {
    using Ref = std::weak_ptr<platform::GameObject>;
    // One row per cell. The flag decides which controller is attached and with it which list of
    // references is examined.
    struct Case {
        const char* window;
        std::string cell;
        bool bEquip;  // the equipment cell, else the bag's item cell
    };
    std::vector<Case> cases = {
        {"Store", "StoreItem", false},    {"CangKu", "CangKuItem", false},         {"ItemInfoTips", "ItemInfo", false},
        {"HeroEquip", "EquipItem", true}, {"ItemInfoTips", "EquipNeedItem", true},
    };
    // The detail window's equipment slots take the bag's item cell, not the equipment cell, hence
    // false.
    for (const char* slot : {"HeroEquip_Armour", "HeroEquip_Shoe", "HeroEquip_Necklace", "HeroEquip_Access",
                             "HeroEquip_Ring", "HeroEquip_Weapon"})
        cases.push_back({"HeroDetail", slot, false});
    std::vector<std::string> faults;
    for (const Case& c : cases) {
        const auto root = UILayouts::Build(c.window);
        // At returns a const pointer, but attaching a controller works on a mutable cell.
        platform::GameObject* cell = const_cast<platform::GameObject*>(At(*root, c.cell));
        const std::string where = std::string(c.window) + "/" + c.cell;
        if (!cell) {
            faults.push_back(where + ": no such cell");
            continue;
        }
        // Pairs each expected child name with the address of the controller's field for it. The
        // addresses are read after the branch that attached the controller has ended, so the
        // controller has to outlive that branch.
        std::vector<std::pair<const char*, const Ref*>> bound;
        if (c.bEquip) {
            const HeroEquipItemCtrl& e = HeroEquipItemCtrl::Attach(*cell);
            bound = {{"Item_Icon", &e.m_Item_Icon},
                     {"Item_Quality", &e.m_Item_Quality},
                     {"Label_Count", &e.m_Label_Count},
                     {"Item_Intensify", &e.m_Item_Intensify},
                     {"Sprite_SelItem", &e.m_Sprite_SelItem},
                     {"Sprite_BetterPic", &e.m_Sprite_BetterPic},
                     {"Sprite_Up", &e.m_Sprite_Up},
                     {"Sprite_Down", &e.m_Sprite_Down},
                     {"item_gem1", &e.m_item_gem1},
                     {"item_gem2", &e.m_item_gem2},
                     {"item_gem3", &e.m_item_gem3}};
        } else {
            const StoreItemCtrl& b = StoreItemCtrl::Attach(*cell);
            bound = {{"Item_Bg", &b.m_Item_Bg},
                     {"Item_Icon", &b.m_Item_Icon},
                     {"Item_Quality", &b.m_Item_Quality},
                     {"Label_Count", &b.m_Label_Count},
                     {"Sprite_Sel", &b.m_Sprite_Sel},
                     {"item_gem1", &b.m_item_gem1},
                     {"item_gem2", &b.m_item_gem2},
                     {"item_gem3", &b.m_item_gem3},
                     {"Sprite_Lock", &b.m_Sprite_Lock},
                     {"Label_New", &b.m_Label_New},
                     {"Item_name", &b.m_Item_name},
                     {"tishi", &b.m_tishi},
                     {"Sprite_Effect", &b.m_Sprite_Effect}};
        }
        // An expired reference means the controller bound nothing under that name, or the object
        // it bound is gone. The tree in root is still alive here, so the second does not come from
        // the layout being dropped.
        for (const auto& [name, ref] : bound)
            if (ref->expired()) faults.push_back(where + ": no " + name);
        // Looks one level further into the gem sockets, each of which needs an icon of its own. A
        // missing socket is passed over because the loop above already reports its unbound
        // reference.
        for (const char* gem : {"item_gem1", "item_gem2", "item_gem3"})
            if (const platform::GameObject* socket = At(*cell, gem); socket && !socket->transform().Find("Item_Icon"))
                faults.push_back(where + ": no " + gem + "/Item_Icon");
    }
    std::string list;
    for (const std::string& fault : faults) list += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " missing parts:" << list;
}

// The hero-state material icons carry a name label of their own, and the
// detail window's view still takes its own name label for the unit's name.
TEST_F(DeclaredCellsTest, TheHeroDetailsNameLabelIsItsOwnNotAMaterialIcons) {
    // The view searches a tree that holds several name labels, so this guards against a lookup
    // that takes whichever comes first.
    const auto root = UILayouts::Build(HeroDetailUI::kWindow);
    const HeroDetailUI view(*root);
    const auto name = view.GetLabel_HeroNameObject();
    ASSERT_NE(name, nullptr);
    ASSERT_NE(name->transform().parent(), nullptr);
    // The parent tells the labels apart: the window's own label hangs directly under "HeroDetail",
    // while one inside a material icon would have a different parent.
    EXPECT_EQ(name->transform().parent()->gameObject().name, "HeroDetail");
}

}  // namespace
}  // namespace tolvane::test

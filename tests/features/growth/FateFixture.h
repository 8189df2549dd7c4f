#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GrowthFixture.h"
#include "character/BagRecords.h"
#include "character/HeroRecords.h"
#include "features/growth/IconFateItemCtrl.h"
#include "features/hero/HeroData.h"
#include "platform/UIEventSystem.h"
#include "platform/UIWidgets.h"
#include "tables/CFateTables.h"

namespace tolvane::test {

// The fates of the fate windows' tests: item id, kind, first quality and
// the experience a fresh one feeds. Each gives 100 health at level 1.
struct FateKind {
    int32_t nID;
    int32_t nKind;
    int32_t nQuality;
    int32_t nExp = 50;
};
inline constexpr FateKind kFateKinds[] = {{7001, 1, 3},     {7002, 2, 3}, {7003, 3, 4}, {7004, 4, 2}, {7005, 5, 3},
                                          {7006, 6, 1, 25}, {7007, 3, 3}, {7010, 0, 3}, {7011, 7, 3}};

// The growth fixture with the fate rows, the fate level rows 1 to 3
// (100, 200 and 300 experience, scale 1) and the fate windows' strings.
class FateTest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        TableText fates(CFateTable::eFat_Exp + 1);
        for (const FateKind& f : kFateKinds) {
            const std::string id = std::to_string(f.nID);
            fates.Row({{CFateTable::eFat_ID, id},
                       {CFateTable::eFat_Kind, std::to_string(f.nKind)},
                       {CFateTable::eFat_Attr, "1*100"},
                       {CFateTable::eFat_Exp, std::to_string(f.nExp)}});
        }
        Registered<CFateTable>(fates);
        Levels(LevelRows());
        main = Hero(400);
        main->IsMainHero(true);
        main->SetLevel(50);
        role->SetMainHero(main);
    }
    void ExtraItemRows(TableText& items) const override {
        using enum CItemTable::eItemCSV_Enum;
        for (const FateKind& f : kFateKinds) {
            const std::string id = std::to_string(f.nID);
            items.Row({{eIte_ID, id},
                       {eIte_Name, "fate" + id},
                       {eIte_Type, "Fate"},
                       {eIte_Desc, "desc" + id},
                       {eIte_IconFile, "icon" + id},
                       {eIte_Quality, std::to_string(f.nQuality) + "*100"}});
        }
    }
    std::vector<std::pair<int32_t, std::string>> ExtraStrings() const override {
        return {{15, "HP"},      {294, "L{0}{1}"}, {693, "#693"},   {1412, "#1412 {0}"},
                {1415, "#1415"}, {1420, "#1420"},  {1421, "#1421"}, {1423, "#1423"},
                {1424, "#1424"}, {1425, "#1425"},  {170, "#170"}};
    }
    // The fate level rows of a test: level and experience, scale 1.
    virtual std::vector<std::pair<int32_t, int32_t>> LevelRows() const { return {{1, 100}, {2, 200}, {3, 300}}; }
    static void Levels(const std::vector<std::pair<int32_t, int32_t>>& rows) {
        TableText levels(CFateLevelTable::eFat_Exp + 1);
        for (const auto& [nLevel, nExp] : rows)
            levels.Row({{CFateLevelTable::eFat_Level, std::to_string(nLevel)},
                        {CFateLevelTable::eFat_Scale, "1"},
                        {CFateLevelTable::eFat_Exp, std::to_string(nExp)}});
        Registered<CFateLevelTable>(levels);
    }
    static std::shared_ptr<CFate> Fate(int32_t nFateID, int64_t lOnlyID, int32_t nLevel = 1, int32_t nExp = 0) {
        auto fate = std::make_shared<CFate>();
        fate->SetFateID(nFateID);
        fate->SetOnlyID(lOnlyID);
        fate->SetLevel(nLevel);
        fate->SetExp(nExp);
        return fate;
    }
    // A fate in the main role's fate bag.
    std::shared_ptr<CFate> Bag(int32_t nFateID, int64_t lOnlyID, int32_t nLevel = 1, int32_t nExp = 0) {
        EXPECT_EQ(role->GetFateBag()->AddFate(Fate(nFateID, lOnlyID, nLevel, nExp)), 0);
        return role->GetFateBag()->GetFateByOnlyID(lOnlyID);
    }
    // A fate worn in the unit's slot.
    static CFate* Worn(CHero& hero, int32_t nSlot, int32_t nFateID, int64_t lOnlyID, int32_t nLevel = 1,
                       int32_t nExp = 0) {
        CFate* slot = hero.GetFateByIndex(nSlot);
        if (slot) slot->InitData(Fate(nFateID, lOnlyID, nLevel, nExp).get());
        return slot;
    }
    // A unit selected in the hero windows.
    std::shared_ptr<CHero> Selected(int64_t lOnlyID) {
        auto hero = Hero(lOnlyID, kPlainHero);
        hero->SetLevel(40);
        HeroData::GetInstance().SelOnlyID(lOnlyID);
        return hero;
    }

    // The active fate cells under the grid, in list order: the clones keep
    // the template's name, so the driver's paths cannot tell them apart.
    std::vector<platform::GameObject*> Cells(const std::string& grid) {
        std::vector<platform::GameObject*> cells;
        const auto obj = driver.Find(grid);
        for (int32_t i = 0; obj && i < obj->transform().childCount(); ++i) {
            platform::GameObject& cell = obj->transform().GetChild(i).gameObject();
            if (cell.activeSelf() && cell.GetComponent<IconFateItemCtrl>()) cells.push_back(&cell);
        }
        return cells;
    }
    static std::string CellText(platform::GameObject& cell, const char* child) {
        const platform::Transform* found = cell.transform().Find(child);
        const auto* label = found ? found->gameObject().GetComponent<platform::UILabel>() : nullptr;
        return label && found->gameObject().activeSelf() ? label->text : std::string();
    }
    static bool CellShows(platform::GameObject& cell, const char* child) {
        const platform::Transform* found = cell.transform().Find(child);
        return found && found->gameObject().activeSelf();
    }
    // Taps the cell as the driver taps a widget.
    static void Tap(platform::GameObject& cell) {
        ASSERT_TRUE(platform::UIEventSystem::Press(cell, true));
        platform::UIEventSystem::Press(cell, false);
        platform::UIEventSystem::Click(cell);
    }

    std::shared_ptr<CHero> main;
};

}  // namespace tolvane::test

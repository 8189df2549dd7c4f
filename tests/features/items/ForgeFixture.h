#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "../activities/ServerRoadFixture.h"
#include "character/LogicCommonNet.h"
#include "features/items/EquipLogic.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CEquipMakeTable.h"
#include "tables/CItemTable.h"
#include "testsupport/TableText.h"
#include "testsupport/game/OwnedItem.h"
#include "ui/MessageBoxLogic.h"
#include "world/Window.h"

namespace tolvane::test {

// The forge's items: special materials (item type 13) by weapon kind, the
// equipment they make, plain equipment to resolve and the extra item.
enum ForgeItem : int32_t {
    kIron = 6001,   // material of kind 1
    kWood = 6003,   // material of kind 2
    kJade = 6004,   // material of kind 4
    kOdd = 6005,    // material of kind 5 that no recipe uses
    kPlain = 6006,  // material of kind 0: never offered
    kRune = 6007,   // material of kind 6 that no recipe uses
    kMade = 6101,   // the equipment the recipes make
    kGear = 6102,   // equipment to resolve
    kFlux = 6201,   // the extra item of the first recipe
    kDust = 6202,   // what resolving gives
};

// A main role on the road to the loopback server with the forge's rows,
// recipes, colours and numbered strings.
class ForgeTest : public ServerRoadTest {
protected:
    void SetUp() override {
        ServerRoadTest::SetUp();
        ASSERT_NE(role->GetBaseInfo(), nullptr);
        role->GetBaseInfo()->m_bFirstGame = false;
        LoadForgeRows();
        const std::string colours = R"(<root><configure id="15" color="0,0,255,255"/>)"
                                    R"(<configure id="16" color="255,0,0,255"/>)"
                                    R"(<configure id="20" color="0,255,0,255"/></root>)";
        CColor_Configure::Instance().LoadXML(&colours);
        CommonXML::Instance().m_nSellItemQuality = 4;
        WorldQueries::LoadStrings({{10, "#10"},
                                   {71, "#71 {0} short {1}"},
                                   {74, "#74"},
                                   {140, "#140"},
                                   {299, "#299"},
                                   {306, "#306"},
                                   {309, "#309"},
                                   {317, "#317"},
                                   {390, "#390"},
                                   {397, "#397"},
                                   {1328, "#1328"},
                                   {1329, "#1329"},
                                   {1330, "#1330"},
                                   {1331, "#1331"},
                                   {1332, "#1332 {0}"},
                                   {1358, "#1358"}});
    }

    static void LoadForgeRows() {
        using enum CItemTable::eItemCSV_Enum;
        TableText items(49);
        const auto row = [&items](int32_t nID, const char* type, int32_t nKind) {
            items.Row({{eIte_ID, std::to_string(nID)},
                       {eIte_Name, "item" + std::to_string(nID)},
                       {eIte_Type, type},
                       {eIte_EquipType, "Weapon"},
                       {eIte_EquipShow, "Weapon"},
                       {eIte_WeaponKind, std::to_string(nKind)},
                       {eIte_IconFile, "icon" + std::to_string(nID)},
                       {eIte_Quality, "3*100"}});
        };
        for (const auto& [nID, nKind] :
             {std::pair{kIron, 1}, {kWood, 2}, {kJade, 4}, {kOdd, 5}, {kPlain, 0}, {kRune, 6}})
            row(nID, "Equipment", nKind);
        row(kMade, "Equip", 1);
        row(kGear, "Equip", 2);
        row(kFlux, "Material", 0);
        row(kDust, "Material", 0);
        Registered<CItemTable>(items);

        // In file order: iron and wood (2 flux, 5000 money), iron and jade
        // (100 money), jade and wood (no cost).
        TableText recipes(CEquipMakeTable::eEqu_SpeRate + 1);
        const auto recipe = [&recipes](int32_t nID, int32_t nMat1, int32_t nMat2, int32_t nItem, int32_t nCount,
                                       int32_t nMoney) {
            recipes.Row({{CEquipMakeTable::eEqu_ID, std::to_string(nID)},
                         {CEquipMakeTable::eEqu_NeedMat1, std::to_string(nMat1)},
                         {CEquipMakeTable::eEqu_NeedMat2, std::to_string(nMat2)},
                         {CEquipMakeTable::eEqu_EquipID, std::to_string(kMade)},
                         {CEquipMakeTable::eEqu_NeedItemID, std::to_string(nItem)},
                         {CEquipMakeTable::eEqu_NeedItemCount, std::to_string(nCount)},
                         {CEquipMakeTable::eEqu_NeedMoney, std::to_string(nMoney)}});
        };
        recipe(31, kIron, kWood, kFlux, 2, 5000);
        recipe(32, kIron, kJade, 0, 0, 100);
        recipe(33, kJade, kWood, 0, 0, 0);
        Registered<CEquipMakeTable>(recipes);
    }

    static EquipLogic& Forge() { return *Window<EquipLogic>(); }
    static std::shared_ptr<CCharItem> Piece(int32_t nItemID, int32_t nQuality, int64_t lOnlyID) {
        return OwnedItem(nItemID, 1, nQuality, lOnlyID);
    }
    std::shared_ptr<CCharItem> Give(int32_t nItemID, int32_t nQuality, int64_t lOnlyID, int32_t nCount = 1) {
        EXPECT_EQ(role->GetBag()->PushItem(OwnedItem(nItemID, nCount, nQuality, lOnlyID)), 0);
        return role->GetBag()->GetItemByOnlyeID(lOnlyID);
    }
    void SetMoney(int64_t lMoney) { role->SetCharAttr(eCharAttr_Money, lMoney); }

    // The shown cells of a list (cells "<name>_<i>"), as the icons they show.
    std::vector<std::string> ShownIcons(const std::string& cellName) {
        std::vector<std::string> icons;
        for (int32_t i = 0;; ++i) {
            const std::string cell = "Equip/" + cellName + "_" + std::to_string(i);
            if (!driver.Find(cell)) break;
            if (driver.IsActive(cell)) icons.push_back(driver.SpriteName(cell + "/Item_Icon"));
        }
        return icons;
    }
    // The shown cell of the list showing that icon; empty when none does.
    std::string CellShowing(const std::string& cellName, const std::string& icon) {
        for (int32_t i = 0;; ++i) {
            const std::string cell = "Equip/" + cellName + "_" + std::to_string(i);
            if (!driver.Find(cell)) return "";
            if (driver.IsActive(cell) && driver.SpriteName(cell + "/Item_Icon") == icon) return cell;
        }
    }
    static std::string Icon(int32_t nItemID) { return "icon" + std::to_string(nItemID); }

    // The ids a request body carries as texts, in order (nulls skipped).
    static std::vector<int64_t> TextIDs(const std::string& body) {
        std::vector<int64_t> ids;
        static const std::regex number("\"(-?[0-9]+)\"");
        const auto open = body.find('[');
        const std::string list = open == std::string::npos ? body : body.substr(open);
        for (auto it = std::sregex_iterator(list.begin(), list.end(), number); it != std::sregex_iterator(); ++it)
            ids.push_back(std::stoll((*it)[1].str()));
        return ids;
    }
    std::vector<std::string> Bodies(int16_t code) const {
        std::vector<std::string> bodies;
        for (const auto& frame : Received(code)) bodies.emplace_back(frame.BodyText());
        return bodies;
    }
    static void Settle(int n = 10) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static void ClearTips() { MessageTipsLogic::Clear(); }
    static const std::vector<MessageBoxLogic::Box>& Boxes() { return MessageBoxLogic::Boxes(); }
    bool AnswerBox(bool bYes) { return driver.Click(bYes ? "MessageBox/Button_Yes" : "MessageBox/Button_No"); }
};

}  // namespace tolvane::test

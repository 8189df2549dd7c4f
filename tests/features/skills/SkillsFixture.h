/*
 * Builds the small game world that the skills tests share: skill, trick, item, hero, wu-xing and
 * string tables with just the rows and columns the tests need, and one fighting hero selected in
 * HeroData. Window tests derive from the fixture, run its SetUp first and then start the UI on top
 * of it. The helpers put books into the bag, register custom skills and read back candidates,
 * materials, tips and requests. The tables, HeroData and the recorded tips and boxes are shared
 * state outside the fixture, so SetUp fills or resets them for each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "character/CCustomSkillInfo.h"
#include "character/LogicCommonNet.h"
#include "features/hero/HeroData.h"
#include "features/skills/HeroSkillLogic.h"
#include "features/skills/LearnSkillData.h"
#include "features/skills/LearnSkillLogic.h"
#include "features/skills/LearnSkillNet.h"
#include "frame/GameModules.h"
#include "messages/SkillRequests.h"
#include "player/CHero.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "tables/CHeroTable.h"
#include "tables/CHero_WuXingTable.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "tables/CTrickTables.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/MainRoleFixture.h"
#include "testsupport/game/ServerHero.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UiDriver.h"

namespace tolvane::test {

// Skills of the table: outer skills of the knife (weapon kind 1) and the
// sword (kind 2) and the fist (kind 4), a movement and an inner skill;
// 401-404 quality-6 books. The hero row 12 is an expert of weapon kinds 1
// and 2; its unit 900 is the
// one the hero windows show.
enum SkillId : int32_t {
    // The tests also write these numbers out in cell paths and names, such as "301" and
    // "Skill302", so a changed value has to be changed there too.
    kBlade = 301,
    kSwordArt = 302,
    kMoveArt = 311,
    kInnerArt = 321,
    kBladeQ6 = 401,
    kBladeQ6b = 402,
    kSwordQ6 = 403,
    kBladeQ6c = 404,
    kFist = 305,        // an outer skill of weapon kind 4
    kFiveAttrs = 330,   // an outer skill raising five attributes
    kCustomIcon = 501,  // the table skill custom skills are shown as
    kFemaleArt = 340,
    kBaseTwoArt = 341,
    kAfterArt = 342,
};
// Tricks: A, B and C fit the knife skills, the last one the sword.
enum TrickId : int32_t { kTrickA = 601, kTrickB = 602, kTrickC = 603, kTrickSword = 604 };
// Breakthrough speed-up items: one that takes time off, one configured
// with none.
enum SpeedItemId : int32_t { kSpeedItem = 7001, kSpeedItemFree = 7002 };
// The hero's own id, used in requests and answers. It is not the hero table's id, which is 12.
constexpr int64_t kUnit = 900;
// One id for three things: the custom skill, its entry in the manager and its book in the bag.
constexpr int64_t kCustom = 77001;

// A derived fixture calls this SetUp before its own steps and may override ExtraTexts to add or
// replace texts.
class SkillsTest : public MainRoleFixture {
protected:
    // Tables and texts come first, then the hero, whose record refers to hero row 12 and the
    // wu-xing row of 50, and last the selection that the hero windows read.
    void SetUp() override {
        MainRoleFixture::SetUp();
        StartMessageQueue();
        SparseTableText skills(CSkillTable::eSki_Count);
        // Writes a plain skill row and derives the names from its arguments: kSwordArt with
        // "JianFa" becomes "Skill302" and "child-JianFa". It sets neither a speed nor a trick
        // count, so a skill that needs them gets a row of its own, as the knife skill does.
        auto row = [&skills](int32_t id, const char* type, const char* show, const char* child, int32_t weapon,
                             int32_t quality) {
            skills.Row({{CSkillTable::eSki_ID, std::to_string(id)},
                        {CSkillTable::eSki_Name, "Skill" + std::to_string(id)},
                        {CSkillTable::eSki_Type, type},
                        {CSkillTable::eSki_SkillShow, show},
                        {CSkillTable::eSki_ChildType, child},
                        {CSkillTable::eSki_ChildShow, std::string("child-") + child},
                        {CSkillTable::eSki_NeedWeapon, std::to_string(weapon)},
                        {CSkillTable::eSki_Quality, std::to_string(quality)},
                        {CSkillTable::eSki_NeedSex, "-1"},
                        {CSkillTable::eSki_CanLearn, "True"}});
        };
        // The knife skill has four trick slots and a speed.
        skills.Row({{CSkillTable::eSki_ID, std::to_string(kBlade)},
                    {CSkillTable::eSki_Name, "Skill" + std::to_string(kBlade)},
                    {CSkillTable::eSki_Type, "WaiGong"},
                    {CSkillTable::eSki_SkillShow, "Outer"},
                    {CSkillTable::eSki_ChildType, "DaoFa"},
                    {CSkillTable::eSki_ChildShow, "child-DaoFa"},
                    {CSkillTable::eSki_NeedWeapon, "1"},
                    {CSkillTable::eSki_Quality, "2"},
                    {CSkillTable::eSki_NeedSex, "-1"},
                    {CSkillTable::eSki_CanLearn, "True"},
                    {CSkillTable::eSki_Speed, "1.5"},
                    {CSkillTable::eSki_TrickCount, "4"}});
        row(kSwordArt, "WaiGong", "Outer", "JianFa", 2, 3);
        row(kMoveArt, "ShenFa", "Movement", "ShenFa", 0, 2);
        row(kInnerArt, "XinFa", "Inner", "XinFa", 0, 2);
        // Four outer quality-6 skills, three of the knife and one of the sword. The three knife
        // ones are enough to fill every outer slot of a hero.
        row(kBladeQ6, "WaiGong", "Outer", "DaoFa", 1, 6);
        row(kBladeQ6b, "WaiGong", "Outer", "DaoFa", 1, 6);
        row(kSwordQ6, "WaiGong", "Outer", "JianFa", 2, 6);
        row(kBladeQ6c, "WaiGong", "Outer", "DaoFa", 1, 6);
        row(kFist, "WaiGong", "Outer", "BoJi", 4, 2);
        // Its type and quality match the custom skill that HoldCustom registers under this icon.
        row(kCustomIcon, "ShenFa", "Custom movement", "ShenFa", 0, 4);
        // Each pair is an attribute index and an amount. There are five pairs for the window's
        // four property lines, and the last uses index 20, one that is drawn as a percentage.
        skills.Row({{CSkillTable::eSki_ID, std::to_string(kFiveAttrs)},
                    {CSkillTable::eSki_Type, "WaiGong"},
                    {CSkillTable::eSki_ChildType, "DaoFa"},
                    {CSkillTable::eSki_Quality, "2"},
                    {CSkillTable::eSki_ChengZhangMod, "1"},
                    {CSkillTable::eSki_AddPro, "1*100|2*100|3*100|4*100|20*100"}});
        // Requirement rows of the learn window's detail: an inner skill for
        // women of prestige 200 and comprehension 1.5, one needing base
        // attribute 2, one after a missing skill and two known ones.
        skills.Row({{CSkillTable::eSki_ID, std::to_string(kFemaleArt)},
                    {CSkillTable::eSki_Name, "Skill340"},
                    {CSkillTable::eSki_Type, "XinFa"},
                    {CSkillTable::eSki_ChildType, "XinFa"},
                    {CSkillTable::eSki_Quality, "2"},
                    {CSkillTable::eSki_Speed, "2"},
                    {CSkillTable::eSki_NeedSex, "1"},
                    {CSkillTable::eSki_NeedPrestige, "200"},
                    {CSkillTable::eSki_LearnNeedPro1, "1*150"},
                    {CSkillTable::eSki_CanLearn, "True"}});
        // The requirement is written as attribute and amount, like the "1*150" of the row before,
        // but on attribute 2 and with no demand on sex or prestige.
        skills.Row({{CSkillTable::eSki_ID, std::to_string(kBaseTwoArt)},
                    {CSkillTable::eSki_Name, "Skill341"},
                    {CSkillTable::eSki_Type, "XinFa"},
                    {CSkillTable::eSki_ChildType, "XinFa"},
                    {CSkillTable::eSki_NeedSex, "-1"},
                    {CSkillTable::eSki_LearnNeedPro1, "2*30"},
                    {CSkillTable::eSki_CanLearn, "True"}});
        // 999 has no row in this table, while 301 and 311 do, so the list mixes an id that cannot
        // be looked up with two that can.
        skills.Row({{CSkillTable::eSki_ID, std::to_string(kAfterArt)},
                    {CSkillTable::eSki_Name, "Skill342"},
                    {CSkillTable::eSki_Type, "XinFa"},
                    {CSkillTable::eSki_ChildType, "XinFa"},
                    {CSkillTable::eSki_NeedSex, "-1"},
                    {CSkillTable::eSki_LearnNeedSkillID, "999|301|311"},
                    {CSkillTable::eSki_CanLearn, "True"}});
        Load<CSkillTable>(skills);
        // Tricks of the knife (trick type = the DaoFa child type 2) and one
        // of the sword (4).
        SparseTableText tricks(11);
        // Type is matched against the skill's child type, not its weapon kind: the sword is weapon
        // kind 2 but child type 4. The qualities differ because the cost of forgetting goes by
        // quality.
        for (const auto& [id, type, quality] : std::initializer_list<std::tuple<int32_t, int32_t, int32_t>>{
                 {kTrickA, 2, 3}, {kTrickB, 2, 2}, {kTrickC, 2, 1}, {kTrickSword, 4, 2}})
            tricks.Row({{CTrickTable::eTri_ID, std::to_string(id)},
                        {CTrickTable::eTri_Name, "Trick" + std::to_string(id)},
                        {CTrickTable::eTri_Quality, std::to_string(quality)},
                        {CTrickTable::eTri_TrickType, std::to_string(type)}});
        Load<CTrickTable>(tricks);
        SparseTableText items(49);
        // A skill's book has the same id as the skill. kFiveAttrs has no item row, so tests give
        // it to the hero directly and not through the bag.
        for (int32_t id :
             std::initializer_list<int32_t>{kBlade, kSwordArt, kMoveArt, kInnerArt, kBladeQ6, kBladeQ6b, kSwordQ6,
                                            kBladeQ6c, kFist, kCustomIcon, kFemaleArt, kBaseTwoArt, kAfterArt})
            items.Row({{CItemTable::eIte_ID, std::to_string(id)}, {CItemTable::eIte_Type, "Skill"}});
        // All custom skills share this one book item. Which skill a book belongs to is told by the
        // only id it is pushed with.
        items.Row(
            {{CItemTable::eIte_ID, "5000"}, {CItemTable::eIte_Type, "ZCWuXue"}, {CItemTable::eIte_Show, "own form"}});
        // Tricks follow the same rule as books: item id and trick id are equal.
        for (int32_t id : std::initializer_list<int32_t>{kTrickA, kTrickB, kTrickC, kTrickSword})
            items.Row({{CItemTable::eIte_ID, std::to_string(id)}, {CItemTable::eIte_Type, "Trick"}});
        // Breakthrough speed-up items, drawn at two qualities, and two
        // forget items.
        for (int32_t id : std::initializer_list<int32_t>{kSpeedItem, kSpeedItemFree, 8001, 8002})
            items.Row({{CItemTable::eIte_ID, std::to_string(id)},
                       {CItemTable::eIte_Name, "Item" + std::to_string(id)},
                       {CItemTable::eIte_Type, "Material"},
                       {CItemTable::eIte_Quality, "2*50|5*50"}});
        Load<CItemTable>(items);
        // Knife and sword are the expert kinds, so the fist of kind 4 lies outside them.
        Load<CHeroTable>(SparseTableText(48).Row(
            {{CHeroTable::eHer_ID, "12"}, {CHeroTable::eHer_Name, "Lan"}, {CHeroTable::eHer_ExpertWeapon, "1|2"}}));
        // Wu-xing 50 allows seven skills: three of each kind.
        Load<CHero_WuXingTable>(SparseTableText(5).Row(
            {{CHero_WuXingTable::eHer_WuXingValue, "50"}, {CHero_WuXingTable::eHer_SkillCntMax, "7"}}));
        LoadTexts(ExtraTexts());
        auto record = test::HeroRecord(kUnit, 12, eHS_Fight);
        // Must equal the value in the wu-xing row above, the only row there is, for the skill
        // limits to be found.
        record.vBaseAttr[eFightingLV1_WuXin] = 50;
        unit = test::AddServerHero(record);
        HeroData::GetInstance().SelOnlyID(kUnit);
        // HeroData is reached through a single instance, so the kind is set here and does not
        // depend on what an earlier test left.
        HeroData::GetInstance().m_eCurSelSkillType = eSkill_TypeScope::eType_WaiGong;
        // Tests compare the whole list of tips and count the boxes, so both must start empty.
        MessageTipsLogic::Clear();
        MessageBoxLogic::Clear();
    }

    // The texts every skills test reads, with the extra ones of a test.
    // The string table is loaded once, before the windows read it.
    using Texts = std::vector<std::pair<int32_t, std::string>>;
    // Called from SetUp and not from a constructor, so the override of a derived fixture is the
    // one that runs.
    virtual Texts ExtraTexts() const { return {}; }
    static void LoadTexts(const Texts& extra) {
        std::vector<std::pair<int32_t, std::string>> rows = {
            {static_cast<int32_t>(eEnumType_NeedSelectSkillType), "pick a kind"},
            {static_cast<int32_t>(eEnumType_NoCustomSkillInfo), "no material"},
            {static_cast<int32_t>(eEnumType_LearnSkillSucc), "learnt {0}"},
            {static_cast<int32_t>(eEnumType_MaxLearnSkillCnt), "no room for {0}"},
            {static_cast<int32_t>(eEnumType_NoSkill), "no such skill"},
            {static_cast<int32_t>(eEnumType_DataError_ReLogin), "log in again"},
            {static_cast<int32_t>(eEnumType_WarmAlarm), "Warning"},
            {static_cast<int32_t>(eEnumType_LearnSkillTypeWarmEx), "another child type"},
            {static_cast<int32_t>(eEnumType_CustomNoXiuWeiInfo), "{0} needs {1}"},
            {static_cast<int32_t>(eEnumType_NoCanLearnSkill), "nothing to learn"},
            {static_cast<int32_t>(eEnumType_AddBtn), "Add"}};
        for (const auto& row : extra) {
            // An extra text replaces the base text of the same id, so each id is loaded once. The
            // tricks tests use this with eEnumType_WarmAlarm, which both lists contain.
            std::erase_if(rows, [&row](const auto& base) { return base.first == row.first; });
            rows.push_back(row);
        }
        WorldQueries::LoadStrings(rows);
    }
    template <class T>
    static void Load(const SparseTableText& text) {
        // The table is found by the type's own id, and the cast gives null if another type sits
        // under that id. A failed assertion leaves only this function: the test is marked as
        // failed, but the rest of SetUp still runs.
        auto* table = dynamic_cast<T*>(CsvManager::GetInstance().GetOrCreateGetCsv(T::kTableId));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->Load(text.Bytes(), TextEncoding::UTF8, "csv/Test"));
    }
    // Puts a single item into the bag. The item id must have a row in the item table, and lOnlyID
    // tells two copies of the same item apart.
    void Hold(int32_t nItemID, int64_t lOnlyID, int32_t nQuality = 2) {
        ASSERT_EQ(role->GetBag()->PushItem(Item(nItemID, 1, nQuality, lOnlyID)), ePR_Done);
    }
    // A named custom skill shown as kCustomIcon, with its book in the bag.
    void HoldCustom(int64_t lOnlyID, int32_t nChildType = 5) {
        // The entry and the book are tied by lOnlyID and must agree in quality, here 4. The type
        // is movement, like the table skill that lends the icon.
        CCustomSkill custom;
        custom.lOnlyID = lOnlyID;
        custom.nQuality = 4;
        custom.strSkillName = "Own art";
        custom.nSkillIcon = kCustomIcon;
        custom.nSkillType = eSkill_TypeScope::eType_ShenFa;
        custom.nChildType = nChildType;
        GameCustomSkillMgr::GetInstance().AddCustomSkill(custom);
        Hold(5000, lOnlyID, 4);
    }
    static LearnSkillData& Data() { return LearnSkillData::GetInstance(); }
    // Gives the ids in the order of the learn list, so a test can check the order as well as the
    // content.
    static std::vector<int64_t> Candidates() {
        std::vector<int64_t> ids;
        for (const CCanLearnSkill& skill : Data().m_lstCanLearnSkill) ids.push_back(skill.nSkillID);
        return ids;
    }
    // Gives the only ids and not the item ids, as several materials may be books of the same
    // skill.
    static std::vector<int64_t> Materials() {
        std::vector<int64_t> ids;
        for (const auto& item : Data().m_lstCanSelCustomSkill) ids.push_back(item->nOnlyInt());
        return ids;
    }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }
    static std::vector<std::shared_ptr<Msg_C_S_ReqLearnSkill>> LearnRequests() { return Sent<Msg_C_S_ReqLearnSkill>(); }

    // The hero shown by the windows. What a test changes on it is seen by them at the next
    // refresh.
    std::shared_ptr<CHero> unit;
};

}  // namespace tolvane::test

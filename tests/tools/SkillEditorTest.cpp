/*
 * Drives the skill editor from a temporary project: loading its tables and pick lists, editing,
 * selecting, creating, deleting, saving and test casting. The editor keeps two sets of skills, a
 * working set that is the live table's own dictionary and a copy that holds what will be saved. An
 * edit reaches the working set at once and the copy only on request, and selecting or saving
 * brings the working set back to the copy. Nothing loads until the configuration says the tables
 * are ready and a frame has run, so nearly every test begins with Load. Saves are checked by
 * reading the written file into a separate table.
 */
#include "tools/SkillEditor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "character/CharInfo.h"
#include "core/CsvManager.h"
#include "core/DataBlockFactoryManager.h"
#include "core/GlobleConfig.h"
#include "platform/Behaviour.h"
#include "platform/SceneObjects.h"
#include "resources/ResInfosResource.h"
#include "tables/AllTableDefines.h"
#include "tables/CEffectTable.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CSkillInfoTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/ResourceTestKit.h"
#include "testsupport/TableText.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/CreatureTestKit.h"
#include "world/GameSkillMgr.h"

namespace tolvane::test {
namespace {

namespace fs = std::filesystem;

// The number of columns in the small tables made below; the highest column they set is 8.
constexpr int32_t kWidth = 70;

// Every file below the folder, relative to it.
std::vector<std::string> FilesBelow(const fs::path& folder) {
    // The walk has no fixed order, which does no harm here since the callers expect a single file.
    // Paths come back with forward slashes on every platform.
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).generic_string());
    return files;
}

// The sample skill-info table in a temporary project, the pick-list tables
// beside it and a resource catalogue of three entries (ids 3000, 3002 and
// 3004), and the editor under the scene object "Tolvane".
class SkillEditorTest : public ProcessStateTest {
protected:
    void SetUp() override {
        ProcessStateTest::SetUp();
        GlobleConfig::ResetToDefaults();
        AllTableDefines::RegisteAllTables();
        // The ids follow from the order of these calls: vfx_pad becomes 3000, vfx_spark 3002 and
        // mdl_bandit 3004. The tables below refer to those numbers, so adding or moving an entry
        // here changes what they point to.
        ResInfosResource::AddDependResInfo(MakeEntry(0, "vfx_pad", eRT_Effect));
        ResInfosResource::AddDependResInfo(MakeEntry(0, "vfx_spark", eRT_Effect));
        ResInfosResource::AddDependResInfo(MakeEntry(0, "mdl_bandit", eRT_Model));

        fs::create_directories(project.Path() / "source");
        const fs::path skillInfo = project.Path() / "source/SkillInfo.csv";
        // The source table lies outside the Assets folder, so a file found below Assets can only
        // come from a save.
        fs::copy_file(std::string(TOLVANE_SAMPLE_CONTENT_DIR) + "/csv/SkillInfo.csv", skillInfo);
        auto* table = dynamic_cast<CSkillInfoTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(eTable_SkillInfo));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->Load(skillInfo.string(), TextEncoding::Default));

        // Effect 1's resource is not in the catalogue; the second row of
        // effect 2 is a repeated id.
        TableText effects(kWidth);
        effects.Row({{0, "1"}, {1, "3001"}}).Row({{0, "2"}, {1, "3002"}}).Row({{0, "3"}, {1, "3002"}});
        effects.Row({{0, "2"}, {1, "3004"}});
        auto* effectTable = dynamic_cast<CEffectTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Effect));
        ASSERT_NE(effectTable, nullptr);
        effects.LoadInto(*effectTable);  // stops at the repeated id, which stays listed
        TableText monsters(kWidth);
        // Column 6 holds the resource: 3004 is in the catalogue and 4002 is not, which gives the
        // pick list one monster with a resource name and one without.
        monsters.Row({{0, "5001"}, {1, "山贼"}, {6, "3004"}}).Row({{0, "5002"}, {1, "野狼"}, {6, "4002"}});
        LoadIntoRegistered<CMonsterTable>(monsters);
        TableText heroes(kWidth);
        heroes.Row({{0, "1"}, {1, "林远"}, {8, "3002"}});
        LoadIntoRegistered<CHeroTable>(heroes);
        TableText maps(kWidth);
        maps.Row({{0, "1"}, {2, "Scene-1"}}).Row({{0, "2"}, {2, "Scene-2"}});
        LoadIntoRegistered<CWorldMapCfgTable>(maps);

        dataFolder = project.Path() / "Assets";
        fs::create_directories(dataFolder / "Config/csv");
        root = platform::GameObject::Create(SkillEditor::kEditorObjectName);
        platform::SceneObjects::Add(root);
        auto holder = platform::GameObject::Create("SkillEditor");
        // The editor sits on a child of the named scene object, so a frame reaches it through its
        // parent.
        holder->transform().SetParent(&root->transform());
        editor = &holder->AddComponent<SkillEditor>();
        editor->DataFolder = dataFolder.string();
        // Capturing begins last, so messages from the preparation, such as the one for the
        // repeated effect id, cannot satisfy a test's check.
        log = std::make_unique<CapturedLog>();
    }
    void TearDown() override {
        log.reset();
        root.reset();
        // The main player is a static that a test may have set; it is let go before the process
        // state is reset.
        GameMain::m_GameMainPlayer.reset();
        ProcessStateTest::TearDown();
        GlobleConfig::ResetToDefaults();
    }

    // Runs a frame over the whole scene instead of one object, which is why the root had to be
    // added to the scene.
    void Frame() { platform::BehaviourLoop::Tick(1.0f / 30.0f); }
    // Raises the flag that stands for the tables being ready, then runs the one frame the editor
    // needs to notice it.
    void Load() {
        GlobleConfig::m_bInitCsvOk = true;
        Frame();
        ASSERT_TRUE(editor->IsLoaded());
    }
    static CSkillInfoTable& Table() { return *CSkillInfoTable::Instance(); }
    std::string WorkingName(int32_t id) {
        // Find returns a pointer to the stored row pointer, or null for an unknown id, so a
        // missing skill reads as (none) instead of stopping the test.
        CSkillInfoPair* const* row = editor->GetSkillDic().Find(id);
        return row ? (*row)->m_strname : "(none)";
    }
    // The same lookup in the copy set; comparing the two names shows whether an edit has been kept
    // or is still only being tried.
    std::string CopyName(int32_t id) {
        CSkillInfoPair* const* row = editor->GetCopySkillDic().Find(id);
        return row ? (*row)->m_strname : "(none)";
    }
    // The skill-info rows a save wrote, read back as the game reads them.
    std::vector<std::pair<int32_t, std::string>> SavedRows() {
        // A table of its own, so that reading the file back does not disturb the live one the
        // editor is working on.
        CSkillInfoTable saved;
        EXPECT_TRUE(saved.Load((dataFolder / "Config/csv/SkillInfo.csv").string(), TextEncoding::Default));
        std::vector<std::pair<int32_t, std::string>> rows;
        for (const auto& row : saved.GetList()) rows.emplace_back(row->m_nID, row->m_strname);
        return rows;
    }

    // The first member and so the last to be destroyed, after everything that was given a path in
    // it.
    TempFolder project{"skill-editor"};
    fs::path dataFolder;
    std::shared_ptr<platform::GameObject> root;
    // Belongs to the child object below root, so it is gone once TearDown releases root.
    SkillEditor* editor = nullptr;
    std::unique_ptr<CapturedLog> log;
};

TEST_F(SkillEditorTest, TheEditorLoadsOnceTheTablesAreReadyAndBuildsItsPickLists) {
    Frame();  // the table list is not loaded yet
    EXPECT_FALSE(editor->IsLoaded());
    EXPECT_EQ(editor->GetCurrentSkillInfo(), nullptr);

    Load();
    // The working set is the table's own dictionary, the first row selected.
    EXPECT_EQ(&editor->GetSkillDic(), &Table().GetMap());
    EXPECT_EQ(editor->GetSkillDic().Count(), 6);
    EXPECT_EQ(editor->GetCopySkillDic().Count(), 6);
    ASSERT_NE(editor->GetCurrentSkillInfo(), nullptr);
    EXPECT_EQ(editor->GetCurrentSkillInfo()->m_nID, 1);

    // Effect 1 is left out because resource 3001 has no name to show. Effect 2 appears once, with
    // 3002 from its first row and not 3004 from the repeated one.
    EXPECT_EQ(editor->EffectNameList(), (std::vector<std::string>{"2|vfx_spark", "3|vfx_spark", " "}));
    ASSERT_EQ(editor->GetAllEffectDictionary().Count(), 2);
    const EffectRecord* spark = editor->GetAllEffectDictionary().Find(2);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->m_iResID, 3002);
    EXPECT_EQ(spark->m_strName, "vfx_spark");
    // Unlike an effect, a monster whose resource is unknown stays in the list; only the third part
    // of its text is missing.
    EXPECT_EQ(editor->MonsterNameList(), (std::vector<std::string>{"5001|山贼|mdl_bandit", "5002|野狼", " "}));
    EXPECT_EQ(editor->HeroNameList(), (std::vector<std::string>{"1|林远|vfx_spark", " "}));
    // The map list alone has no trailing " ".
    EXPECT_EQ(editor->MapNameList(), (std::vector<std::string>{"1|Scene-1", "2|Scene-2"}));

    Frame();  // loaded once: the lists are not built again
    EXPECT_EQ(editor->MapNameList().size(), 2u);
}

TEST_F(SkillEditorTest, AWorkingChangeIsDroppedBySelectingAndAChangeToTheOriginalIsSaved) {
    Load();
    // A copy by value: changing it touches neither set until it is handed to ModifyCurSkill.
    CSkillInfoPair changed = *editor->GetSkillDic().Get(1001);
    changed.m_strname = "劈山刀改";
    editor->ModifyCurSkill(1001, changed, false);
    EXPECT_EQ(WorkingName(1001), "劈山刀改");
    EXPECT_EQ(Table().GetSkillInfoPair(1001)->m_strname, "劈山刀改");  // the game casts what is edited
    EXPECT_EQ(CopyName(1001), "劈山刀");

    // Selecting any skill restores the working set from the copy, so the trial name of 1001 is
    // lost although 1002 is the one selected.
    editor->SetCurrentSkill(1002);
    EXPECT_EQ(WorkingName(1001), "劈山刀");
    EXPECT_EQ(editor->GetCurrentSkillInfo()->m_nID, 1002);
    EXPECT_NE(GameSkillMgr::GetInstance().GetSkill(1002), nullptr);  // on the skill bar to be cast

    changed.m_strname = "劈山刀终";
    // With true the change goes into the copy, so the selection that follows brings the new name
    // into the working set instead of removing it.
    editor->ModifyCurSkill(1001, changed, true);
    editor->SetCurrentSkill(1001);
    EXPECT_EQ(WorkingName(1001), "劈山刀终");
    EXPECT_EQ(editor->GetCurrentSkillInfo()->m_strname, "劈山刀终");
    editor->SaveSkillData();
    EXPECT_EQ(WorkingName(1001), "劈山刀终");
    // Saving rebuilds the working set, so the current skill has to point at the row held there now
    // and not at an earlier one.
    EXPECT_EQ(editor->GetCurrentSkillInfo(), editor->GetSkillDic().Get(1001));
    const auto rows = SavedRows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[2], (std::pair<int32_t, std::string>{1001, "劈山刀终"}));
}

TEST_F(SkillEditorTest, ANewSkillJoinsBothSetsAndTheSavedTableOnce) {
    Load();
    editor->CreateSkill(9001);
    EXPECT_EQ(WorkingName(9001), "新技能");
    EXPECT_EQ(CopyName(9001), "新技能");
    EXPECT_EQ(editor->GetSkillDic().Get(9001)->m_nID, 9001);

    log->Clear();
    // The second attempt is reported and leaves the sets alone: the count stays at 6 sample rows
    // plus 1.
    editor->CreateSkill(9001);
    EXPECT_TRUE(log->Contains("新建技能已存在! ID:9001"));
    EXPECT_EQ(editor->GetSkillDic().Count(), 7);

    editor->SaveSkillData();
    // Only the skill-info table is written; the skill table stays as it is.
    EXPECT_EQ(FilesBelow(dataFolder), std::vector<std::string>{"Config/csv/SkillInfo.csv"});
    const auto rows = SavedRows();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows.front().first, 1);
    EXPECT_EQ(rows.back(), (std::pair<int32_t, std::string>{9001, "新技能"}));
}

TEST_F(SkillEditorTest, ARowTheGameHoldsStaysReadableThroughEveryEdit) {
    Load();
    // What an attack in progress keeps of its skill.
    const CSkillInfoPair* attacking = Table().GetSkillInfoPair(1001);
    ASSERT_NE(attacking, nullptr);
    CSkillInfoPair changed = *attacking;
    changed.m_strname = "劈山刀改";
    editor->ModifyCurSkill(1001, changed, false);
    EXPECT_EQ(attacking->m_strname, "劈山刀改");
    editor->SetCurrentSkill(1002);
    // Dropping the trial change also writes into the same row, so the held pointer sees the old
    // name return.
    EXPECT_EQ(attacking->m_strname, "劈山刀");
    editor->CreateSkill(9001);
    editor->DeleteSkill(1001);
    editor->SaveSkillData();
    // The row can still be read after its skill was deleted and the table saved, although the
    // lookup by id no longer finds it. The live list has 6 rows again: 6 + 1 created - 1 deleted.
    EXPECT_EQ(attacking->m_nID, 1001);
    EXPECT_EQ(Table().GetSkillInfoPair(1001), nullptr);
    EXPECT_EQ(Table().GetList().size(), 6u);
}

TEST_F(SkillEditorTest, EditingAMissingSkillLogsAndChangesNothing) {
    Load();
    CSkillInfoPair row;
    row.m_nID = 77;
    // Asks for the change in the original as well, so an id that was wrongly added would show up
    // in either count below.
    editor->ModifyCurSkill(77, row, true);
    editor->SetCurrentSkill(77);
    editor->DeleteSkill(77);
    EXPECT_TRUE(log->Contains("技能不存在! ID:77"));
    EXPECT_TRUE(log->Contains("选中技能不存在! ID:77"));
    EXPECT_EQ(editor->GetSkillDic().Count(), 6);
    EXPECT_EQ(editor->GetCopySkillDic().Count(), 6);
    // A failed selection keeps the earlier one instead of leaving the editor with no current
    // skill.
    EXPECT_EQ(editor->GetCurrentSkillInfo()->m_nID, 1);

    // An existing skill leaves both sets, which is why the save writes 6 - 1 = 5 rows.
    editor->DeleteSkill(1004);
    EXPECT_EQ(WorkingName(1004), "(none)");
    EXPECT_EQ(CopyName(1004), "(none)");
    editor->SaveSkillData();
    EXPECT_EQ(SavedRows().size(), 5u);
}

TEST_F(SkillEditorTest, ASaveWritesOnlyBelowTheDataFolder) {
    Load();
    for (const char* file : {"../SkillInfo.csv", "/tmp/SkillInfo.csv", ""}) {
        SCOPED_TRACE(file);
        log->Clear();
        // The file name is taken relative to the data folder; ../SkillInfo.csv would land beside
        // Assets, in the project folder itself.
        editor->SkillInfoFile = file;
        editor->SaveSkillData();
        EXPECT_TRUE(log->Contains("保存技能信息表格出错!"));
    }
    // The usual name is put back so that the cleared data folder is the only thing wrong in the
    // next save.
    editor->SkillInfoFile = SkillEditor::kSkillInfoFile;
    editor->DataFolder.clear();
    log->Clear();
    editor->SaveSkillData();
    EXPECT_TRUE(log->Contains("保存技能信息表格出错!"));
    // The whole project is searched, not just Assets, so a file that slipped out one level up
    // would be noticed.
    EXPECT_TRUE(FilesBelow(project.Path()) == std::vector<std::string>{"source/SkillInfo.csv"});

    // A data folder that cannot hold the file: the write fails and says so.
    editor->DataFolder = (project.Path() / "source/SkillInfo.csv").string();
    log->Clear();
    editor->SaveSkillData();
    EXPECT_TRUE(log->Contains("保存技能信息表格出错!"));
    EXPECT_TRUE(FilesBelow(project.Path()) == std::vector<std::string>{"source/SkillInfo.csv"});
}

TEST_F(SkillEditorTest, TestCastingQueriesAnswerForMissingCreatures) {
    Load();
    // A monster with no skill set answers 0, and a later setting replaces the earlier one.
    EXPECT_EQ(editor->GetMonsterSkillID(5001), 0);
    editor->SetMonsterSkillID(5001, 1001);
    editor->SetMonsterSkillID(5001, 1002);
    EXPECT_EQ(editor->GetMonsterSkillID(5001), 1002);
    // No value at all tells a missing creature apart from one that is there but has no animations.
    EXPECT_FALSE(editor->GetPlayerAnimNameList(123).has_value());
    EXPECT_EQ(editor->GetCasterActionDuration("attack01", 123), 0.0f);
    EXPECT_EQ(SkillEditor::ComposeEffectString(12, "vfx_a"), "12|vfx_a");
    // The text overload appends a further part to a string composed earlier, in the same form the
    // pick lists use.
    EXPECT_EQ(SkillEditor::ComposeEffectString("12|vfx_a", "mdl_b"), "12|vfx_a|mdl_b");
}

// A test attacker that records the skills it is told to use.
class Attacker : public TestCreature {
public:
    Attacker() : TestCreature(41, tEntity_Class_Monster) {}
    // Records the order without carrying it out, so the creature's state stays as the test set it
    // and does not become busy by its own attack.
    void UseSkill(int64_t lSkillID, int32_t nSkillLevel) override { used.emplace_back(lSkillID, nSkillLevel); }
    std::vector<std::pair<int64_t, int32_t>> used;
};

TEST_F(SkillEditorTest, TheTestAttackerCastsTheSelectedSkillWhileItIsFree) {
    auto attacker = std::make_shared<Attacker>();
    auto target = std::make_shared<TestCreature>(42, tEntity_Class_Monster);
    // Given before the tables are loaded: attacker and target are kept until the editor is ready
    // to use them.
    editor->SetAttackInfo(attacker, target);
    EXPECT_EQ(attacker->GetTarget(), target);
    Load();
    editor->SetCurrentSkill(1003);

    Frame();  // the editor window has not switched the attack on
    EXPECT_TRUE(attacker->used.empty());

    // The switch is static and belongs to the class, not to this editor, so it is set without the
    // instance.
    SkillEditor::bAutoAttack = true;
    Frame();
    // One frame gives one order: the selected skill 1003 at level 1.
    EXPECT_EQ(attacker->used, (std::vector<std::pair<int64_t, int32_t>>{{1003, 1}}));
    // In each of these states the attacker is still occupied, and a new order would cut into what
    // it is doing. The record is cleared first so that each state is judged alone.
    for (const StateID busy : {StateID_EndAttack, StateID_BattleIng, StateID_Guide, StateID_Attack}) {
        attacker->used.clear();
        attacker->SetCurState(busy);
        Frame();
        EXPECT_TRUE(attacker->used.empty()) << "state " << busy;
    }
    // Standing makes the attacker free again, so the missing target is the only reason left for it
    // not to attack.
    attacker->SetCurState(StateID_Stand);
    attacker->used.clear();
    target.reset();  // no target: nothing to attack
    Frame();
    EXPECT_TRUE(attacker->used.empty());
}

TEST_F(SkillEditorTest, SelectingASkillCastsItWithTheMainRole) {
    // The data block is set up before the role is made, as the test later reads an attribute from
    // the role.
    CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
    auto role = std::make_shared<MainRoleCreature<>>(7);
    // The editor finds the main role through this static; TearDown releases it.
    GameMain::m_GameMainPlayer = role;
    Load();
    Frame();
    // The editor's main role takes no damage limit.
    EXPECT_EQ(role->GetCharAttr(eCharAttr_UnLockMutDamage), 100000);

    editor->SetCurrentSkill(1002);
    EXPECT_NE(GameSkillMgr::GetInstance().GetSkill(1002), nullptr);
    // Selecting does more than put the skill on the bar: the role's state shows that the cast has
    // begun.
    EXPECT_EQ(role->GetCurStateID(), StateID_BattleIng);
}

}  // namespace
}  // namespace tolvane::test

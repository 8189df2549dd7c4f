#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DictionaryView.h"
#include "platform/Behaviour.h"
#include "tables/CSkillInfoTable.h"

namespace tolvane {

class CBiology;
class CMainRole;

// One effect of the effect pick list: its id, its resource id and the
// resource's catalogue name.
struct EffectRecord {
    int32_t m_iEffectID = 0;
    int32_t m_iResID = 0;
    std::string m_strName;
};

// The skill-info editor that runs while the game runs inside the desktop
// editor (an editor window drives it). It edits the skill-info table in
// place: the working set is the table's own dictionary, so the game casts
// what is being edited, and a saved copy holds what the next save writes.
// It offers pick lists of effects, monsters, hero units and maps, casts the
// selected skill with the main role, lets a test attacker cast it at a test
// target, and writes the table back below its data folder.
//
// The table owns the working set's rows (and keeps the ones a deletion
// drops, for creatures that may still read them); the editor owns the saved
// copy's rows, and the working set's before a table was found.
class SkillEditor : public platform::Behaviour {
public:
    using SkillDic = DictionaryView<int32_t, CSkillInfoPair*>;

    // The scene object whose hierarchy carries the editor the load starts.
    static constexpr const char* kEditorObjectName = "Tolvane";
    // Where a save writes the table, below DataFolder.
    static constexpr const char* kSkillInfoFile = "Config/csv/SkillInfo.csv";

    // Set only by the editor window.
    static inline bool bAutoAttack = false;

    // The editor window's labels by index.
    static constexpr std::array<const char*, 3> SkillTypeString = {"未知类型", "主动技能", "被动技能"};
    static constexpr std::array<const char*, 6> CostTypeString = {"无消耗", "气血", "魔法", "怒气", "材料", "特殊类"};
    static constexpr std::array<const char*, 3> TargetTypeString = {"未知类型", "有目标", "无目标（自身）"};
    static constexpr std::array<const char*, 4> AttackTypeString = {"未知类型", "近程攻击", "范围攻击", "子弹攻击"};
    static constexpr std::array<const char*, 5> AttackRangeTypeString = {"未知类型", "点", "线形攻击", "扇形攻击",
                                                                         "圆形攻击"};

    // The folder a save writes below (the editor's data folder), and the
    // table file's path inside it. A save refuses an empty folder and a
    // file path that would leave the folder.
    std::string DataFolder;
    std::string SkillInfoFile = kSkillInfoFile;

    SkillEditor();
    ~SkillEditor() override;

    // Waits for the tables, then loads the editor of the "Tolvane" object
    // once; afterwards runs the test attack step.
    void Update() override;

    // ---- loading and lists ----
    void InitLogic();
    // Each list is built afresh from its table.
    const std::vector<std::string>& GetAllEffectList();
    const DictionaryView<int32_t, EffectRecord>& GetAllEffectDictionary() const { return m_DicEffecs; }
    const std::vector<std::string>& GetAllMonsterList();
    const std::vector<std::string>& GetAllHeroList();
    const std::vector<std::string>& GetAllMapNameList();
    // The working set.
    SkillDic& GetSkillDic();
    const SkillDic& GetCopySkillDic() const { return m_DicCopyAllSkill; }
    // The selected skill; null when none.
    CSkillInfoPair* GetCurrentSkillInfo() const { return m_CurrentSkillInfo; }
    CSkillInfoPair* GetCurPlayerSkill() const { return m_CurrentSkillInfo; }
    static std::string ComposeEffectString(int32_t id, std::string_view name);
    static std::string ComposeEffectString(std::string_view first, std::string_view second);

    const std::vector<std::string>& EffectNameList() const { return m_EffectNameList; }
    const std::vector<std::string>& MonsterNameList() const { return m_MonsterNameList; }
    const std::vector<std::string>& HeroNameList() const { return m_HeroNameList; }
    const std::vector<std::string>& MapNameList() const { return m_mapName; }
    bool IsLoaded() const { return m_bLoadedRes; }

    // ---- editing ----
    void SetCurrentSkill(int32_t uSkillID);
    void ModifyCurSkill(int32_t uSkillID, const CSkillInfoPair& skillInfo, bool bModifyOriginal);
    void CreateSkill(int32_t uSkillID);
    void DeleteSkill(int32_t uSkillID);
    void SaveSkillData();
    // The destination becomes deep clones of the source's rows, and the
    // table's row list those same clones.
    void SyncSkillRecord(const SkillDic& source, SkillDic& destination);

    // ---- test casting ----
    void CastPlayerSkill();
    void SetAttackInfo(const std::shared_ptr<CBiology>& attacker, const std::shared_ptr<CBiology>& target);
    void SetMonsterSkillID(int32_t iMonsterID, int32_t iMonsterSkillID);
    int32_t GetMonsterSkillID(int32_t iMonsterID) const;
    std::optional<std::vector<std::string>> GetPlayerAnimNameList(int64_t lId) const;
    float GetCasterActionDuration(const std::string& strActionName, int32_t nId) const;

private:
    static CSkillInfoTable* SkillInfoTable();
    void PrepareSkillData();
    void TestAttack();
    // The editor's own rows that nothing holds any more go.
    void DropUnusedRows();
    // Adds a new row under the id, owned by the table when the dictionary is
    // the table's, else by the editor.
    CSkillInfoPair* AddRow(SkillDic& dic, int32_t id, std::unique_ptr<CSkillInfoPair> row);
    std::string SkillInfoSavePath() const;

    CSkillInfoPair* m_CurrentSkillInfo = nullptr;
    // The working set before a skill-info table was found (and without one).
    SkillDic m_DicOwnSkill;
    bool m_bWorkingSetIsTable = false;
    SkillDic m_DicCopyAllSkill;
    std::vector<std::unique_ptr<CSkillInfoPair>> m_HeldRows;

    DictionaryView<int32_t, EffectRecord> m_DicEffecs;
    std::vector<std::string> m_EffectNameList;
    std::vector<std::string> m_MonsterNameList;
    DictionaryView<int32_t, int32_t> m_listMonsterCurSelectedSkillID;
    std::vector<std::string> m_mapName;
    std::vector<std::string> m_HeroNameList;
    std::weak_ptr<CMainRole> m_pPlayerRole;
    bool m_bLoadedRes = false;
    std::weak_ptr<CBiology> m_attacker;
    std::weak_ptr<CBiology> m_attTarget;
};

}  // namespace tolvane

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "creatures/FightNumberType.h"
#include "creatures/HUDTextData.h"
#include "creatures/UIHUDConfig.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/UIWidgets.h"
#include "platform/Vector3.h"

namespace tolvane {

struct CAttTargetResult;
class CBiology;
class UIHUDEffect;

// What a fight does to creatures, shown as floating sprites over them:
// damage, healing, crits, misses, blocks, immunity, status damage, double
// hits, counter-attacks and poison, plus level-up and attack sprites, and a
// pool of floating texts. The component sits in the game scene and is the
// class-level instance once it wakes. Layers are kept by creature id; the
// creature is looked up whenever one is placed.
class GameHUDMgr : public platform::Behaviour {
public:
    // The instance; null while none woke.
    static GameHUDMgr* getSingleton();
    // Places a manager with the default settings in a scene object of its
    // own and wakes it (what the game scene does); keeps an existing one.
    static void Create();
    static void Reset();
    // The fight atlas: the operation and word sprites of every kind and the
    // digits and sign of every number prefix.
    static std::shared_ptr<platform::UIAtlas> FightAtlas();

    // Becomes the instance and fills the HUD text pool.
    void Awake();
    // Every main layer empties itself and is destroyed.
    void OnApplicationQuit();

    // ---- kinds --------------------------------------------------------------------

    static FightNumberType GetFightNumberType(int32_t skillStateFlags);
    static FightNumberType GetFightNumberType(const CAttTargetResult& result);
    static std::string GetNumberSymbol(const std::string& prefix) { return prefix + "_symbol"; }
    static std::string _GetFightOperationStr(FightNumberType eType);
    static std::string _GetFightNumberPrefix(FightNumberType eType);
    static bool _GetIsCritAttack(FightNumberType eType);

    // ---- showing ------------------------------------------------------------------

    // The attacker and the colour are not used.
    void ShowFightNumber(uint64_t uId, uint64_t uAttackerId, FightNumberType eType, int32_t nNumber, float r, float g,
                         float b, float a, int32_t nPosition);
    void ShowFightNumberEx(uint64_t uId, uint64_t uAttackerId, const std::string& strTitlePrefix, FightNumberType eType,
                           int32_t nNumber, platform::Vector3 vWorld, float fHeight);
    // Kinds 1 to 3; other kinds show nothing.
    void ShowFightEffectSprite(uint64_t uId, int32_t nKind);
    void ShowLevelupSprite(uint64_t uId);

    void AddSpriteHUDEffect(uint64_t uId, const std::string& strSprite, float fStay, const UIHUDConfig& config);
    void AddSpriteNumber(uint64_t uId, const std::string& strOperation, const std::string& strPrefix, int32_t nNumber,
                         float fStay, bool bLarge, int32_t nPosition);
    void AddSpriteNumber(uint64_t uId, const std::string& strOperation, const std::string& strPrefix, int32_t nNumber,
                         float fStay, bool bLarge, platform::Vector3 vWorld, float fHeight);
    void AddSpriteNumberEx(uint64_t uId, const std::string& strTitlePrefix, const std::string& strOperation,
                           const std::string& strPrefix, int32_t nNumber, float fStay, bool bLarge,
                           platform::Vector3 vWorld, float fHeight);

    // ---- layers -------------------------------------------------------------------

    // The creature's main layer; null when none.
    UIHUDEffect* FindHUD(uint64_t uId) const;
    // The creature's extra layers, in the order made.
    std::vector<UIHUDEffect*> FindHUDEx(uint64_t uId) const;
    // The first free extra layer; null when none.
    UIHUDEffect* GetHUDEffect(uint64_t uId) const;
    // A free extra layer, made when none is free (null when it cannot be).
    UIHUDEffect* TryGetHUDEffect(uint64_t uId, platform::Vector3 vWorld, float fHeight);
    void InsertHUDEffect(uint64_t uId, std::shared_ptr<platform::GameObject> layer);
    void UpdateHUDEffectPos(uint64_t uId, platform::Vector3 vWorld, float fHeight);
    void UpdateHUDEffectPosEx(uint64_t uId, platform::Vector3 vWorld, float fHeight);
    // Adds the nine-position offset of the creature's next (creating) or
    // first free extra layer to the viewport point.
    void RandHUDPos(uint64_t uId, bool bCreating, platform::Vector3& v) const;
    static void GetNinePos(float& x, float& y, int32_t nSlot);
    // Empties and destroys the creature's main and extra layers.
    void DeleteHUDEffect(uint64_t uId);

    // ---- HUD texts -------------------------------------------------------------------

    void AddTextHUD(uint64_t uId, uint64_t uAttackerId, const std::string& strText, float r, float g, float b, float a);
    // The first HUD text of that id; null when none. The flag is not used.
    HUDTextData* GetHUDTextByID(uint64_t uId, bool bCreate);

    DictionaryView<uint64_t, std::shared_ptr<platform::GameObject>> m_dicAllHUD;
    DictionaryView<uint64_t, std::vector<std::shared_ptr<platform::GameObject>>> m_dicAllHUDEx;
    std::vector<HUDTextData> m_dicAllHUDText;
    UIHUDConfig m_defaultConfig;
    UIHUDConfig m_LevelupTextConfig;
    UIHUDConfig m_FightAttackConfig;
    std::shared_ptr<platform::GameObject> m_HUDTextPrefab;
    std::weak_ptr<platform::GameObject> m_HUDParent;
    int32_t m_nHUDTextCount = 8;
    int32_t m_nTextCount = 2;
    float m_fUIScale = 0.05f;
    float m_Fomat = 0.0f;
    float newFomat = 0.0f;

    // ---- the fight side's entry: a creature, its attacker, a named colour ----
    // Shown through the instance and kept in m_lstShown, the last 64 numbers
    // a fight put over its creatures; nothing without an instance.
    struct ShownNumber {
        uint64_t uTargetID = 0;
        uint64_t uAttackerID = 0;  // 0 without attacker
        FightNumberType eType = FNT_NULL;
        int32_t nNumber = 0;
        int32_t nColor = 0;
        int32_t nPosition = 0;
        std::string strPrefix;
        float fHeight = 0.0f;
    };
    std::vector<ShownNumber> m_lstShown;
    static void ShowFightNumber(const CBiology& target, const CBiology* attacker, FightNumberType eType,
                                int32_t nNumber, int32_t nColor, int32_t nPosition);
    static void ShowFightNumberEx(const CBiology& target, const CBiology* attacker, const std::string& strPrefix,
                                  FightNumberType eType, int32_t nNumber, float fHeight);

private:
    std::shared_ptr<platform::GameObject> _CreateNewHUDEffect(uint64_t uId);
    std::shared_ptr<platform::GameObject> _CreateNewHUDEffectEx(uint64_t uId, platform::Vector3 vWorld, float fHeight);
    std::shared_ptr<platform::GameObject> _CreateHUDEffectEx(uint64_t uId, platform::Vector3 vWorld, float fHeight);
    HUDTextData* _CreateNewTextHUD(uint64_t uId);
    // Parents and scales a layer under a perspective UI camera so that it
    // keeps the size it would have at the main role's distance; false
    // without the creature.
    bool PlaceForPerspective(uint64_t uId, platform::GameObject& layer);
    // The viewport point over the creature, raised by the height and moved
    // to the slot of its layer; false without the creature.
    bool ScreenPointOver(uint64_t uId, float fHeight, bool bCreating, platform::Vector3& v) const;
    std::vector<std::string> NumberSprites(const std::string& strOperation, const std::string& strPrefix,
                                           int32_t nNumber) const;
};

}  // namespace tolvane

/*
 * Checks how GameHUDMgr turns fight results into floating sprites: which kind a result is, which
 * sprite names a kind and number give, and which layer shows them. A creature has one main layer,
 * where a new number replaces the last, and a list of extra layers, where each number takes a free
 * layer or gets a new one at its own offset. The tests call the manager's Show methods and read
 * the names back from the layers' entries. The last part covers the pool of HUD texts, which are
 * handed from creature to creature.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GlobleConfig.h"
#include "creatures/CMonster.h"
#include "creatures/GameHUDMgr.h"
#include "creatures/UIHUDEffect.h"
#include "fight/AttackResult.h"
#include "frame/GameData.h"
#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/Time.h"
#include "platform/UIFloatingText.h"
#include "platform/UIWidgets.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/game/HUDWindow.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {
namespace {

using platform::GameObject;
using platform::UISprite;
using platform::Vector3;

constexpr uint64_t kTarget = 300101;

class HUDFightNumbersTest : public test::ProcessStateTest {
protected:
    // The manager is created first and then given its atlas. All three configurations share that
    // atlas, so a test need not care which of them a call draws from.
    void SetUp() override {
        ProcessStateTest::SetUp();
        auto atlas = std::make_shared<platform::UIAtlas>("fight");
        for (const char* name : {"player_vs_critical", "player_vs_miss", "player_vs_combo", "player_vs_ward",
                                 "restore_hp", "levelup", "piaozi_zi_00", "piaozi_zi_01", "piaozi_zi_02", "title_hit",
                                 "player_vs_monster0_symbol", "player_vs_monster_symbol"})
            test::AddAtlasSprite(*atlas, name, 40);
        // The empty prefix adds the plain digits "0" to "9", which a miss with a number uses.
        // Names absent from the atlas produce no sprite, so any name a test expects has to be
        // registered here.
        for (int d = 0; d <= 9; ++d)
            for (const std::string prefix : {"player_vs_monster", "player_vs_monster0", "restore_hp", "poison", ""})
                test::AddAtlasSprite(*atlas, prefix + std::to_string(d), 20);
        GameHUDMgr::Create();
        hud = GameHUDMgr::getSingleton();
        hud->m_defaultConfig.spriteAltas = atlas;
        hud->m_LevelupTextConfig.spriteAltas = atlas;
        hud->m_FightAttackConfig.spriteAltas = atlas;
    }

    // What the creature's main layer shows: each entry's sprite names, in
    // list order.
    std::vector<std::vector<std::string>> Shown(uint64_t uId = kTarget) const {
        std::vector<std::vector<std::string>> shown;
        // A creature without a layer gives an empty result, just as an empty layer does. Tests
        // that must tell the two apart ask FindHUD directly.
        if (UIHUDEffect* layer = hud->FindHUD(uId))
            for (const auto& entry : layer->m_LstEntry) shown.push_back(SpritesOf(*entry));
        return shown;
    }
    static std::vector<std::string> SpritesOf(const UIHUDEffect::Entry& entry) {
        std::vector<std::string> names;
        platform::Transform& panel = entry.widgetPanel->transform();
        for (int32_t i = 0; i < panel.childCount(); ++i)
            names.push_back(panel.GetChild(i).gameObject().GetComponent<UISprite>()->spriteName);
        return names;
    }
    // The layer must exist and hold at least one entry, as neither is checked here. The newest
    // number is the last entry in these tests.
    bool ShownLarge(uint64_t uId = kTarget) const {
        return hud->FindHUD(uId)->m_LstEntry.back()->nDisplaySize.x == hud->m_defaultConfig.m_ScaleCrit;
    }

    GameHUDMgr* hud = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(HUDFightNumbersTest, EachKindShowsItsOperationSpriteAndDigits) {
    struct Case {
        FightNumberType eType;
        int32_t number;
        Names sprites;
        bool large;
    };
    // Names are the kind's operation sprite, if it has one, followed by one sprite per digit under
    // the kind's prefix. For 56 the prefix "player_vs_monster0" gives "player_vs_monster05" and
    // "player_vs_monster06", so the 0 belongs to the prefix and not to the number. A zero turns a
    // normal attack or a status into a miss, and a double hit shows its sprite without digits.
    const Case cases[] = {
        {FNT_Crit,
         1234,
         {"player_vs_critical", "player_vs_monster1", "player_vs_monster2", "player_vs_monster3", "player_vs_monster4"},
         true},
        {FNT_NormalAttack, 56, {"player_vs_monster05", "player_vs_monster06"}, false},
        {FNT_NormalAttack, 0, {"player_vs_miss"}, false},
        {FNT_Status, 0, {"player_vs_miss"}, false},
        {FNT_Status, 7, {"poison7"}, false},
        {FNT_DoubleHit, 0, {"player_vs_combo"}, false},
        {FNT_DoubleHit, -3, {"player_vs_combo"}, false},
        {FNT_Miss, 0, {"player_vs_miss"}, false},
        {FNT_Miss, 12, {"player_vs_miss", "1", "2"}, false},
        {FNT_Restore, 30, {"restore_hp", "restore_hp3", "restore_hp0"}, false},
        {FNT_ParryAttack, 8, {"player_vs_ward", "player_vs_monster08"}, false},
        {FNT_CritMonsterAttackPlayer, 9, {"player_vs_critical", "player_vs_monster09"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.eType << " " << c.number);
        hud->ShowFightNumber(kTarget, 1, c.eType, c.number, 1.0f, 1.0f, 1.0f, 1.0f, 0);
        ASSERT_EQ(Shown().size(), 1u) << "each number replaces the one before";
        EXPECT_EQ(Shown().front(), c.sprites);
        EXPECT_EQ(ShownLarge(), c.large);
    }
}

// Samples the table behind the kinds: operation sprite, digit prefix and the large flag. An empty
// string means that the kind has nothing in that column.
TEST_F(HUDFightNumbersTest, TheKindTableFillsTheThreeColumns) {
    EXPECT_EQ(GameHUDMgr::_GetFightOperationStr(FNT_FanJi), "player_vs_cnt");
    EXPECT_EQ(GameHUDMgr::_GetFightOperationStr(FNT_ZhongDu), "player_vs_zd");
    EXPECT_EQ(GameHUDMgr::_GetFightOperationStr(FNT_NormalHeal), "");
    EXPECT_EQ(GameHUDMgr::_GetFightNumberPrefix(FNT_Miss), "");
    EXPECT_EQ(GameHUDMgr::_GetFightNumberPrefix(FNT_Crit), "player_vs_monster");
    EXPECT_EQ(GameHUDMgr::_GetFightNumberPrefix(FNT_CritPetAttackMonster), "player_vs_monster0");
    // Counting over the whole range of kinds catches one that gains or loses the large flag
    // without listing them all here. A new large kind means changing this total.
    int32_t large = 0;
    for (int32_t kind = FNT_NULL; kind <= FNT_ZhongDu; ++kind)
        large += GameHUDMgr::_GetIsCritAttack(static_cast<FightNumberType>(kind)) ? 1 : 0;
    EXPECT_EQ(large, 4);
    // The value is forced in by a cast and must give an empty string, so that the caller simply
    // gets no operation sprite.
    EXPECT_EQ(GameHUDMgr::_GetFightOperationStr(static_cast<FightNumberType>(18)), "");
    EXPECT_EQ(GameHUDMgr::GetNumberSymbol("player_vs_monster0"), "player_vs_monster0_symbol");
}

TEST_F(HUDFightNumbersTest, AResultsKindIsItsFirstMatchingFlag) {
    struct Case {
        int32_t status;
        int32_t tagNum, srcNum;
        FightNumberType expect;
    };
    // Where several flags are set the order of the tests decides: 16 | 2 is a critical hit and not
    // a miss, and 256 | 1024 is a parry and not an immunity. A negative number on either side
    // means healing, and it comes before 4096: with -5 the result is a restore, with 10 a status.
    const Case cases[] = {
        {16 | 2, 10, 0, FNT_Crit},    {2, 10, 0, FNT_Miss},           {256 | 1024, 10, 0, FNT_ParryAttack},
        {1024, 10, 0, FNT_Immunity},  {2048, 10, 0, FNT_Immunity},    {4096, -5, 0, FNT_Restore},
        {0, 10, -1, FNT_Restore},     {4096, 10, 0, FNT_Status},      {0, 10, 0, FNT_NormalAttack},
        {1, 10, 0, FNT_NormalAttack}, {-32768 | 16, 10, 0, FNT_Crit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        CAttTargetResult result;
        // The field is 16 bits wide. The last case, -32768 | 16 = -32752, still fits and makes the
        // status negative, which must not keep the flag 16 from being found.
        result.ucStatus = static_cast<int16_t>(c.status);
        result.stTagNum = c.tagNum;
        result.stSrcNum = c.srcNum;
        EXPECT_EQ(GameHUDMgr::GetFightNumberType(result), c.expect);
    }
    // The overload that takes a bare status knows fewer flags: 256 is a parry in a full result but
    // a normal attack here.
    EXPECT_EQ(GameHUDMgr::GetFightNumberType(16 | 2), FNT_Crit);
    EXPECT_EQ(GameHUDMgr::GetFightNumberType(2), FNT_Miss);
    EXPECT_EQ(GameHUDMgr::GetFightNumberType(256), FNT_NormalAttack);
}

TEST_F(HUDFightNumbersTest, WithTheHUDClosedNumbersAreGoneButLevelUpAndAttackSpritesShow) {
    // The switch has to stop the calls before they make a layer, which is why the checks look for
    // missing layers and not for empty ones.
    GlobleConfig::m_bCloseHUD = true;
    hud->ShowFightNumber(kTarget, 1, FNT_Crit, 99, 1.0f, 1.0f, 1.0f, 1.0f, 0);
    hud->ShowFightNumberEx(kTarget, 1, "title_hit", FNT_Crit, 99, Vector3{}, 0.0f);
    EXPECT_EQ(hud->FindHUD(kTarget), nullptr);
    EXPECT_TRUE(hud->FindHUDEx(kTarget).empty());

    hud->ShowLevelupSprite(kTarget);
    // Five kinds leave three sprites beside the level-up, so two of the kinds add nothing. They
    // are single sprites, so they stand side by side in the list and do not replace each other.
    for (int32_t kind = 0; kind <= 4; ++kind) hud->ShowFightEffectSprite(kTarget, kind);
    EXPECT_EQ(Shown(), (std::vector<Names>{{"levelup"}, {"piaozi_zi_01"}, {"piaozi_zi_00"}, {"piaozi_zi_02"}}));
}

// No UI camera is set here, and the layer is treated as under a flat one: it becomes a child of
// the manager and is named after its creature's id.
TEST_F(HUDFightNumbersTest, AMainLayerUnderAFlatUICameraLivesUnderTheManagerOnTheUILayer) {
    hud->ShowLevelupSprite(kTarget);
    UIHUDEffect* layer = hud->FindHUD(kTarget);
    ASSERT_NE(layer, nullptr);
    GameObject& object = layer->gameObject();
    EXPECT_EQ(object.name, "300101");
    EXPECT_EQ(object.transform().parent(), &hud->gameObject().transform());
    EXPECT_EQ(object.layer, 20);
    EXPECT_EQ(layer->m_targetID, kTarget);
    EXPECT_TRUE(layer->m_bUsePlayerPos);

    // The positioned form moves the same layer.
    hud->AddSpriteNumber(kTarget, "", "player_vs_monster0", 5, 0.0f, false, Vector3{1.0f, 2.0f, 3.0f}, 4.0f);
    EXPECT_EQ(hud->FindHUD(kTarget), layer);
    // The height is added to the given position: 2 + 4 = 6.
    EXPECT_FLOAT_EQ(object.transform().position.y, 6.0f);
    // Made by the positioned form, a layer stays where it is put.
    hud->AddSpriteNumber(9, "", "player_vs_monster0", 5, 0.0f, false, Vector3{1.0f, 2.0f, 3.0f}, 4.0f);
    ASSERT_NE(hud->FindHUD(9), nullptr);
    // A layer made this way does not follow its creature, so the next LateUpdate leaves it where
    // the caller put it. It also lands on object layer 26 instead of 20.
    EXPECT_FALSE(hud->FindHUD(9)->m_bUsePlayerPos);
    EXPECT_EQ(hud->FindHUD(9)->gameObject().layer, 26);
    EXPECT_FLOAT_EQ(hud->FindHUD(9)->gameObject().transform().position.y, 6.0f);
}

TEST_F(HUDFightNumbersTest, UnderAPerspectiveUICameraALayerRidesOnItsCreatureAtTheMainRolesSize) {
    auto uiObject = GameObject::Create("GameMainUICamera");
    uiObject->AddComponent<platform::SceneCamera>().orthographic = false;
    // The camera must be registered before the first Show call, because its kind decides how and
    // where the layer is made.
    GameData::GetInstance().SetGameMainUICamera(uiObject->GetComponent<platform::SceneCamera>());
    auto camera = std::make_shared<platform::Camera>();
    platform::Camera::SetMain(camera);

    hud->ShowLevelupSprite(kTarget);
    // Under this camera the layer hangs on the creature, so without one in GameMonsterMgr the call
    // has to give up quietly.
    EXPECT_EQ(hud->FindHUD(kTarget), nullptr) << "no creature: no layer";

    auto monster = std::make_shared<CMonster>(tEntity_Class_Monster, kTarget, false);
    monster->SetPos(Vector3{0.0f, 0.0f, 20.0f});
    GameMonsterMgr::GetInstance().MonsterMgr().Set(kTarget, monster);
    // The factor is this distance over the creature's own: 10 / 20 = 0.5.
    hud->m_Fomat = 10.0f;  // the main role stands 10 from the camera
    hud->ShowLevelupSprite(kTarget);
    UIHUDEffect* layer = hud->FindHUD(kTarget);
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(hud->newFomat, 0.5f);
    // Twice as far away, drawn twice as large: the same size on screen.
    EXPECT_FLOAT_EQ(layer->gameObject().transform().localScale.x, 0.1f);
    // The parent is not the manager, unlike under a flat camera.
    EXPECT_NE(layer->gameObject().transform().parent(), &hud->gameObject().transform());
}

// Nothing calls LateUpdate by hand here, so the layer has to be reached through the behaviour
// loop.
TEST_F(HUDFightNumbersTest, TheFrameRunsTheLayersOfTheSceneManager) {
    platform::Time::GetInstance().realtimeSinceStartup = 0.0f;
    hud->ShowLevelupSprite(kTarget);
    ASSERT_EQ(Shown().size(), 1u);
    platform::Time::GetInstance().realtimeSinceStartup = 4.0f;
    // The age of an entry comes from the realtime clock and not from the step passed to Tick, so a
    // short step is enough to end a sprite that is four seconds old.
    platform::BehaviourLoop::Tick(0.1f);
    EXPECT_TRUE(Shown().empty()) << "the finished level-up sprite left its layer";
}

// ---- extra layers ---------------------------------------------------------------------------------

TEST_F(HUDFightNumbersTest, TheNinePositionsRoundTheCentre) {
    struct Case {
        int32_t slot;
        float x, y;
    };
    // Slots 0 to 8 are the centre and its eight neighbours, and 9 to 17 repeat them: 10 equals 1
    // and 17 equals 8. Outside that range there is no further wrapping; 18 and -1 both give (-80,
    // -40), the same as slot 2.
    const Case cases[] = {{0, 0, 0},    {1, 80, 40},  {2, -80, -40},  {3, 80, -40},  {4, -80, 40},
                          {5, 80, 0},   {6, 0, 40},   {7, -80, 0},    {8, 0, -40},   {9, 0, 0},
                          {10, 80, 40}, {17, 0, -40}, {18, -80, -40}, {-1, -80, -40}};
    for (const Case& c : cases) {
        // Starting from 1 shows that both values are overwritten, not added to: slot 0 must give 0
        // and not 1.
        float x = 1.0f;
        float y = 1.0f;
        GameHUDMgr::GetNinePos(x, y, c.slot);
        EXPECT_FLOAT_EQ(x, c.x) << c.slot;
        EXPECT_FLOAT_EQ(y, c.y) << c.slot;
    }
}

// Follows the list of extra layers from empty to full and then through the reuse of one. The index
// of a layer in the list is also its slot in GetNinePos.
TEST_F(HUDFightNumbersTest, PositionedNumbersFillExtraLayersAndTheEleventhTakesSlotTen) {
    Vector3 v{0.5f, 0.5f, 0.0f};
    hud->RandHUDPos(kTarget, true, v);
    EXPECT_FLOAT_EQ(v.x, 0.5f) << "no list yet: no offset";

    // The clock stands still, so no number ends and no layer becomes free between the calls.
    for (int i = 0; i < 10; ++i) hud->ShowFightNumberEx(kTarget, 1, "title_hit", FNT_NormalAttack, 12, Vector3{}, 0.0f);
    const std::vector<UIHUDEffect*> layers = hud->FindHUDEx(kTarget);
    ASSERT_EQ(layers.size(), 10u) << "every layer busy, so each number made a new one";
    // The extra form puts the given title first, then the symbol for the prefix, then the digits
    // of 12.
    EXPECT_EQ(SpritesOf(*layers.front()->m_LstEntry.front()),
              (Names{"title_hit", "player_vs_monster0_symbol", "player_vs_monster01", "player_vs_monster02"}));
    // Null means that no layer is free, not that the creature has none.
    EXPECT_EQ(hud->GetHUDEffect(kTarget), nullptr);
    EXPECT_FALSE(layers.front()->m_bUsePlayerPos);

    v = Vector3{0.5f, 0.5f, 0.0f};
    // With true the offset is that of the layer about to be made. Ten exist, so it is slot 10,
    // whose (80, 40) is added to the 0.5 already in v.
    hud->RandHUDPos(kTarget, true, v);
    EXPECT_FLOAT_EQ(v.x, 80.5f);
    EXPECT_FLOAT_EQ(v.y, 40.5f);

    // A layer whose number finished is reused before a new one is made, and
    // gives its own slot.
    layers[3]->DeleteAll();
    EXPECT_EQ(hud->GetHUDEffect(kTarget), layers[3]);
    v = Vector3{};
    // With false the slot is that of the first free layer: index 3, which is (80, -40).
    hud->RandHUDPos(kTarget, false, v);
    EXPECT_FLOAT_EQ(v.x, 80.0f);
    EXPECT_FLOAT_EQ(v.y, -40.0f);
    // With an empty title the kind's own operation sprite leads the row.
    hud->ShowFightNumberEx(kTarget, 1, "", FNT_Crit, 7, Vector3{}, 0.0f);
    EXPECT_EQ(hud->FindHUDEx(kTarget).size(), 10u);
    EXPECT_EQ(SpritesOf(*layers[3]->m_LstEntry.front()),
              (Names{"player_vs_critical", "player_vs_monster_symbol", "player_vs_monster7"}));
    // Nothing to show: no layer is touched.
    hud->ShowFightNumberEx(kTarget, 1, "", FNT_NormalAttack, 0, Vector3{}, 0.0f);
    // An empty title, a normal attack and a zero leave no names at all. The main layer would show
    // a miss for the same zero.
    EXPECT_EQ(hud->FindHUDEx(kTarget).size(), 10u);
}

TEST_F(HUDFightNumbersTest, ARaisedExtraLayerIsPlacedOverTheCreatureAtItsSlot) {
    auto monster = std::make_shared<CMonster>(tEntity_Class_Monster, kTarget, false);
    // The head is taken 1.8 above the creature's position, so this y puts it at height 0 and its
    // viewport point at (0.5, 0.5).
    monster->SetPos(Vector3{0.0f, -1.8f, 10.0f});  // its head straight ahead of the camera
    GameMonsterMgr::GetInstance().MonsterMgr().Set(kTarget, monster);
    auto camera = std::make_shared<platform::Camera>();
    platform::Camera::SetMain(camera);

    // A height above zero makes the layer take its place from the creature. The tests that pass a
    // height of 0 get by without one.
    for (int i = 0; i < 11; ++i) hud->ShowFightNumberEx(kTarget, 1, "title_hit", FNT_NormalAttack, 3, Vector3{}, 2.0f);
    const std::vector<UIHUDEffect*> layers = hud->FindHUDEx(kTarget);
    ASSERT_EQ(layers.size(), 11u);
    const Vector3 first = layers[0]->gameObject().transform().position;
    EXPECT_FLOAT_EQ(first.x, 0.5f);  // the viewport centre
    EXPECT_FLOAT_EQ(first.y, 2.5f);  // raised by the height
    const Vector3 eleventh = layers[10]->gameObject().transform().position;
    // Slot 10 adds (80, 40) to the first layer's place: 0.5 + 80 = 80.5 and 2.5 + 40 = 42.5.
    EXPECT_FLOAT_EQ(eleventh.x, 80.5f);
    EXPECT_FLOAT_EQ(eleventh.y, 42.5f);

    // Without the creature a raised layer cannot be placed, so none is made.
    hud->ShowFightNumberEx(5, 1, "title_hit", FNT_NormalAttack, 3, Vector3{}, 2.0f);
    EXPECT_TRUE(hud->FindHUDEx(5).empty());
}

TEST_F(HUDFightNumbersTest, DeletingACreaturesLayersEmptiesAndDestroysThemAll) {
    hud->ShowFightNumber(kTarget, 1, FNT_NormalAttack, 5, 1.0f, 1.0f, 1.0f, 1.0f, 0);
    hud->ShowFightNumberEx(kTarget, 1, "title_hit", FNT_NormalAttack, 5, Vector3{}, 0.0f);
    hud->ShowFightNumberEx(kTarget, 1, "title_hit", FNT_NormalAttack, 6, Vector3{}, 0.0f);
    hud->ShowFightNumber(8, 1, FNT_NormalAttack, 5, 1.0f, 1.0f, 1.0f, 1.0f, 0);
    // Weak pointers watch the objects without keeping them alive, so expired() shows that the last
    // owner let go. One main layer and two extra ones make the three.
    std::vector<std::weak_ptr<GameObject>> objects{hud->FindHUD(kTarget)->gameObject().weak_from_this()};
    for (UIHUDEffect* layer : hud->FindHUDEx(kTarget)) objects.push_back(layer->gameObject().weak_from_this());
    ASSERT_EQ(objects.size(), 3u);

    // Any UIHUDEffect pointer taken for this creature is dangling after this call, so the checks
    // below look the layers up again.
    hud->DeleteHUDEffect(kTarget);
    EXPECT_EQ(hud->FindHUD(kTarget), nullptr);
    EXPECT_TRUE(hud->FindHUDEx(kTarget).empty());
    for (const auto& object : objects) EXPECT_TRUE(object.expired());
    EXPECT_NE(hud->FindHUD(8), nullptr) << "other creatures keep theirs";
    hud->DeleteHUDEffect(kTarget);  // nothing left: nothing happens

    // Quitting clears what single deletions have left, here the layer of creature 8.
    hud->OnApplicationQuit();
    EXPECT_EQ(hud->FindHUD(8), nullptr);
}

// ---- HUD texts ------------------------------------------------------------------------------------

TEST_F(HUDFightNumbersTest, TextsRetargetAFreeHUDTextBeforeMakingANewOne) {
    // This manager is separate from the fixture's. The prefab, the parent and the count have to be
    // in place before Awake, which builds the pool from them.
    auto managerObject = GameObject::Create("texts");
    auto& texts = managerObject->AddComponent<GameHUDMgr>();
    texts.m_HUDTextPrefab = GameObject::Create("HUDText");
    texts.m_HUDTextPrefab->AddComponent<platform::UIFloatingText>();
    auto parent = GameObject::Create("HUDTexts");
    texts.m_HUDParent = parent;
    texts.m_nHUDTextCount = 2;
    texts.Awake();
    ASSERT_EQ(texts.m_dicAllHUDText.size(), 2u);
    EXPECT_EQ(parent->transform().childCount(), 2);
    for (const HUDTextData& data : texts.m_dicAllHUDText) {
        // An id of 0 marks a text as free to be given to a creature.
        EXPECT_EQ(data.m_uCreatureID, 0u);
        EXPECT_EQ(data.HUDText()->lines.size(), 2u) << "two empty lines to start with";
    }
    EXPECT_EQ(GameHUDMgr::getSingleton(), &texts) << "the newest to wake is the instance";

    texts.AddTextHUD(7, 1, "Stunned", 1.0f, 0.0f, 0.0f, 1.0f);
    // The reference is used while the pool still has two texts. Once a third is added, the checks
    // index the list again.
    HUDTextData& first = texts.m_dicAllHUDText[0];
    EXPECT_EQ(first.m_uCreatureID, 7u);
    EXPECT_EQ(first.HUDObject()->name, "7");
    EXPECT_EQ(first.HUDObject()->GetComponent<UIHUDEffect>()->m_targetID, 7u);
    // The two empty lines from the start plus the new one make three. Retargeting renames the
    // object and points its layer at the creature, but does not clear the lines.
    ASSERT_EQ(first.HUDText()->lines.size(), 3u);
    EXPECT_EQ(first.HUDText()->lines.back().text, "Stunned");
    EXPECT_FLOAT_EQ(first.HUDText()->lines.back().color.r, 1.0f);

    texts.AddTextHUD(7, 1, "Slowed", 1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(first.HUDText()->lines.size(), 4u) << "the creature keeps its text";
    // Creature 7 holds the first text, so the second and last free one goes to creature 8.
    texts.AddTextHUD(8, 1, "Burning", 1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(texts.m_dicAllHUDText[1].m_uCreatureID, 8u);
    texts.AddTextHUD(9, 1, "Frozen", 1.0f, 1.0f, 1.0f, 1.0f);
    ASSERT_EQ(texts.m_dicAllHUDText.size(), 3u) << "no free text left: a new one";
    EXPECT_EQ(texts.m_dicAllHUDText[2].HUDObject()->name, "9");
    // A text made on demand starts without the two empty lines, so its first message is its one
    // line.
    EXPECT_EQ(texts.m_dicAllHUDText[2].HUDText()->lines.size(), 1u);

    // Clearing frees the entry but keeps it in the list. Asking for id 0 then finds it and resets
    // the object's name and the layer's target to 0 as well, so neither still refers to creature
    // 7.
    texts.m_dicAllHUDText[0].clear();
    EXPECT_EQ(texts.GetHUDTextByID(0, false), &texts.m_dicAllHUDText[0]);
    EXPECT_EQ(texts.m_dicAllHUDText[0].HUDObject()->name, "0");
    EXPECT_EQ(texts.m_dicAllHUDText[0].HUDObject()->GetComponent<UIHUDEffect>()->m_targetID, 0u);
}

}  // namespace
}  // namespace tolvane

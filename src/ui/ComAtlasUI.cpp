/*
 * Stores the shared atlas lists of the atlas window and converts them to and from their bundle
 * record. RegisterBundleKind ties ReadView and WriteView to the component kind; both walk kKinds
 * and use AtlasesOf to reach the list of each kind. The two functions must keep the same field
 * order, since the record carries no field names.
 */
#include "ui/ComAtlasUI.h"

#include <string>
#include <utility>

#include "platform/BundleComponentKinds.h"
#include "platform/UIWidgets.h"

namespace tolvane {

namespace {

// The least an atlas or a sprite takes in the record: its name's count and
// its own count or its size.
constexpr size_t kMinAtlasBytes = 8;
// Four bytes each for the name's count, the width and the height make 12; an atlas needs only two
// such counts, hence 8.
constexpr size_t kMinSpriteBytes = 12;

void ReadView(platform::BundleReader& in, platform::GameObject& object) {
    ComAtlasUI& view = object.AddComponent<ComAtlasUI>();
    for (const eAtlasShowType kind : ComAtlasUI::kKinds) {
        // The dereference relies on AtlasesOf having a case for each entry of kKinds; a kind added
        // there without a case would give null here.
        AtlasList& atlases = *view.AtlasesOf(kind);
        const int32_t n = in.Count(kMinAtlasBytes, "atlases");
        // Testing Ok on each pass ends the loop at the first read failure instead of building
        // atlases from bad data.
        for (int32_t a = 0; a < n && in.Ok(); ++a) {
            auto atlas = std::make_shared<platform::UIAtlas>(in.String("atlas name"));
            const int32_t m = in.Count(kMinSpriteBytes, "atlas sprites");
            atlas->spriteList.reserve(static_cast<size_t>(m));
            for (int32_t i = 0; i < m && in.Ok(); ++i) {
                platform::UISpriteData& sprite = atlas->spriteList.emplace_back();
                sprite.name = in.String("sprite name");
                sprite.width = in.I32("sprite width");
                sprite.height = in.I32("sprite height");
                // Zero is accepted; only a negative width or height fails the record.
                if (sprite.width < 0 || sprite.height < 0) in.Fail("negative sprite size of " + sprite.name);
            }
            atlases.push_back(std::move(atlas));
        }
    }
}

bool WriteView(const platform::GameObject& object, platform::BundleOut& out) {
    const ComAtlasUI* view = object.GetComponent<ComAtlasUI>();
    if (!view) return false;
    for (const eAtlasShowType kind : ComAtlasUI::kKinds) {
        const AtlasList& atlases = *view->AtlasesOf(kind);
        // Null slots are not written, so they must not be counted either: a list of atlas, null,
        // atlas writes 2. Writing the vector's size would make the reader expect an atlas too
        // many.
        int32_t n = 0;
        for (const auto& atlas : atlases) n += atlas ? 1 : 0;
        out.I32(n);
        for (const auto& atlas : atlases) {
            if (!atlas) continue;
            out.String(atlas->name);
            out.I32(static_cast<int32_t>(atlas->spriteList.size()));
            for (const platform::UISpriteData& sprite : atlas->spriteList) {
                out.String(sprite.name);
                out.I32(sprite.width);
                out.I32(sprite.height);
            }
        }
    }
    return true;
}

}  // namespace

void ComAtlasUI::RegisterBundleKind() { platform::RegisterBundleComponentKind({kBundleKind, &ReadView, &WriteView}); }

const AtlasList* ComAtlasUI::AtlasesOf(eAtlasShowType eShowType) const {
    // Casting away const is harmless here, as the other overload only takes a member's address and
    // changes nothing.
    return const_cast<ComAtlasUI*>(this)->AtlasesOf(eShowType);
}

AtlasList* ComAtlasUI::AtlasesOf(eAtlasShowType eShowType) {
    switch (eShowType) {
        case eAtlasShowType::eShowType_Hero: return &m_Atlas_Hero;
        case eAtlasShowType::eShowType_Item: return &m_Atlas_Item;
        case eAtlasShowType::eShowType_Material: return &m_Atlas_Material;
        case eAtlasShowType::eShowType_HeroHead: return &m_Atlas_HeroHead;
        case eAtlasShowType::eShowType_StoryPic: return &m_Atlas_StoryPic;
        case eAtlasShowType::eShowType_NPC: return &m_Atlas_NPC;
        // Kinds such as eShowType_BigMap or eShowType_Monster have no list, so callers must test
        // for null.
        default: return nullptr;
    }
}

// Pairs with the extern template declaration in the header: other units do not instantiate the
// class implicitly but link to this instantiation.
template class platform::CloneableComponent<ComAtlasUI>;

}  // namespace tolvane

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/Texture2D.h"

namespace tolvane::platform {

// Encoding textures to PNG and JPG and decoding either back, as the engine's
// image helpers do. Decoding takes outside bytes: anything that is not a
// well-formed PNG or JPG, or whose width or height exceeds maxDimension,
// gives null.
class ImageCodec {
public:
    static constexpr int32_t kDefaultMaxDimension = 4096;

    static std::vector<uint8_t> EncodeToPNG(const Texture2D& texture);
    // Baseline JPG of quality 75; the alpha channel is dropped.
    static std::vector<uint8_t> EncodeToJPG(const Texture2D& texture, int32_t quality = 75);
    static std::shared_ptr<Texture2D> Decode(std::span<const uint8_t> bytes,
                                             int32_t maxDimension = kDefaultMaxDimension);

    // Draws `source` scaled to fill `target` (bilinear), as a blit does.
    static void BlitScaled(const Texture2D& source, Texture2D& target);
};

}  // namespace tolvane::platform

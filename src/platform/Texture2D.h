#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace tolvane::platform {

// RGB24 carries no alpha: its encoded pictures are 24-bit.
enum class TextureFormat { RGBA32, RGB24 };
// How the renderer samples past the edges, and between pixels.
enum class TextureWrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear, Trilinear };

// One pixel as the texture stores it: four bytes, 0 to 255 each.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    friend bool operator==(Color32, Color32) = default;
};

// A texture kept on the CPU as 32-bit RGBA pixels. Pixel (x, y) sits at
// x + y * width, rows from the bottom. Writes change the CPU copy; Apply hands
// it to the renderer, which here only counts the uploads, so a test can see
// whether a writer applied its work.
//
// A float colour is stored by clamping each channel to [0, 1] and rounding
// channel × 255 to the nearest byte (ties to even); reads give byte / 255.
// The pixels are made on the first write (all zero until then), so a texture
// described by a downloaded bundle costs nothing until something paints it.
class Texture2D {
public:
    Texture2D() = default;
    // Sizes below 0 count as 0.
    Texture2D(int32_t width, int32_t height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    std::string name;
    // Sampling settings for the renderer; the engine's defaults.
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;
    // Whether the CPU copy may be read back (imported textures can be
    // upload-only).
    bool isReadable = true;

    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    TextureFormat format() const { return m_format; }
    bool mipChain() const { return m_mipChain; }

    // All pixels, rows from the bottom.
    std::vector<Color> GetPixels() const;
    // Replaces all pixels; false (and nothing changes) unless there is exactly
    // one colour per pixel.
    bool SetPixels(std::span<const Color> colors);
    std::span<const Color32> GetPixels32() const;
    // The block of blockWidth × blockHeight pixels from (x, y), rows from the
    // bottom; empty when the block does not lie inside the texture.
    std::vector<Color> GetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight) const;
    // Writes such a block; false (and nothing changes) when it does not lie
    // inside the texture or the colours do not fill it exactly.
    bool SetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight, std::span<const Color> colors);

    // Coordinates outside the texture are clamped to its edge for reads and
    // ignored for writes.
    Color GetPixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, Color color);
    // Bilinear sample at texture coordinates (u, v) in [0, 1], edges clamped.
    Color GetPixelBilinear(float u, float v) const;

    void Apply() { ++m_applyCount; }
    int32_t applyCount() const { return m_applyCount; }

    static Color32 ToColor32(Color color);
    static Color ToColor(Color32 color);

private:
    // The pixel store, made (all zero) when first needed.
    std::vector<Color32>& Pixels();
    Color32 PixelAt(size_t index) const { return m_pixels.empty() ? Color32{} : m_pixels[index]; }
    size_t PixelCount() const { return static_cast<size_t>(m_width) * static_cast<size_t>(m_height); }

    int32_t m_width = 0;
    int32_t m_height = 0;
    TextureFormat m_format = TextureFormat::RGBA32;
    bool m_mipChain = true;
    int32_t m_applyCount = 0;
    std::vector<Color32> m_pixels;
};

}  // namespace tolvane::platform

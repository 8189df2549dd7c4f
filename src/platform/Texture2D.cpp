/*
 * Converts between float colours and stored bytes, and gives whole, block, single-pixel and
 * filtered access to them. Float reads go through PixelAt, which gives zeros while there is no
 * store; writes go through Pixels, which makes it. Writers check their arguments before calling
 * Pixels, so a refused write neither changes nor allocates anything. The filtered read builds on
 * GetPixel and takes its edge clamping from there.
 */
#include "platform/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace tolvane::platform {

namespace {

uint8_t ToByte(float channel) {
    // Clamping first keeps the result within a byte. 0.5 becomes 127.5 and then 128, the even
    // neighbour, since nearbyint follows the current rounding mode, by default ties to even.
    const float scaled = Mathf::Clamp01(channel) * 255.0f;
    return static_cast<uint8_t>(std::nearbyint(static_cast<double>(scaled)));
}

}  // namespace

Texture2D::Texture2D(int32_t width, int32_t height, TextureFormat format, bool mipChain)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_format(format), m_mipChain(mipChain) {}

std::vector<Color32>& Texture2D::Pixels() {
    // Sized only while empty, so later pixel writes do not move the vector and a span from
    // GetPixels32 stays valid through them.
    if (m_pixels.empty()) m_pixels.resize(PixelCount());
    return m_pixels;
}

std::span<const Color32> Texture2D::GetPixels32() const {
    // A texture never painted reads as zeros; make them once for the caller.
    if (m_pixels.empty() && PixelCount() > 0) const_cast<Texture2D*>(this)->Pixels();
    return m_pixels;
}

Color32 Texture2D::ToColor32(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Texture2D::ToColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> colors;
    const size_t count = PixelCount();
    colors.reserve(count);
    for (size_t i = 0; i < count; ++i) colors.push_back(ToColor(PixelAt(i)));
    return colors;
}

bool Texture2D::SetPixels(std::span<const Color> colors) {
    if (colors.size() != PixelCount()) return false;
    auto& pixels = Pixels();
    for (size_t i = 0; i < colors.size(); ++i) pixels[i] = ToColor32(colors[i]);
    return true;
}

namespace {

bool BlockInside(int32_t x, int32_t y, int32_t w, int32_t h, int32_t width, int32_t height) {
    // Comparing w with width - x, not x + w with width, avoids overflow for huge blocks; x is
    // known to be non-negative by then. At width 4, x = 3 allows w = 1 but not 2. An empty block
    // passes, even at x = width.
    return x >= 0 && y >= 0 && w >= 0 && h >= 0 && w <= width - x && h <= height - y;
}

}  // namespace

std::vector<Color> Texture2D::GetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight) const {
    std::vector<Color> colors;
    if (!BlockInside(x, y, blockWidth, blockHeight, m_width, m_height)) return colors;
    colors.reserve(static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight));
    for (int32_t j = 0; j < blockHeight; ++j)
        for (int32_t i = 0; i < blockWidth; ++i)
            colors.push_back(ToColor(PixelAt(static_cast<size_t>(x + i) + static_cast<size_t>(y + j) * m_width)));
    return colors;
}

bool Texture2D::SetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight,
                          std::span<const Color> colors) {
    if (!BlockInside(x, y, blockWidth, blockHeight, m_width, m_height)) return false;
    if (colors.size() != static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight)) return false;
    auto& pixels = Pixels();
    size_t k = 0;
    for (int32_t j = 0; j < blockHeight; ++j)
        for (int32_t i = 0; i < blockWidth; ++i)
            pixels[static_cast<size_t>(x + i) + static_cast<size_t>(y + j) * m_width] = ToColor32(colors[k++]);
    return true;
}

Color Texture2D::GetPixel(int32_t x, int32_t y) const {
    if (PixelCount() == 0) return Color::clear;
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return ToColor(PixelAt(static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(m_width)));
}

void Texture2D::SetPixel(int32_t x, int32_t y, Color color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    Pixels()[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(m_width)] = ToColor32(color);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (PixelCount() == 0) return Color::clear;
    // Pixel centres lie at half-pixel positions.
    const float fx = u * static_cast<float>(m_width) - 0.5f;
    const float fy = v * static_cast<float>(m_height) - 0.5f;
    const float x0f = Mathf::Floor(fx);
    const float y0f = Mathf::Floor(fy);
    const float tx = fx - x0f;
    const float ty = fy - y0f;
    // Casting a float beyond the int32_t range is undefined, so the corner is bounded first. The
    // bounds lie just outside the texture, and GetPixel brings them back to the edge: u = 0 at
    // width 4 gives fx = -0.5, x0 = -1 and tx = 0.5, which blends column 0 with itself.
    const auto x0 = static_cast<int32_t>(std::clamp(x0f, -1.0f, static_cast<float>(m_width)));
    const auto y0 = static_cast<int32_t>(std::clamp(y0f, -1.0f, static_cast<float>(m_height)));
    const Color c00 = GetPixel(x0, y0);
    const Color c10 = GetPixel(x0 + 1, y0);
    const Color c01 = GetPixel(x0, y0 + 1);
    const Color c11 = GetPixel(x0 + 1, y0 + 1);
    return Color::LerpUnclamped(Color::LerpUnclamped(c00, c10, tx), Color::LerpUnclamped(c01, c11, tx), ty);
}

}  // namespace tolvane::platform

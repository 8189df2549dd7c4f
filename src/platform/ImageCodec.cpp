/*
 * Converts textures to and from PNG and JPEG through libpng and libjpeg, and redraws one texture
 * into another at a new size. Texture rows run bottom first while image files run top first, so
 * both encoders read through TopDownRGBA and both decoders end in FromTopDownRGBA, which undoes
 * the flip. Bad input or a codec failure comes back as an empty vector or a null pointer. libjpeg
 * reports fatal errors by a callback that must not return, so each JPEG run sits in a helper that
 * is left by longjmp, with its state and raw buffers owned by the caller.
 */
#include "platform/ImageCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace tolvane::platform {

namespace {

// The texture's pixels top row first, as image files store them.
std::vector<uint8_t> TopDownRGBA(const Texture2D& texture) {
    const int32_t w = texture.width(), h = texture.height();
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
    const auto pixels = texture.GetPixels32();
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // An empty pixel list still yields a full-size buffer, each pixel being a default
            // Color32, so callers can index w * h * 4 bytes in either case.
            const Color32 c = pixels.empty() ? Color32{} : pixels[static_cast<size_t>(x + y * w)];
            // The row is mirrored and the column kept. With w = 2 and h = 3, pixel (1, 0) of the
            // bottom row lands at (2 * 2 + 1) * 4 = byte 20, in the last row of the output.
            uint8_t* p = &out[(static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4u];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return out;
}

// The inverse of TopDownRGBA. The buffer must hold at least w * h * 4 bytes, since the indexing is
// unchecked.
std::shared_ptr<Texture2D> FromTopDownRGBA(int32_t w, int32_t h, const std::vector<uint8_t>& rgba) {
    auto texture = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32, false);
    std::vector<Color> colors(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t* p =
                &rgba[(static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4u];
            colors[static_cast<size_t>(x + y * w)] = Texture2D::ToColor(Color32{p[0], p[1], p[2], p[3]});
        }
    texture->SetPixels(colors);
    return texture;
}

std::shared_ptr<Texture2D> DecodePNG(std::span<const uint8_t> bytes, int32_t maxDimension) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
    // Reading the header has given the size but decoded no pixels, so an oversized image is turned
    // away before its buffer is allocated.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<uint32_t>(maxDimension) ||
        image.height > static_cast<uint32_t>(maxDimension)) {
        png_image_free(&image);
        return nullptr;
    }
    // Asks libpng to convert whatever the file stores to 8-bit RGBA. It must come before
    // PNG_IMAGE_SIZE, which works out the byte count from the format.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    return FromTopDownRGBA(static_cast<int32_t>(image.width), static_cast<int32_t>(image.height), rgba);
}

// mgr must stay the first member: libjpeg hands back a pointer to it, and OnJpegError casts that
// pointer to the whole struct to reach the jump buffer.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, and its default handler would end the process. The
// jump lands in the setjmp of whichever run helper set up this error manager.
void OnJpegError(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    std::longjmp(err->jump, 1);
}

// Takes the place of libjpeg's own warning and trace output. Messages sent here do not stop a run;
// errors sent to error_exit do.
void SilenceJpeg(j_common_ptr, int) {}

// The decoder state lives outside the function that jumps, so the jump
// crosses no C++ object.
struct JpegDecode {
    jpeg_decompress_struct info;
    JpegError err;
    int32_t width = 0;
    int32_t height = 0;
    // Allocated by RunJpegDecode and freed by DecodeJPG. It can be set even when the run fails, if
    // the error strikes while rows are being read.
    uint8_t* rgb = nullptr;
};

bool RunJpegDecode(JpegDecode& d, const uint8_t* data, size_t size, int32_t maxDimension) {
    d.info.err = jpeg_std_error(&d.err.mgr);
    d.err.mgr.error_exit = &OnJpegError;
    d.err.mgr.emit_message = &SilenceJpeg;
    // setjmp gives 0 when first called and 1 when OnJpegError jumps back. It has to be armed
    // before the first libjpeg call that can fail, and the frame must still be active when the
    // jump happens.
    if (setjmp(d.err.jump)) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    if (d.info.image_width == 0 || d.info.image_height == 0 ||
        d.info.image_width > static_cast<JDIMENSION>(maxDimension) ||
        d.info.image_height > static_cast<JDIMENSION>(maxDimension)) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    // Must lie between jpeg_read_header, which fills in a default, and jpeg_start_decompress,
    // which fixes it. Grey files are expanded to three channels too, so the stride below holds.
    d.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.info);
    d.width = static_cast<int32_t>(d.info.output_width);
    d.height = static_cast<int32_t>(d.info.output_height);
    const size_t stride = static_cast<size_t>(d.width) * 3u;
    // Plain malloc, stored in d at once: a jump would skip a local vector's destructor, while this
    // pointer stays reachable for the caller.
    d.rgb = static_cast<uint8_t*>(std::malloc(stride * static_cast<size_t>(d.height)));
    if (!d.rgb) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    // jpeg_read_scanlines advances output_scanline itself, which ends the loop and places the next
    // row. For a width of 4 the stride is 12, so row 2 starts at byte 24.
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = d.rgb + stride * d.info.output_scanline;
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    jpeg_destroy_decompress(&d.info);
    return true;
}

std::shared_ptr<Texture2D> DecodeJPG(std::span<const uint8_t> bytes, int32_t maxDimension) {
    auto d = std::make_unique<JpegDecode>();
    const bool ok = RunJpegDecode(*d, bytes.data(), bytes.size(), maxDimension);
    std::shared_ptr<Texture2D> texture;
    if (ok) {
        // JPEG has no alpha, so each 3-byte pixel is widened to 4 with an opaque 255.
        std::vector<uint8_t> rgba(static_cast<size_t>(d->width) * static_cast<size_t>(d->height) * 4u);
        for (size_t i = 0, n = static_cast<size_t>(d->width) * static_cast<size_t>(d->height); i < n; ++i) {
            rgba[i * 4] = d->rgb[i * 3];
            rgba[i * 4 + 1] = d->rgb[i * 3 + 1];
            rgba[i * 4 + 2] = d->rgb[i * 3 + 2];
            rgba[i * 4 + 3] = 255;
        }
        texture = FromTopDownRGBA(d->width, d->height, rgba);
    }
    std::free(d->rgb);
    return texture;
}

struct JpegEncode {
    jpeg_compress_struct info;
    JpegError err;
    // Starting as null with size 0 makes jpeg_mem_dest allocate and grow the buffer itself. The
    // result is malloc memory, which EncodeToJPG copies and releases.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
};

bool RunJpegEncode(JpegEncode& e, const uint8_t* rgb, int32_t w, int32_t h, int32_t quality) {
    e.info.err = jpeg_std_error(&e.err.mgr);
    e.err.mgr.error_exit = &OnJpegError;
    e.err.mgr.emit_message = &SilenceJpeg;
    if (setjmp(e.err.jump)) {
        jpeg_destroy_compress(&e.info);
        return false;
    }
    jpeg_create_compress(&e.info);
    jpeg_mem_dest(&e.info, &e.out, &e.outSize);
    e.info.image_width = static_cast<JDIMENSION>(w);
    e.info.image_height = static_cast<JDIMENSION>(h);
    e.info.input_components = 3;
    e.info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first. Quality comes after, because
    // the defaults would overwrite its tables.
    jpeg_set_defaults(&e.info);
    jpeg_set_quality(&e.info, quality, TRUE);
    jpeg_start_compress(&e.info, TRUE);
    const size_t stride = static_cast<size_t>(w) * 3u;
    while (e.info.next_scanline < e.info.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(rgb + stride * e.info.next_scanline);
        jpeg_write_scanlines(&e.info, &row, 1);
    }
    jpeg_finish_compress(&e.info);
    jpeg_destroy_compress(&e.info);
    return true;
}

}  // namespace

std::vector<uint8_t> ImageCodec::EncodeToPNG(const Texture2D& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return {};
    auto pixels = TopDownRGBA(texture);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.width());
    image.height = static_cast<png_uint_32>(texture.height());
    image.format = PNG_FORMAT_RGBA;
    if (texture.format() == TextureFormat::RGB24) {
        // Three bytes a pixel, the alpha dropped.
        const size_t n = static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height());
        // Packs in place, front to back. The write position never passes the read position: pixel
        // 2 moves from bytes 8-10 to bytes 6-8, and pixel 3 is still intact at byte 12.
        for (size_t i = 0; i < n; ++i)
            for (size_t c = 0; c < 3; ++c) pixels[i * 3 + c] = pixels[i * 4 + c];
        pixels.resize(n * 3);
        image.format = PNG_FORMAT_RGB;
    }
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call writes the bytes and
    // updates size to what was used.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

std::vector<uint8_t> ImageCodec::EncodeToJPG(const Texture2D& texture, int32_t quality) {
    const int32_t w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0) return {};
    const auto rgba = TopDownRGBA(texture);
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3u);
    for (size_t i = 0, n = static_cast<size_t>(w) * static_cast<size_t>(h); i < n; ++i) {
        rgb[i * 3] = rgba[i * 4];
        rgb[i * 3 + 1] = rgba[i * 4 + 1];
        rgb[i * 3 + 2] = rgba[i * 4 + 2];
    }
    auto e = std::make_unique<JpegEncode>();
    std::vector<uint8_t> out;
    if (RunJpegEncode(*e, rgb.data(), w, h, quality) && e->out) out.assign(e->out, e->out + e->outSize);
    std::free(e->out);
    return out;
}

// The leading bytes choose the decoder, not a file name or a caller's hint. Matching them is just
// the first step; the chosen library still has to accept the rest.
std::shared_ptr<Texture2D> ImageCodec::Decode(std::span<const uint8_t> bytes, int32_t maxDimension) {
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G'};
    if (bytes.size() >= 4 && std::equal(kPng, kPng + 4, bytes.begin())) return DecodePNG(bytes, maxDimension);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return DecodeJPG(bytes, maxDimension);
    return nullptr;
}

void ImageCodec::BlitScaled(const Texture2D& source, Texture2D& target) {
    const int32_t w = target.width(), h = target.height();
    if (w <= 0 || h <= 0 || source.width() <= 0 || source.height() <= 0) return;
    // Colours are gathered here before the target is written, so no read of the source sees a
    // half-drawn result even if both are the same texture.
    std::vector<Color> colors(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Equal sizes copy pixel by pixel. Otherwise pixel centres are sampled: for a target width of
    // 4, x = 0 reads u = 0.125 and x = 3 reads u = 0.875.
    const bool same = source.width() == w && source.height() == h;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            colors[static_cast<size_t>(x + y * w)] =
                same ? source.GetPixel(x, y)
                     : source.GetPixelBilinear((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                                               (static_cast<float>(y) + 0.5f) / static_cast<float>(h));
    target.SetPixels(colors);
}

}  // namespace tolvane::platform

/*
 * Both picture types go through one encoder and one decoder, which take the pixel format as a
 * parameter and use libpng's simplified API. The file functions wrap a plain byte read or write
 * around them. A failed encoding travels as an empty vector, which the writer turns into false.
 */
#include "platform/Png.h"

#include "engine/base/Debug.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {
// Refuses headers that claim absurd sizes, so a damaged file cannot ask for gigabytes.
constexpr png_uint_32 MAX_SIDE = 16384;

// The caller passes its picture's own validity check, because libpng trusts the width and height
// and would read past a pixel buffer that is too short.
std::vector<uint8_t> EncodeRaw(int width, int height, uint32_t format, const std::vector<uint8_t>& pixels,
                               bool isValid) {
    if (!isValid) {
        Debug::Log("Png: cannot encode a picture of " + std::to_string(width) + "x" + std::to_string(height) +
                   " with " + std::to_string(pixels.size()) + " bytes");
        return {};
    }
    png_image image;
    // The simplified API expects a zeroed structure with its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    // The bound is generous (about the raw size); encoding once into it beats encoding twice to learn the size.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> bytes(size);
    // On entry size is the buffer's capacity, on return the bytes written. The zero row stride
    // means tightly packed rows.
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
        Debug::Log(std::string("Png: encoding failed: ") + image.message);
        png_image_free(&image);
        return {};
    }
    bytes.resize(size);
    return bytes;
}

// Reads the header and pixels into a buffer of the given format; false with a log line on any failure.
bool DecodeRaw(std::span<const uint8_t> bytes, uint32_t format, int channels, int& width, int& height,
               std::vector<uint8_t>& pixels) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Only the header is read here, so the size can be checked before any pixel memory is
    // allocated.
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Debug::Log(std::string("Png: not a readable PNG: ") + (bytes.empty() ? "no data" : image.message));
        png_image_free(&image);
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > MAX_SIDE || image.height > MAX_SIDE) {
        Debug::Log("Png: refusing a picture of " + std::to_string(image.width) + "x" + std::to_string(image.height));
        png_image_free(&image);
        return false;
    }
    // The header read filled in the file's own format; replacing it asks libpng to convert while
    // reading.
    image.format = format;
    // The cast makes the product a size_t, so it does not wrap at 32 bits. A 100x50 RGBA picture
    // takes 20000 bytes.
    std::vector<uint8_t> buffer(static_cast<size_t>(image.width) * image.height * channels);
    const png_color black = {0, 0, 0};
    // The black background matters only when alpha is dropped, as for RGB output.
    if (!png_image_finish_read(&image, &black, buffer.data(), 0, nullptr)) {
        Debug::Log(std::string("Png: decoding failed: ") + image.message);
        png_image_free(&image);
        return false;
    }
    // The outputs are touched only now, so a failed decode leaves the caller's picture as it was.
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    pixels = std::move(buffer);
    return true;
}

bool WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // Encoding has failed and logged already; returning before the open keeps an existing file
    // from being truncated.
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late error such as a full disk shows in the state tested
    // next. A failed open shows there too.
    file.close();
    if (!file) {
        Debug::Log("Png: cannot write " + path.string());
        return false;
    }
    return true;
}

bool ReadBytes(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Debug::Log("Png: cannot open " + path.string());
        return false;
    }
    // An empty file counts as read here and is then refused by DecodeRaw as no data.
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}
} // namespace

std::vector<uint8_t> Png::Encode(const Picture& picture) {
    return EncodeRaw(picture.width, picture.height, PNG_FORMAT_RGBA, picture.pixels, picture.IsValid());
}

std::vector<uint8_t> Png::Encode(const RgbPicture& picture) {
    return EncodeRaw(picture.width, picture.height, PNG_FORMAT_RGB, picture.pixels, picture.IsValid());
}

bool Png::Decode(std::span<const uint8_t> bytes, Picture& out) {
    return DecodeRaw(bytes, PNG_FORMAT_RGBA, Picture::CHANNELS, out.width, out.height, out.pixels);
}

bool Png::Decode(std::span<const uint8_t> bytes, RgbPicture& out) {
    return DecodeRaw(bytes, PNG_FORMAT_RGB, RgbPicture::CHANNELS, out.width, out.height, out.pixels);
}

bool Png::WriteFile(const std::filesystem::path& path, const Picture& picture) {
    return WriteBytes(path, Encode(picture));
}

bool Png::WriteFile(const std::filesystem::path& path, const RgbPicture& picture) {
    return WriteBytes(path, Encode(picture));
}

bool Png::ReadFile(const std::filesystem::path& path, Picture& out) {
    std::vector<uint8_t> bytes;
    return ReadBytes(path, bytes) && Decode(bytes, out);
}

bool Png::ReadFile(const std::filesystem::path& path, RgbPicture& out) {
    std::vector<uint8_t> bytes;
    return ReadBytes(path, bytes) && Decode(bytes, out);
}

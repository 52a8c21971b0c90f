/*
 * Turns PNG data into tightly packed RGBA rows and back. Decode and LoadPng take the same path:
 * SDL_image yields a surface in its own choice of pixel format, SDL converts that to RGBA32, and
 * the rows are copied out without padding. Rows stay top first in memory, as PNG and SDL have
 * them; At turns the count over to start from the bottom. A picture built from pixels takes a
 * fresh serial, while a copy keeps the serial of its source, as its pixels are the same.
 */
#include "render/Picture.hpp"

#include "object/Log.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace bg {

namespace {
// Frees the surface on whichever return is taken; unique_ptr does not call it for null.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
constexpr int BytesPerPixel = 4;
} // namespace

namespace {
// Counts from 1, so a serial of 0 belongs to no picture.
std::uint64_t nextSerial = 1;

/// The RGBA rows of a surface, top row first.
std::vector<std::uint8_t> RowsOf(const SDL_Surface& rgba) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba.w * rgba.h * BytesPerPixel));
    for (int row = 0; row < rgba.h; ++row) {
        // A surface row may be padded: pitch is its length in bytes and can exceed w * 4. With 3
        // pixels a row, row 2 is written at byte 24 but read from 2 * pitch.
        std::memcpy(&pixels[static_cast<std::size_t>(row * rgba.w * BytesPerPixel)],
                    static_cast<const std::uint8_t*>(rgba.pixels) + row * rgba.pitch,
                    static_cast<std::size_t>(rgba.w * BytesPerPixel));
    }
    return pixels;
}
} // namespace

// `rgba` must hold width * height * 4 bytes: At and SavePng work from the two sizes and do not
// look at the vector's length.
Picture::Picture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)), serial_(nextSerial++) {}

std::optional<Picture> Picture::Decode(std::span<const std::uint8_t> bytes, int maxSide, std::string& why) {
    // PNG only, told by its signature: the image library's guessing of other formats (some of them text, such as
    // SVG) is more than bytes from the network should reach.
    static constexpr std::uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length is tested first, so memcmp never reads past a short input.
    if (bytes.size() < sizeof PngSignature || std::memcmp(bytes.data(), PngSignature, sizeof PngSignature) != 0) {
        why = "not a PNG picture";
        return std::nullopt;
    }
    // The size is read from the header before anything is decoded: a small file may claim a huge picture.
    constexpr std::size_t HeaderEnd = 24;
    // PNG stores its numbers high byte first: 00 00 05 00 is 5 * 256 = 1280. Reads four bytes, so
    // the caller checks that they exist.
    auto bigEndian = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
               static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
    };
    // The signature takes 8 bytes, then the first chunk has a 4-byte length and a 4-byte type.
    // That puts the type at 12, the width at 16 and the height at 20, ending at 24.
    if (bytes.size() < HeaderEnd || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        why = "a PNG picture without its header";
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian(16);
    const std::uint32_t height = bigEndian(20);
    // Compared unsigned, so a claimed side of 0x80000000 or more counts as huge and not as
    // negative. A side of exactly maxSide passes.
    if (width == 0 || height == 0 || width > static_cast<std::uint32_t>(maxSide) ||
        height > static_cast<std::uint32_t>(maxSide)) {
        why = "a picture of ";
        why += std::to_string(width);
        why += " by ";
        why += std::to_string(height);
        why += " pixels is too large";
        return std::nullopt;
    }
    // The stream reads straight from `bytes` without copying them, so they must stay alive until
    // it is closed.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        why = SDL_GetError();
        return std::nullopt;
    }
    SurfacePtr loaded(IMG_LoadPNG_RW(source));
    // The loader leaves the stream open. Closing it before the result is tested covers both
    // success and failure.
    SDL_RWclose(source);
    if (!loaded) {
        why = "not a picture: ";
        why += IMG_GetError();
        return std::nullopt;
    }
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > maxSide || loaded->h > maxSide) {
        why = "a picture of ";
        why += std::to_string(loaded->w);
        why += " by ";
        why += std::to_string(loaded->h);
        why += " pixels is too large";
        return std::nullopt;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which At relies on
    // when it reads p[0] to p[3].
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        why = SDL_GetError();
        return std::nullopt;
    }
    return Picture(rgba->w, rgba->h, RowsOf(*rgba));
}

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // y counts upwards but rows run downwards: in a picture 10 high, y = 0 reads row 9 and y = 9
    // reads row 0.
    const int row = height_ - 1 - y;
    const std::uint8_t* p = &rgba_[static_cast<std::size_t>((row * width_ + x) * BytesPerPixel)];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

bool Picture::SavePng(const std::string& path) const {
    // The surface borrows the pixels, and freeing it leaves them alone. SDL asks for a non-const
    // pointer, hence the cast; saving does not write through it.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba_.data()), width_, height_, 32,
                                                          width_ * BytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Error("screenshot: cannot wrap the pixels: ", SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Error("screenshot: cannot write '", path, "': ", IMG_GetError());
        return false;
    }
    return true;
}

std::optional<Picture> Picture::LoadPng(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        Log::Error("cannot read the picture '", path, "': ", IMG_GetError());
        return std::nullopt;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log::Error("cannot convert the picture '", path, "': ", SDL_GetError());
        return std::nullopt;
    }
    // Packed as in RowsOf, dropping any padding at the row ends.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w * rgba->h * BytesPerPixel));
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(&pixels[static_cast<std::size_t>(row * rgba->w * BytesPerPixel)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<std::size_t>(rgba->w * BytesPerPixel));
    }
    return Picture(rgba->w, rgba->h, std::move(pixels));
}

} // namespace bg

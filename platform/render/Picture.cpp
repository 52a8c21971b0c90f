#include "render/Picture.hpp"

#include "object/Log.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace bg {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
constexpr int BytesPerPixel = 4;
} // namespace

namespace {
std::uint64_t nextSerial = 1;

/// The RGBA rows of a surface, top row first.
std::vector<std::uint8_t> RowsOf(const SDL_Surface& rgba) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba.w * rgba.h * BytesPerPixel));
    for (int row = 0; row < rgba.h; ++row) {
        std::memcpy(&pixels[static_cast<std::size_t>(row * rgba.w * BytesPerPixel)],
                    static_cast<const std::uint8_t*>(rgba.pixels) + row * rgba.pitch,
                    static_cast<std::size_t>(rgba.w * BytesPerPixel));
    }
    return pixels;
}
} // namespace

Picture::Picture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)), serial_(nextSerial++) {}

std::optional<Picture> Picture::Decode(std::span<const std::uint8_t> bytes, int maxSide, std::string& why) {
    if (bytes.empty()) {
        why = "no bytes";
        return std::nullopt;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        why = SDL_GetError();
        return std::nullopt;
    }
    SurfacePtr loaded(IMG_Load_RW(source, 1));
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
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        why = SDL_GetError();
        return std::nullopt;
    }
    return Picture(rgba->w, rgba->h, RowsOf(*rgba));
}

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const int row = height_ - 1 - y;
    const std::uint8_t* p = &rgba_[static_cast<std::size_t>((row * width_ + x) * BytesPerPixel)];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

bool Picture::SavePng(const std::string& path) const {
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
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w * rgba->h * BytesPerPixel));
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(&pixels[static_cast<std::size_t>(row * rgba->w * BytesPerPixel)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<std::size_t>(rgba->w * BytesPerPixel));
    }
    return Picture(rgba->w, rgba->h, std::move(pixels));
}

} // namespace bg

#pragma once

#include "object/Math.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bg {

/// A drawn frame's pixels, 8-bit RGBA. Pixels are addressed like screen positions: from the bottom-left.
class Picture {
public:
    /// `rgba` holds the rows from the top down, as images are stored.
    Picture(int width, int height, std::vector<std::uint8_t> rgba);

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// The colour at (x, y) from the bottom-left; transparent black outside the picture.
    Color At(int x, int y) const;

    /// Writes a PNG file; false (with a logged reason) when it cannot.
    bool SavePng(const std::string& path) const;
    /// Reads a PNG file; nothing (with a logged reason) when it cannot.
    static std::optional<Picture> LoadPng(const std::string& path);
    /// Decodes a PNG file's bytes held in memory; nothing, with the reason in `why`, when they are not a PNG
    /// picture or it is wider or higher than `maxSide` pixels.
    static std::optional<Picture> Decode(std::span<const std::uint8_t> bytes, int maxSide, std::string& why);

    /// Tells pictures apart for the painter's textures: a number no other picture of this run has.
    std::uint64_t Serial() const { return serial_; }

    const std::vector<std::uint8_t>& Pixels() const { return rgba_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t serial_;
};

} // namespace bg

#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/schedule/Routine.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bg {

class Picture;
class PictureRenderer;
class WebRequest;

/// The small country flag beside an online player's hero. GetFlag looks the country code up in the built-in
/// table, shows the default flag at once, and loads the country's picture from the disk cache or the picture
/// server, caching what it downloads under a hash of the address. Only a reply that decodes as a picture of a
/// sensible size replaces the default flag and reaches the cache; anything else leaves the default.
class FlagController final : public Component {
public:
    /// The picture of a code not in the table.
    static constexpr std::string_view FlagDefaultPicture = "unk";
    /// The picture server (a deployment setting) and the pictures' file extension.
    static inline std::string FlagUrlPrefix = "https://flags.bladeguard.example/64/";
    static constexpr std::string_view FlagUrlSuffix = ".png";
    static constexpr float FlagBadgePixelsPerMeter = 100;
    /// What a reply may be: its size, how long it may take and the largest picture it may hold.
    static constexpr std::size_t FlagMaxBytes = 64 * 1024;
    static inline long FlagTimeoutMilliseconds = 5000;
    static constexpr int FlagMaxSide = 256;
    static constexpr int CountryCount = 240;
    /// The badge's place above its hero.
    static constexpr Vector3 BadgeOffset{0, 2.2f, 0};
    /// Where the cache lives: the game's data folder, set at start-up.
    static inline std::filesystem::path persistentDataPath;

    /// The badge: made by the first GetFlag, showing the default flag until a picture arrives.
    Ref<SceneObject> _sprite;
    /// The picture name chosen by the last GetFlag.
    std::string nameFlag;

    /// Shows the flag of country `_nameAnh` (a two-letter code in any case) on sorting layer `layername` at order
    /// `layerindex` and scale `scaleL`. A code not in the table keeps the last flag's name, or the default.
    void GetFlag(std::string_view _nameAnh, std::string layername, int layerindex, Vector3 scaleL);

    /// The picture name of a country code, or nothing when the table has no such code.
    static std::optional<std::string_view> PictureOf(std::string_view code);
    /// The address of a picture name.
    static std::string UrlOf(std::string_view pictureName);
    /// A stable 32-bit hash of an address: the cache file's name is its decimal text.
    static std::int32_t GetInt64HashCode(std::string_view input);
    /// The cache file of an address: in the data folder, named by its hash only.
    static std::filesystem::path CachePath(std::string_view url);
    /// The picture the badge shows now; null before the first GetFlag.
    std::shared_ptr<const Picture> Shown() const;
    /// The flag shown until a country's picture arrives.
    static std::shared_ptr<const Picture> DefaultFlag();
    /// A load is running.
    bool Loading() const { return loading_; }

private:
    Routine LoadPictureEnumerator(std::string url, std::uint64_t load);
    void ShowPicture(std::shared_ptr<const Picture> picture);
    PictureRenderer& Badge();

    std::unique_ptr<WebRequest> request_;
    RoutineHandle routine_;
    std::uint64_t load_ = 0;
    bool loading_ = false;
};

} // namespace bg

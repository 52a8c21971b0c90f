/*
 * Puts a small flag picture on a child object and fills it from a disk cache or a web request.
 * GetFlag turns a country code into a picture name, makes or reuses the badge, and starts a
 * coroutine that tries the cache file first and the network only when there is none. A downloaded
 * reply has to decode before it is stored and shown; a failed load is logged and leaves the
 * badge's picture alone. The controller holds one request and one routine at a time, and a rising
 * load number marks the newest call.
 */
#include "menus/FlagController.hpp"

#include "platform/object/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Picture.hpp"
#include "platform/render/PictureRenderer.hpp"
#include "platform/web/WebRequest.hpp"

#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace bg {

namespace {

// Both views point at string literals, so a picture name handed out by PictureOf stays valid for
// the whole run.
struct Country {
    std::string_view code;
    std::string_view picture;
};

/// The countries: a two-letter code, and the name of its picture on the picture server.
constexpr Country Countries[] = {
    {"ad", "and"}, {"ae", "are"}, {"af", "afg"}, {"ag", "atg"}, {"ai", "aia"}, {"al", "alb"}, {"am", "arm"},
    {"ao", "ago"}, {"ar", "arg"}, {"as", "asm"}, {"at", "aut"}, {"au", "aus"}, {"aw", "abw"}, {"ax", "ala"},
    {"az", "aze"}, {"ba", "bih"}, {"bb", "brb"}, {"bd", "bgd"}, {"be", "bel"}, {"bf", "bfa"}, {"bg", "bgr"},
    {"bh", "bhr"}, {"bi", "bdi"}, {"bj", "ben"}, {"bl", "blm"}, {"bm", "bmu"}, {"bn", "brn"}, {"bo", "bol"},
    {"bq", "bes"}, {"br", "bra"}, {"bs", "bhs"}, {"bt", "btn"}, {"bw", "bwa"}, {"by", "blr"}, {"bz", "blz"},
    {"ca", "can"}, {"cd", "cod"}, {"cf", "caf"}, {"cg", "cog"}, {"ch", "che"}, {"ci", "civ"}, {"ck", "cok"},
    {"cl", "chl"}, {"cm", "cmr"}, {"cn", "chn"}, {"co", "col"}, {"cr", "cri"}, {"cu", "cub"}, {"cv", "cpv"},
    {"cw", "cuw"}, {"cy", "cyp"}, {"cz", "cze"}, {"de", "deu"}, {"dj", "dji"}, {"dk", "dnk"}, {"dm", "dma"},
    {"do", "dom"}, {"dz", "dza"}, {"ec", "ecu"}, {"ee", "est"}, {"eg", "egy"}, {"eh", "esh"}, {"er", "eri"},
    {"es", "esp"}, {"et", "eth"}, {"fi", "fin"}, {"fj", "fji"}, {"fk", "flk"}, {"fm", "fsm"}, {"fo", "fro"},
    {"fr", "fra"}, {"ga", "gab"}, {"gb", "gbr"}, {"gd", "grd"}, {"ge", "geo"}, {"gf", "guf"}, {"gg", "ggy"},
    {"gh", "gha"}, {"gi", "gib"}, {"gl", "grl"}, {"gm", "gmb"}, {"gn", "gin"}, {"gp", "glp"}, {"gq", "gnq"},
    {"gr", "grc"}, {"gt", "gtm"}, {"gu", "gum"}, {"gw", "gnb"}, {"gy", "guy"}, {"hk", "hkg"}, {"hn", "hnd"},
    {"hr", "hrv"}, {"ht", "hti"}, {"hu", "hun"}, {"id", "idn"}, {"ie", "irl"}, {"il", "isr"}, {"im", "imn"},
    {"in", "ind"}, {"iq", "irq"}, {"ir", "irn"}, {"is", "isl"}, {"it", "ita"}, {"je", "jey"}, {"jm", "jam"},
    {"jo", "jor"}, {"jp", "jpn"}, {"ke", "ken"}, {"kg", "kgz"}, {"kh", "khm"}, {"ki", "kir"}, {"km", "com"},
    {"kn", "kna"}, {"kp", "prk"}, {"kr", "kor"}, {"kw", "kwt"}, {"ky", "cym"}, {"kz", "kaz"}, {"la", "lao"},
    {"lb", "lbn"}, {"lc", "lca"}, {"li", "lie"}, {"lk", "lka"}, {"lr", "lbr"}, {"ls", "lso"}, {"lt", "ltu"},
    {"lu", "lux"}, {"lv", "lva"}, {"ly", "lby"}, {"ma", "mar"}, {"mc", "mco"}, {"md", "mda"}, {"me", "mne"},
    {"mf", "maf"}, {"mg", "mdg"}, {"mh", "mhl"}, {"mk", "mkd"}, {"ml", "mli"}, {"mm", "mmr"}, {"mn", "mng"},
    {"mo", "mac"}, {"mp", "mnp"}, {"mq", "mtq"}, {"mr", "mrt"}, {"ms", "msr"}, {"mt", "mlt"}, {"mu", "mus"},
    {"mv", "mdv"}, {"mw", "mwi"}, {"mx", "mex"}, {"my", "mys"}, {"mz", "moz"}, {"na", "nam"}, {"nc", "ncl"},
    {"ne", "ner"}, {"nf", "nfk"}, {"ng", "nga"}, {"ni", "nic"}, {"nl", "nld"}, {"no", "nor"}, {"np", "npl"},
    {"nr", "nru"}, {"nu", "niu"}, {"nz", "nzl"}, {"om", "omn"}, {"pa", "pan"}, {"pe", "per"}, {"pf", "pyf"},
    {"pg", "png"}, {"ph", "phl"}, {"pk", "pak"}, {"pl", "pol"}, {"pm", "spm"}, {"pn", "pcn"}, {"pr", "pri"},
    {"ps", "pse"}, {"pt", "prt"}, {"pw", "plw"}, {"py", "pry"}, {"qa", "qat"}, {"re", "reu"}, {"ro", "rou"},
    {"rs", "srb"}, {"ru", "rus"}, {"rw", "rwa"}, {"sa", "sau"}, {"sb", "slb"}, {"sc", "syc"}, {"sd", "sdn"},
    {"se", "swe"}, {"sg", "sgp"}, {"sh", "shn"}, {"si", "svn"}, {"sj", "sjm"}, {"sk", "svk"}, {"sl", "sle"},
    {"sm", "smr"}, {"sn", "sen"}, {"so", "som"}, {"sr", "sur"}, {"ss", "ssd"}, {"st", "stp"}, {"sv", "slv"},
    {"sx", "sxm"}, {"sy", "syr"}, {"sz", "swz"}, {"tc", "tca"}, {"td", "tcd"}, {"tg", "tgo"}, {"th", "tha"},
    {"tj", "tjk"}, {"tk", "tkl"}, {"tl", "tls"}, {"tm", "tkm"}, {"tn", "tun"}, {"to", "ton"}, {"tr", "tur"},
    {"tt", "tto"}, {"tv", "tuv"}, {"tw", "twn"}, {"tz", "tza"}, {"ua", "ukr"}, {"ug", "uga"}, {"us", "usa"},
    {"uy", "ury"}, {"uz", "uzb"}, {"va", "vat"}, {"vc", "vct"}, {"ve", "ven"}, {"vg", "vgb"}, {"vi", "vir"},
    {"vn", "vnm"}, {"vu", "vut"}, {"wf", "wlf"}, {"ws", "wsm"}, {"ye", "yem"}, {"yt", "myt"}, {"za", "zaf"},
    {"zm", "zmb"}, {"zw", "zwe"},
};
// Adding or removing a row stops the build until CountryCount in the header is changed with it.
static_assert(std::size(Countries) == FlagController::CountryCount);

/// The hash's two parts of an address: all of it, and its second half, so the picture name, near the end, is in
/// both.
constexpr std::size_t FlagHashStart = 0;
constexpr std::size_t FlagHashSplitA = 1;
constexpr std::size_t FlagHashSplitB = 2;

/// FNV-1a over 32 bits: the same value for the same text on every run and every machine.
constexpr std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // Plain char may be signed; without the cast a byte from 0x80 up would be sign-extended
        // and hash differently from one platform to another.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

/// A plain grey and white flag, made once.
std::shared_ptr<const Picture> MakeDefaultFlag() {
    constexpr int Width = 48;
    constexpr int Height = 32;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Width * Height * 4));
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Height / 4 makes bands of 8 rows: rows 0 to 7 and 16 to 23 are light (220), rows 8
            // to 15 and 24 to 31 darker (150).
            const bool band = (y / (Height / 4)) % 2 == 0;
            const std::uint8_t grey = band ? 220 : 150;
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * Width + x) * 4)];
            p[0] = p[1] = p[2] = grey;
            p[3] = 255;
        }
    }
    return std::make_shared<const Picture>(Width, Height, std::move(rgba));
}

/// The bytes of a cache file, at most `limit` of them; nothing when it cannot be read or is larger.
std::optional<std::vector<std::uint8_t>> ReadCacheFile(const std::filesystem::path& path, std::size_t limit) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // Checked before the buffer is allocated, so an oversized file costs no memory. A file of
    // exactly `limit` bytes is still read.
    if (error || size > limit) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in && !in.eof()) return std::nullopt;
    return bytes;
}

/// Writes a cache file whole or not at all: into a file beside it, then renamed over it.
/// Why a fetch brought no picture, for the log.
std::string FetchFailure(const WebRequest& request) {
    switch (request.Result()) {
    case WebRequest::Outcome::Replied:
        return "status " + std::to_string(request.Status());
    case WebRequest::Outcome::TimedOut:
        return "no reply in time";
    case WebRequest::Outcome::TooLarge:
        return "a reply larger than a flag";
    case WebRequest::Outcome::NetworkFailure:
    case WebRequest::Outcome::Pending:
        break;
    }
    // A network failure and a request still pending both end here, with the request's own error
    // text when it has one.
    return request.Error().empty() ? "no reply" : request.Error();
}

// The bytes go to a neighbour with ".part" added to its name, and only a finished file is renamed
// to `path`, so a write that breaks off does not leave half a picture under the name the loader
// looks for.
bool WriteCacheFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::path part = path;
    part += ".part";
    {
        // The inner block closes the stream before the rename; buffered bytes could otherwise
        // still be waiting, and some systems refuse to rename an open file.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::filesystem::rename(part, path, error);
    if (error) std::filesystem::remove(part, error);
    return !error;
}

} // namespace

std::optional<std::string_view> FlagController::PictureOf(std::string_view code) {
    if (code.size() != 2) return std::nullopt;
    // ASCII only: a byte outside it matches no code.
    std::array<char, 2> lower{};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto c = static_cast<unsigned char>(code[i]);
        if (c >= 0x80) return std::nullopt;
        // Lowercased by hand so the locale plays no part: "VN" becomes "vn", which the table maps
        // to "vnm".
        lower[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    const std::string_view wanted(lower.data(), lower.size());
    // A plain scan of the table is enough, as GetFlag does one lookup per call and not one per
    // frame.
    for (const Country& country : Countries)
        if (country.code == wanted) return country.picture;
    return std::nullopt;
}

std::string FlagController::UrlOf(std::string_view pictureName) {
    // The cache file's name is hashed from this whole address, so a changed prefix or suffix also
    // leads to different cache files.
    std::string url = FlagUrlPrefix;
    url += pictureName;
    url += FlagUrlSuffix;
    return url;
}

// Cache files outlive the run, so the result has to stay the same between runs, which std::hash
// does not promise. Changing this arithmetic orphans the files already on disk.
std::int32_t FlagController::GetInt64HashCode(std::string_view input) {
    const std::size_t n = input.size();
    const std::string_view head = input.substr(FlagHashStart, n / FlagHashSplitA);
    // For 9 characters, 9 / 2 is 4, so the tail is the 5 characters from index 4 on, while the
    // head above takes all 9. An empty input gives two empty parts.
    const std::string_view tail = input.substr(n / FlagHashSplitB);
    // The multiplication binds tighter than the xor, so only the head's hash is scaled by 31;
    // unsigned overflow simply wraps.
    const std::uint32_t combined = Fnv1a(head) * 31u ^ Fnv1a(tail);
    // Values from 2147483648 up turn negative, so a cache file's name may begin with a minus sign:
    // 4294967295 becomes -1.
    return static_cast<std::int32_t>(combined);
}

std::filesystem::path FlagController::CachePath(std::string_view url) {
    return persistentDataPath / std::to_string(GetInt64HashCode(url));
}

std::shared_ptr<const Picture> FlagController::DefaultFlag() {
    // Built on the first call and then shared by every badge; the picture is const, so no badge
    // can alter it for the others.
    static const std::shared_ptr<const Picture> flag = MakeDefaultFlag();
    return flag;
}

std::shared_ptr<const Picture> FlagController::Shown() const {
    if (!_sprite) return nullptr;
    const auto* renderer = _sprite->GetComponent<PictureRenderer>();
    return renderer ? renderer->picture : nullptr;
}

// Finds the badge's renderer or builds a new badge, so callers never deal with a missing one. A
// badge object that lacks its renderer is replaced as well.
PictureRenderer& FlagController::Badge() {
    if (_sprite) {
        if (auto* renderer = _sprite->GetComponent<PictureRenderer>()) return *renderer;
    }
    // Created under this component's transform, so the badge follows it and BadgeOffset is
    // measured from there.
    SceneObject& badge = GetWorld().CreateObject("flag badge", &GetTransform());
    badge.GetTransform().SetLocalPosition(BadgeOffset);
    auto& renderer = badge.AddComponent<PictureRenderer>();
    renderer.pixelsPerUnit = FlagBadgePixelsPerMeter;
    // Set at creation, so there is something to draw even if the first load fails.
    renderer.picture = DefaultFlag();
    _sprite = badge;
    return renderer;
}

void FlagController::GetFlag(std::string_view _nameAnh, std::string layername, int layerindex, Vector3 scaleL) {
    // An unknown code leaves nameFlag untouched; the next line matters only when no earlier call
    // has chosen a name.
    if (const std::optional<std::string_view> picture = PictureOf(_nameAnh)) nameFlag = std::string(*picture);
    if (nameFlag.empty()) nameFlag = std::string(FlagDefaultPicture);
    PictureRenderer& badge = Badge();
    badge.SetSortingLayer(layername);
    badge.SetSortingOrder(layerindex);
    badge.GetTransform().SetLocalScale(scaleL);
    // Only the newest call's picture is shown: an older load still running is dropped.
    if (routine_) StopRoutine(routine_);
    request_.reset();
    // The number is raised before the routine gets its copy, so a routine whose copy differs from
    // load_ belongs to an older call.
    routine_ = StartRoutine(LoadPictureEnumerator(UrlOf(nameFlag), ++load_));
}

void FlagController::ShowPicture(std::shared_ptr<const Picture> picture) {
    Badge().picture = std::move(picture);
}

// `url` is taken by value because the coroutine frame must own it: GetFlag passes a temporary that
// is gone by the time the wait resumes.
Routine FlagController::LoadPictureEnumerator(std::string url, std::uint64_t load) {
    loading_ = true;
    const std::filesystem::path path = CachePath(url);
    std::error_code error;
    std::string why;
    // With the error code overload a failed lookup does not throw but counts as no file, and the
    // download is tried.
    if (std::filesystem::exists(path, error)) {
        if (const auto bytes = ReadCacheFile(path, FlagMaxBytes)) {
            if (auto picture = Picture::Decode(*bytes, FlagMaxSide, why)) {
                ShowPicture(std::make_shared<const Picture>(std::move(*picture)));
                loading_ = false;
                co_return;
            }
        }
        // A cached file that does not read as a picture is dropped; the next call fetches it again.
        Log::Warning("flag: the cached picture of ", url, " does not read (", why, "); it is dropped");
        std::filesystem::remove(path, error);
        loading_ = false;
        co_return;
    }
    // The same FlagMaxBytes limits the reply and ReadCacheFile, so a reply within it can be read
    // back from the cache later.
    request_ = WebRequest::Get(url, {std::chrono::milliseconds(FlagTimeoutMilliseconds), FlagMaxBytes});
    // A newer load stops this routine before it replaces the request, so the request outlives the wait.
    WebRequest* request = request_.get();
    // A null request counts as ended, so the wait finishes and the null test below reports it.
    const auto ended = [request] { return !request || request->Poll(); };
    co_await WaitUntil(ended);
    // Cleared before the checks, so each early return below leaves it false.
    loading_ = false;
    if (load != load_) co_return;
    if (!request) {
        Log::Warning("flag: ", url, " is not an address the game fetches");
        co_return;
    }
    // Integer division accepts the statuses 200 to 299: 204 / 100 is 2, but 304 / 100 is 3 and is
    // refused.
    if (request->Result() != WebRequest::Outcome::Replied || request->Status() / 100 != 2) {
        Log::Warning("flag: cannot fetch ", url, ": ", FetchFailure(*request));
        co_return;
    }
    const std::vector<std::uint8_t> bytes(request->Body().begin(), request->Body().end());
    auto picture = Picture::Decode(bytes, FlagMaxSide, why);
    if (!picture) {
        Log::Warning("flag: the reply from ", url, " is not a flag (", why, "); the default flag stays");
        co_return;
    }
    // The reply's original bytes are stored, not the decoded pixels, so the cached path can run
    // the same Decode. A failed write is only logged, and the picture is shown all the same.
    if (!WriteCacheFile(path, bytes)) Log::Warning("flag: cannot cache the picture of ", url);
    ShowPicture(std::make_shared<const Picture>(std::move(*picture)));
}

} // namespace bg

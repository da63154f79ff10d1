#include "support/page_shots.h"

#include "asset_list.h"
#include "picture_painter.h"
#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/page_map.h"
#include "support/page_routes.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "title/title.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

namespace {

// The item arrays are the game's globals: what a page stages is put back after its shot.
class KeptItems {
public:
    KeptItems()
        : num(std::begin(EquipNum), std::end(EquipNum)),
          obtained(std::begin(EquipObtained), std::end(EquipObtained))
    {
    }
    ~KeptItems()
    {
        std::ranges::copy(num, EquipNum);
        std::ranges::copy(obtained, EquipObtained);
    }
    KeptItems(const KeptItems&) = delete;
    KeptItems& operator=(const KeptItems&) = delete;

private:
    std::vector<std::int32_t> num, obtained;
};

Pixels BackBuffer()
{
    return { platform::BackBufferPixels(), platform::BackBufferPixels() + kPageWidth * kPageHeight };
}

// The shots are written for a look when PAGES_SHOT_DIR names a folder: the page as shot, effects off and on.
void KeepShot(const PageCase& page, const Pixels& off, const Pixels& on)
{
    const char* folder = std::getenv("PAGES_SHOT_DIR");
    if (folder == nullptr)
        return;
    std::string name = page.name;
    std::ranges::replace_if(
        name, [](char c) { return c == ' ' || c == ',' || c == '\''; }, '-');
    platform::WritePng(std::string(folder) + "/" + name + "-plain.png", { kPageWidth, kPageHeight, off });
    platform::WritePng(std::string(folder) + "/" + name + ".png", { kPageWidth, kPageHeight, on });
}

// A folder painted for one shot, removed with it.
class PaintedFolder {
public:
    explicit PaintedFolder(const std::map<std::string, Paint>& repaints)
    {
        std::vector<Repaint> list;
        for (const auto& [relative, paint] : repaints)
            list.push_back({ relative, paint });
        folder = KeyedFolder(list);
    }
    ~PaintedFolder() { RemoveFolder(folder); }
    PaintedFolder(const PaintedFolder&) = delete;
    PaintedFolder& operator=(const PaintedFolder&) = delete;

    const std::string& path() const { return folder; }

private:
    std::string folder;
};

// The frames a page is given to settle (its windows open, its rows slide in) and the last of them that are drawn.
constexpr int kSettleFrames = 40, kDrawnFrames = 2;

// A plate is what its opaque half covers: its soft rim is left to the inside (Inside) the rules look at.
constexpr uint32_t kPlateAlpha = 128;
// The answers' pictures and the ring that turns under the chosen one, whose faint glow is no part of what a player
// reads.
constexpr uint32_t kAnswerAlpha = 64;
const char* const kAnswerPictures[]
    = { "img1/System/Choice_Yes.png", "img1/System/Choice_No.png", "img1/Town/AcsCircleS.png" };

// The font's text drawn as a shot asks, and as the game asks again after it, whatever the shot's end.
class TextLookForShot {
public:
    explicit TextLookForShot(platform::TextLook look) { platform::HeadlessSetTextLook(look, kRowKey); }
    ~TextLookForShot() { platform::HeadlessSetTextLook(platform::TextLook::Drawn); }
    TextLookForShot(const TextLookForShot&) = delete;
    TextLookForShot& operator=(const TextLookForShot&) = delete;
};

} // namespace

const std::vector<std::string>& LabelPictures()
{
    static const std::vector<std::string> pictures = [] {
        std::vector<std::string> found;
        for (const assets::AssetEntry& e : assets::AssetList())
            if ((e.look == assets::Look::Label && e.need != assets::Need::Glyph) || e.look == assets::Look::Digits)
                found.push_back(e.path);
        return found;
    }();
    return pictures;
}

// The pictures whose words a screen relies on, painted over a plate, a band or a badge of their own (menu entries,
// command icons, banners, the tally's rows): their words are told from the rest by painting the picture again
// without them.
const std::vector<const assets::AssetEntry*>& WordCarriers()
{
    static const std::vector<const assets::AssetEntry*> carriers = [] {
        std::vector<const assets::AssetEntry*> found;
        for (const assets::AssetEntry& e : assets::AssetList()) {
            const assets::Need need = e.need == assets::Need::ByLook ? assets::NeedOf(e.look) : e.need;
            if (e.kind == assets::AssetKind::Picture && !e.label.empty() && e.look != assets::Look::Label
                && need == assets::Need::Label)
                found.push_back(&e);
        }
        return found;
    }();
    return carriers;
}

// The picture as painted without its word, painted once a run.
const std::vector<uint32_t>& Wordless(const assets::AssetEntry& entry)
{
    static std::map<const assets::AssetEntry*, std::vector<uint32_t>> painted;
    auto [at, added] = painted.try_emplace(&entry);
    if (added) {
        assets::AssetEntry bare = entry;
        bare.label.clear();
        at->second = assets::PaintPicture(bare).TakePixels();
    }
    return at->second;
}

// The picture without its word: what the word is drawn over shows as if the word were not there.
Paint WordLeftOut(const assets::AssetEntry& entry)
{
    return [&entry](platform::Surface& p) {
        if (const std::vector<uint32_t>& bare = Wordless(entry); bare.size() == p.pixels.size())
            p.pixels = bare;
    };
}

// The word's body in `key` over the picture painted without it: the pixels the word changes, lit near the brightest
// of them.
Paint WordKeyed(const assets::AssetEntry& entry, uint32_t key, uint32_t minAlpha)
{
    return [&entry, key, minAlpha](platform::Surface& p) {
        const std::vector<uint32_t>& bare = Wordless(entry);
        if (bare.size() != p.pixels.size())
            return;
        const auto word = [&](size_t i) { return p.pixels[i] != bare[i] && (p.pixels[i] >> 24) >= minAlpha; };
        int brightest = 0;
        for (size_t i = 0; i < p.pixels.size(); ++i)
            if (word(i))
                brightest = std::max(brightest, Luma(p.pixels[i]));
        for (size_t i = 0; i < p.pixels.size(); ++i)
            p.pixels[i] = word(i) && 5 * Luma(p.pixels[i]) >= 3 * brightest ? 0xff000000u | key : bare[i];
    };
}

bool OnThePageMap(const PageCase& page, const Game& game)
{
    return std::ranges::any_of(kPageShots,
        [&](const PageShot& row) { return row.shot == page.name && PageState(game, row.field) == row.SeenIn(); });
}

bool ShootPage(const PageCase& page, Under under, Pixels& off, const std::string& folder, Pixels* on)
{
    const KeptItems kept;
    const uint32_t seed = page.title && under == Under::Many ? 2 : 1;
    std::optional<GameHarness> harness;
    if (folder.empty())
        harness.emplace(HarnessData::Generated, seed);
    else
        harness.emplace(folder, seed);
    // The way to the page is played undrawn, which is most of a shot's time; the page's last frames are drawn.
    platform::HeadlessSetDrawing(false);
    harness->system().ScreenEffects = 0;
    if (!page.title)
        SeatParty(harness->game(), under);
    const PageRoute* route = FindRoute(page.name);
    if (route == nullptr || !route->open(*harness) || !OnThePageMap(page, harness->game()))
        return false;
    // The lit menu word under the title's page is set directly: the page over it does not read it.
    if (page.title && under == Under::Many)
        harness->game().Title->TitleCursor = 3;
    // A passing page is drawn on the one frame that shows where its route left it.
    harness->StepFrames(page.passing ? 0 : kSettleFrames - kDrawnFrames);
    platform::HeadlessSetDrawing(true);
    harness->StepFrames(page.passing ? 1 : kDrawnFrames);
    // Still the page once drawn: a page that had gone on by then would have the rules judge another.
    if (!OnThePageMap(page, harness->game()))
        return false;
    off = BackBuffer();
    if (on != nullptr) {
        // The pass works on the frame as drawn, as the frame loop's would have with the effects on.
        ApplyScreenEffects(harness->system(), harness->effectScreens());
        *on = BackBuffer();
    }
    return true;
}

PageShots ShootForRules(const PageCase& page, std::string& error)
{
    PageShots shots;
    using platform::TextLook;
    const auto shoot = [&](const char* what, Under under, Pixels& off, const std::map<std::string, Paint>& repaints,
                           Pixels* on, TextLook text = TextLook::Drawn) {
        if (!error.empty())
            return;
        const std::optional<PaintedFolder> folder
            = repaints.empty() ? std::nullopt : std::make_optional<PaintedFolder>(repaints);
        const TextLookForShot look(text);
        if (!ShootPage(page, under, off, folder ? folder->path() : std::string(), on))
            error = std::string("the page did not open ") + what;
        if (text == TextLook::BodiesKeyed)
            for (const platform::TextBox& b : platform::HeadlessKeyedText())
                shots.textBoxes.push_back({ b.left, b.top, b.right, b.bottom });
    };
    shoot("", Under::Few, shots.plain, {}, &shots.plainOn);
    KeepShot(page, shots.plain, shots.plainOn);
    if (!page.plates.empty())
        shoot("over the larger party", Under::Many, shots.many, {}, nullptr);

    std::map<std::string, Paint> plates;
    for (const std::string& plate : page.plates)
        plates[plate] = InkKeyed(kCoverKey, kPlateAlpha);
    for (const std::string& plate : page.listPlate.pictures)
        plates[plate] = InkKeyed(kPlateKey, kPlateAlpha);
    if (page.question)
        for (const std::string& box : AlertBoxPictures())
            plates[box] = InkKeyed(kPlateKey, kPlateAlpha);
    shoot("with its plates keyed", Under::Few, shots.keyedPlates, plates, nullptr);

    std::map<std::string, Paint> rows;
    if (page.rowPicture != nullptr)
        rows[page.rowPicture] = Solid(kRowKey);
    if (page.question)
        for (const char* answer : kAnswerPictures)
            rows[answer] = InkKeyed(kRowKey, kAnswerAlpha);
    if (!rows.empty())
        shoot("with its rows keyed", Under::Few, shots.keyedRows, rows, nullptr);

    std::map<std::string, Paint> bare, labels;
    for (const std::string& label : LabelPictures()) {
        bare[label] = Cleared();
        labels[label] = BodyKeyed(kRowKey, kPlateAlpha);
    }
    for (const assets::AssetEntry* carrier : WordCarriers()) {
        bare[carrier->path] = WordLeftOut(*carrier);
        labels[carrier->path] = WordKeyed(*carrier, kRowKey, kPlateAlpha);
    }
    shoot("with its labels and text left out", Under::Few, shots.bare, bare, &shots.bareOn, TextLook::BodiesLeftOut);
    if (error.empty() && shots.bare == shots.plain) {
        shots.bare.clear();
        shots.bareOn.clear();
    } else {
        shoot("with its labels and text keyed", Under::Few, shots.keyed, labels, nullptr, TextLook::BodiesKeyed);
    }
    return shots;
}

#include "asset_list.h"

#include "tables/asset_names.h"
#include "tables/screen_labels.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace assets {

namespace {

    // Sizes of the families whose size no table row gives. Heights of one kind stay equal because faces and
    // portraits are placed by their bottom edge.
    constexpr int kEnemySize = 220;
    constexpr int kBossSize = 280;
    // A standing picture is drawn with its top at y 0, the figure on its right part: the conversation's right slots
    // draw it plainly from x 100, -60 and -220 and the left slots mirrored from -100 and 60; a figure at x 636 of
    // the picture stands at 63 and 223 in slots 0 and 1 and at 416, 576 and 736 in slots 9 to 11, faces clear of
    // each other and the outer figures, arms and all, whole on the screen. The battle draws it by its corner: the
    // figure stands right of the back row's middle enemy and fades out above the front row.
    constexpr int kPortraitW = 800, kPortraitH = 600;
    // A face card stands on its panel by its bottom edge 52 below the panel's top: no taller than that (and 4 of
    // margin), so a row of panels laid 56 above another covers no face of the row below.
    constexpr int kFaceW = 80, kFaceH = 56, kPanelRowStep = 56;
    // The small face stands by its corner in the half roster's entries, 33 apart, left of the name at x 100 of them.
    constexpr int kMiniFaceW = 96, kMiniFaceH = 32;

    AssetKind KindOf(Look look, int across, int down)
    {
        if (look == Look::Sound)
            return AssetKind::Sound;
        if (look == Look::Music)
            return AssetKind::Music;
        return across * down > 1 ? AssetKind::CutPicture : AssetKind::Picture;
    }

    int SeedOf(const std::string& path)
    {
        unsigned h = 2166136261u;
        for (unsigned char c : path)
            h = (h ^ c) * 16777619u;
        return int(h & 0x7fffffff);
    }

    // The labels a screen's meaning takes from the shared table rather than from the row.
    std::string JoinedLabels(const std::string& path)
    {
        std::span<const char* const> words;
        if (path == "img1/Battle/SelectIcon.png")
            words = labels::kBattleCommands;
        else if (path == "img1/Menu/MenuBar2.png")
            words = labels::kCampEntries;
        else if (path == "img1/Battle/GameOver04.png")
            words = labels::kRetryChoices;
        std::string joined;
        for (const char* word : words)
            joined += (joined.empty() ? "" : "|") + std::string(word);
        return joined;
    }

    // The file stem of a person's pictures without its size ending, so that the standing picture, the face and the
    // small face of one person share a seed and with it hair, clothes and palette.
    std::string PersonKey(const std::string& path)
    {
        std::string key = path.substr(path.find_last_of('/') + 1);
        for (const char* ending : { "_SS.png", "_S.png", "_L.png" })
            if (key.ends_with(ending))
                return key.substr(0, key.size() - std::char_traits<char>::length(ending));
        return key;
    }

    class Builder {
    public:
        void Add(const AssetRow& row)
        {
            if (!paths.emplace(row.path, entries.size()).second)
                return;
            const std::string path = row.path;
            const std::string table = JoinedLabels(path);
            const bool person = row.look == Look::Portrait || row.look == Look::Face;
            const std::string label = table.empty() ? row.label : table;
            Need need = row.need == Need::ByLook ? NeedOf(row.look) : row.need;
            if (need == Need::Nothing && !label.empty() && row.look == Look::Plate)
                need = Need::Label;
            entries.push_back({ path, KindOf(row.look, row.across, row.down), row.look, row.width, row.height,
                row.across, row.down, label, SeedOf(person ? PersonKey(path) : path),
                row.anchor == Anchor::ByLook ? AnchorOf(row.look) : row.anchor, need, row.fitWidth, row.fitHeight });
        }
        void Add(const std::string& path, Look look, int w, int h, int across, int down, const std::string& label)
        {
            AddWithFit(path, look, w, h, across, down, label, 0, 0);
        }
        void Add(const std::string& path, Look look, int w, int h, const std::string& label)
        {
            Add(path, look, w, h, 1, 1, label);
        }
        void AddWithFit(const std::string& path, Look look, int w, int h, int across, int down,
            const std::string& label, int fitWidth, int fitHeight, Anchor anchor = Anchor::ByLook,
            Need need = Need::ByLook)
        {
            AssetRow row{ path.c_str(), look, w, h, across, down, label.c_str(), anchor, need };
            row.fitWidth = fitWidth;
            row.fitHeight = fitHeight;
            Add(row);
        }
        std::vector<AssetEntry> Take() { return std::move(entries); }

    private:
        std::vector<AssetEntry> entries;
        std::unordered_map<std::string, size_t> paths;
    };

    void AddCharacterPictures(Builder& list)
    {
        for (int roster = 1; roster <= 48; ++roster) {
            // No names on them: the screens that show a person name it themselves.
            list.Add(CharaPicturePath(roster, CharaSize::Large), Look::Portrait, kPortraitW, kPortraitH, "");
            list.AddWithFit(CharaPicturePath(roster, CharaSize::Small), Look::Face, kFaceW, kFaceH, 1, 1, "", kFaceW,
                kPanelRowStep);
            list.AddWithFit(CharaPicturePath(roster, CharaSize::VerySmall), Look::Face, kMiniFaceW, kMiniFaceH, 1, 1,
                "", 100, 33, Anchor::TopLeft);
        }
        const struct {
            int roster, look;
        } looks[] = { { 7, 2 }, { 40, 2 }, { 40, 3 } };
        for (auto [roster, look] : looks) {
            list.Add(CharaAltPicturePath(roster, look, CharaSize::Large), Look::Portrait, kPortraitW, kPortraitH, "");
            list.AddWithFit(CharaAltPicturePath(roster, look, CharaSize::Small), Look::Face, kFaceW, kFaceH, 1, 1, "",
                kFaceW, kPanelRowStep);
        }
        for (int figure : EventFigures()) {
            list.Add(EventFigurePicturePath(figure, CharaSize::Large), Look::Portrait, kPortraitW, kPortraitH, "");
            list.AddWithFit(EventFigurePicturePath(figure, CharaSize::Small), Look::Face, kFaceW, kFaceH, 1, 1, "",
                kFaceW, kPanelRowStep);
        }
        for (int facility : { 1, 2, 3, 4, 5, 7 })
            list.Add(KeeperPicturePath(facility), Look::Portrait, kPortraitW, kPortraitH, "");
        list.Add(LeaderSheetPath(), Look::LeaderSheet, 8 * 48, 4 * 64, 8, 4, CharaShortName(1));
    }

    void AddEnemyPictures(Builder& list)
    {
        for (const EnemyPictureFile& file : AllEnemyPictureFiles()) {
            const int size = file.number >= 8000 ? kBossSize : kEnemySize;
            list.Add(file.path, Look::Enemy, size, size, EnemyDisplayName(file.number));
        }
        list.Add(EmptyEnemyPicturePath(), Look::Empty, 64, 64, "");
    }

    // The pictures of the save and load menu, which the title's load list shares (0 the slot column, 1 to 5 the
    // slot labels, 6 the header panel, 7 to 12 the labels of the header's values, 13 and 14 the page overlays).
    void AddSaveLoadPictures(Builder& list)
    {
        // clang-format off
        constexpr struct { int w, h; const char* label; } kPictures[15] = {
            { 58, 600, "" },
            { 300, 60, "SLOT 1" }, { 300, 60, "SLOT 2" }, { 300, 60, "SLOT 3" }, { 300, 60, "SLOT 4" },
            { 300, 60, "SLOT 5" },
            { 800, 360, "" },
            { 140, 32, "プレイ時間" }, { 140, 32, "到達階層" }, { 120, 24, "所持金" }, { 120, 24, "戦闘勝利数" },
            { 120, 24, "仲間の数" }, { 120, 24, "実績解除数" },
            { 800, 600, "" }, { 800, 600, "" },
        };
        // clang-format on
        // The slot column is drawn every 64 pixels and lit 58 wide; the page overlays lie over the whole page,
        // under which the heading names the page, so they are a frame only. The header panel lies under the chosen
        // slot's values and their labels, which name everything on it. The slot labels stand turned a quarter in
        // their columns, centred, and by their corner beside the chosen slot's values.
        // The slot labels are drawn at alpha 64 in an empty slot's column: bold words on a dark ground, not a plate
        // that fades into the column.
        // The column starts below the page's heading line, which the columns would otherwise cover. The header
        // panel, drawn at alpha 150 over the title's or the facility's own page, is a deep board: what shows
        // through it stays dim under the values.
        const auto look = [](int i) {
            return i == 0          ? Look::Sheet
                : i == 6           ? Look::Board
                : i >= 13          ? Look::Frame
                : i >= 1 && i <= 5 ? Look::MenuWord
                                   : Look::Plate;
        };
        for (int i = 0; i < 15; ++i)
            list.AddWithFit(SaveLoadPicturePath(i), look(i), kPictures[i].w, kPictures[i].h, 1, 1, kPictures[i].label,
                i == 0 ? 58 : 0, 0, i >= 1 && i <= 5 ? Anchor::Centred : Anchor::ByLook,
                i == 0 ? Need::Nothing : Need::ByLook);
        list.AddWithFit(LoadScreenPicturePath(0), Look::Sheet, 58, 600, 1, 1, "", 58, 0, Anchor::ByLook, Need::Nothing);
        list.Add(LoadScreenPicturePath(14), Look::Frame, 800, 600, "");
    }

    void AddFloorPictures(Builder& list)
    {
        for (int floor = 1; floor <= 21; ++floor) {
            char folder[32];
            std::snprintf(folder, sizeof folder, "img%d/Dungeon/F%d/", floor == 21 ? 2 : 1, floor);
            const std::string f = folder;
            // The intro writes the floor's number itself under the title picture, which shows the floor's name.
            list.Add(f + "Title.png", Look::SideTitle, 800, 200, FloorName(floor));
            list.Add(f + "BGCircle.png", Look::Ring, 320, 320, "");
            // The chest's ring turns centred on (320, 280), behind the banner that names the find: it stays above
            // the floor's party panels (from y 490) and left of the chest on the panel's light spot.
            list.Add(f + "BGCircle_Big.png", Look::Ring, 360, 360, "");
            list.Add(f + "BG.png", Look::Backdrop, 800, 600, "");
            const int grounds = floor <= 3 ? 3 : 2;
            for (int g = 0; g < grounds; ++g) {
                // Formatted rather than "G" + std::to_string(g): GCC 12 at -O3 reports a false -Wrestrict
                // overlap in the string insert that operator+ does for a literal on the left. Room for any int: the
                // sanitizer build's flow analysis does not see that g stays below 3.
                char ground[16];
                std::snprintf(ground, sizeof ground, "G%d", g);
                list.Add(f + ground + ".png", g == 2 ? Look::Decoration : Look::FloorTile, 100, 50, "");
            }
            std::vector<int> pieces;
            if (floor <= 3)
                pieces = { 0, 1, 2, 3, 4, 5 };
            else if (floor <= 6)
                pieces = { 0, 1, 2, 3, 6 };
            else if (floor >= 13 && floor <= 15)
                pieces = { 0, 1, 2 };
            else if (floor >= 19)
                pieces = { 0, 1 };
            else
                pieces = { 0 };
            for (int p : pieces) {
                // P0 is a full-screen overlay, P1 the sky of floors 19-21 and a full-screen glow of 13-15; the rest
                // are the particles of the floor's atmosphere.
                const bool fullScreen = p == 0 || (p == 1 && floor >= 13 && floor <= 15);
                if (p == 1 && floor >= 19)
                    list.Add(f + "P1.png", Look::Backdrop, 800, 600, "");
                else if (fullScreen)
                    list.AddWithFit(
                        f + "P" + std::to_string(p) + ".png", Look::Effect, 800, 600, 1, 1, "", 0, 0, Anchor::TopLeft);
                else {
                    // The first floors' still glows (P3, P4) hang over the top of the view, drawn up to 1.6 times
                    // their size: kept small, so a few of them light the view's top without crowding it.
                    const int size = floor <= 3 && (p == 3 || p == 4) ? 48 : 96;
                    list.Add(f + "P" + std::to_string(p) + ".png", Look::Effect, size, size, "");
                }
            }
        }
    }

    void AddMusic(Builder& list)
    {
        for (int code : BgmCodes())
            list.Add(BgmPath(code), Look::Music, 0, 0, std::to_string(code));
    }

    std::vector<AssetEntry> BuildList()
    {
        Builder list;
        // The start-up picture first: it is the one whose absence stops the game.
        list.Add(EnemyPicturePath(9180, 1), Look::Enemy, kBossSize, kBossSize, EnemyDisplayName(9180));
        for (const AssetRow& row : FixedAssetRows())
            list.Add(row);
        AddEnemyPictures(list);
        AddCharacterPictures(list);
        AddSaveLoadPictures(list);
        AddFloorPictures(list);
        AddMusic(list);
        return list.Take();
    }

} // namespace

Anchor AnchorOf(Look look)
{
    switch (look) {
    case Look::Digits:
    case Look::Cells:
    case Look::TabCells:
    case Look::StackedCells:
    case Look::Words:
    case Look::WalkTiles:
    case Look::LeaderSheet: return Anchor::Cells;
    case Look::Enemy:
    case Look::Effect:
    case Look::Ring:
    case Look::FloorTile:
    case Look::Decoration:
    case Look::Marker: return Anchor::Centred;
    case Look::Face: return Anchor::BottomAligned;
    default: return Anchor::TopLeft;
    }
}

Need NeedOf(Look look)
{
    switch (look) {
    case Look::Label:
    case Look::SideTitle:
    case Look::TallyRow:
    case Look::Cells:
    case Look::TabCells:
    case Look::StackedCells:
    case Look::Words:
    case Look::MenuGrid:
    case Look::ChoiceRows:
    case Look::Tag:
    case Look::Banner:
    case Look::MenuWord:
    case Look::Sheet: return Need::Label;
    case Look::Digits: return Need::Numerals;
    case Look::Refusal:
    case Look::Marker: return Need::Glyph;
    default: return Need::Nothing;
    }
}

const std::vector<AssetEntry>& AssetList()
{
    static const std::vector<AssetEntry> list = BuildList();
    return list;
}

const AssetEntry* FindAsset(const std::string& path)
{
    static const std::unordered_map<std::string, const AssetEntry*> index = [] {
        std::unordered_map<std::string, const AssetEntry*> map;
        for (const AssetEntry& entry : AssetList())
            map.emplace(entry.path, &entry);
        return map;
    }();
    const auto it = index.find(path);
    return it == index.end() ? nullptr : it->second;
}

} // namespace assets

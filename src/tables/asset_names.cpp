/*
 * Turns the numbers the game uses for enemies, music, characters, town keepers, story figures and
 * floors into file paths and display names. The answers come from constant tables, and a number
 * missing from its table gives an empty string, not a null pointer. Enemy paths go from
 * EnemyPicturePath through RowPicturePath, which picks the row that owns the picture, to
 * OwnPicturePath, which builds the file name. Character paths join a folder, a stem and a size
 * suffix in StemPicture. Nothing here opens a file, so a wrong table entry shows up only when the
 * path is loaded.
 */
#include "tables/asset_names.h"

#include "party/roster_names.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

const RosterName* FindChara(int roster)
{
    // Roster numbers count from 1 and index kRosterNames directly, so 0 and anything past
    // kRosterCharacters must be turned away before the array is read.
    if (roster < 1 || roster > kRosterCharacters)
        return nullptr;
    return &kRosterNames[roster];
}

// One row per enemy class. group is the two-digit prefix, folder 1 or 2 (img1/ or img2/). roster > 0 makes the
// display name that roster character's full name. pictureName replaces the display name in the file name.
// pictureOwner > 0 shows that class's picture file instead of one of its own.
struct EnemyRow {
    // The key of the table. FindEnemy stops at the first match, so a second row with the same
    // number would never be found by it.
    int number;
    int folder;
    int group;
    const char* displayName;
    // Rows that set this leave displayName empty, since RowDisplayName then ignores it. Changing
    // the character's full name also changes the enemy's picture path, unless pictureName is set.
    int roster = 0;
    const char* pictureName = nullptr;
    // Must be the number of a row in this table that has no pictureOwner itself: RowPicturePath
    // follows the link once and does not check that the row was found.
    int pictureOwner = 0;
};

// clang-format off
const EnemyRow kEnemies[] = {
    // number folder group display name
    { 101, 1,  1, "ふわふわ綿毛" },
    { 102, 1,  1, "灯り綿毛" },
    { 103, 1,  1, "野良ウサギ" },
    { 104, 1,  1, "噛みつき草" },
    { 105, 1,  1, "羽虫" },
    { 106, 1,  1, "トゲ茨" },
    { 107, 1,  1, "森の迷い人" },
    { 108, 1,  2, "鬼茸" },
    { 109, 1,  2, "さまよう火の玉" },
    { 110, 1,  2, "鉄甲虫" },
    { 111, 1,  2, "鬼火" },
    { 112, 1,  3, "飛び種" },
    { 113, 1,  3, "影法師" },
    { 114, 1,  3, "蔦の狩人" },
    { 115, 1,  3, "謎の小箱" },
    { 140, 1,  4, "水霊" },
    { 141, 1,  4, "岩鬼" },
    { 142, 1,  4, "氷塊" },
    { 143, 1,  4, "川獺の化け物" },
    { 144, 1,  4, "鎧武者" },
    { 145, 1,  4, "鎧武者・隊長" },
    { 150, 1,  5, "河童" },
    { 151, 1,  5, "水草の群れ" },
    { 152, 1,  5, "水晶の守り手" },
    { 153, 1,  5, "泥人形" },
    { 160, 1,  6, "石像鬼" },
    { 161, 1,  6, "人魚の亡霊" },
    { 162, 1,  6, "大ナマズ" },
    { 163, 1,  6, "潮の泡" },
    { 164, 1,  6, "海坊主" },
    { 170, 1,  7, "森番" },
    { 171, 1,  7, "花蟷螂" },
    { 172, 1,  7, "毒蜘蛛" },
    { 173, 1,  7, "鬼椿" },
    { 174, 1,  7, "歩く切り株" },
    { 175, 1,  7, "枯れ木の霊" },
    { 176, 1,  7, "大輪の花" },
    { 180, 1,  7, "幽霊蛾" },
    { 181, 1,  7, "化け柳" },
    { 182, 1,  7, "山姥" },
    { 183, 1,  7, "百足" },
    { 184, 2,  7, "深淵の翼" },
    { 185, 2,  7, "深淵の樹霊" },
    { 190, 1,  7, "鬼蓮" },
    { 191, 1,  7, "花の巫女", 0, "花の巫女・祈り" },
    { 192, 1,  7, "狐火草" },
    { 193, 1,  7, "薬草摘み" },
    { 194, 2,  7, "深淵の石花" },
    { 195, 2,  7, "深淵の鬼花" },
    { 200, 1, 10, "影の塊" },
    { 201, 1, 10, "夜鷹" },
    { 202, 1, 10, "守護の石板" },
    { 203, 1, 10, "大蟻" },
    { 204, 1, 10, "天狗の子" },
    { 205, 1, 10, "泡の精" },
    { 206, 1, 10, "からくり人形" },
    { 207, 2, 10, "深淵の泡" },
    { 208, 2, 10, "深淵の貝" },
    { 210, 1, 10, "石の番兵" },
    { 211, 1, 10, "浮遊する鏡" },
    { 212, 1, 10, "木霊" },
    { 213, 2, 10, "深淵の怪鳥" },
    { 214, 2, 10, "深淵の翼竜" },
    { 220, 1, 10, "大鷲" },
    { 221, 1, 10, "亡霊" },
    { 222, 1, 10, "落ち武者" },
    { 223, 1, 10, "黄金の像" },
    { 230, 1, 13, "甲羅獣" },
    { 231, 1, 13, "狛犬" },
    { 232, 1, 13, "白狐" },
    { 233, 1, 13, "影" },
    { 234, 1, 13, "鉄の武人" },
    { 235, 1, 13, "鉄の武人・将" },
    { 236, 2, 13, "深淵の天馬" },
    { 237, 2, 13, "深淵の亡者" },
    { 240, 1, 16, "ぬえ" },
    { 241, 1, 13, "神鏡" },
    { 242, 1, 13, "亡霊神官" },
    { 243, 1, 13, "神器の欠片" },
    { 244, 2, 13, "深淵の水母" },
    { 245, 2, 13, "深淵の甲虫" },
    { 250, 1, 13, "鬼神の影" },
    { 251, 1, 13, "天の御使い" },
    { 252, 1, 13, "怨霊" },
    { 253, 2, 13, "深淵の影" },
    { 254, 2, 13, "深淵の残響" },
    { 260, 1, 16, "枯れ野の霊" },
    { 261, 1, 16, "朧" },
    { 262, 1, 16, "死人花" },
    { 263, 1, 16, "骨の獣" },
    { 264, 1, 16, "古の神像", 0, "古の神像・覚醒" },
    { 265, 1, 16, "嘆きの声" },
    { 266, 1, 16, "人食い花" },
    { 267, 2, 16, "深淵の氷塊" },
    { 268, 2, 16, "深淵の海鬼" },
    { 269, 2, 16, "深淵の鬼獣", 0, "深淵の鬼獣・咆哮" },
    { 270, 1, 16, "亡国の騎士" },
    { 271, 1, 16, "大鬼" },
    { 272, 1, 16, "神殿の守護像" },
    { 273, 1, 16, "鉄の茨" },
    { 274, 2, 16, "深淵の竜" },
    { 280, 1, 16, "亡国の魔導士" },
    { 281, 1, 16, "堕ちた聖霊" },
    { 282, 1, 16, "無貌" },
    { 290, 1, 19, "天の歯車" },
    { 291, 1, 19, "光の輪" },
    { 292, 1, 19, "星の欠片" },
    { 293, 1, 19, "黒曜の柱" },
    { 294, 1, 19, "天狐" },
    { 295, 1, 19, "機巧の妖" },
    { 296, 1, 19, "天の亡霊" },
    { 297, 1, 19, "光の盾" },
    { 298, 1, 19, "大妖" },
    { 299, 1, 19, "妖の王" },
    { 300, 1, 20, "神獣" },
    { 301, 1, 20, "世界樹の枝" },
    { 302, 1, 20, "海神の使い" },
    { 303, 1, 20, "堕天の巫女" },
    { 304, 1, 20, "天の門番" },
    { 305, 1, 20, "天の秤" },
    { 306, 1, 20, "天の剣" },
    // Roaming map enemies
    { 8001, 1,  2, "森の主" },
    { 8002, 1,  3, "洞の番人" },
    { 8040, 1,  4, "水底の竜" },
    { 8060, 1,  6, "潮騒の巫女" },
    { 8061, 1,  6, "", 26 },
    { 8070, 1,  7, "千年樹" },
    { 8090, 1,  7, "毒花の女王" },
    { 8100, 1, 10, "黒い歯車" },
    { 8101, 1, 10, "白い歯車" },
    { 8150, 1, 13, "鋼の竜" },
    { 8160, 1, 16, "黄泉の番犬" },
    { 8170, 1, 16, "黄泉の姫" },
    // Story bosses and their helpers
    { 9001, 1,  1, "森の大熊" },
    { 9002, 1,  1, "", 6 },
    { 9003, 2,  2, "", 16 },
    { 9004, 1,  2, "鋼の番兵" },
    { 9030, 1,  3, "洞窟の守り神" },
    { 9031, 1,  3, "", 11 },
    { 9032, 1,  3, "炎の魔女" },
    { 9037, 1,  3, "洞窟の守り神", 0, nullptr, 9030 },
    { 9040, 1,  4, "氷の魔女" },
    { 9041, 1,  4, "鋼の番兵・改" },
    { 9042, 1,  4, "", 17 },
    { 9050, 1,  5, "水妖の長" },
    { 9051, 1,  5, "", 22 },
    { 9060, 1,  6, "岩窟王" },
    { 9061, 1,  6, "", 40 },
    { 9070, 1,  5, "炎の結晶" },
    { 9071, 1,  6, "氷の結晶" },
    { 9072, 1,  6, "風の結晶" },
    { 9073, 1,  7, "森の結晶" },
    { 9074, 1,  7, "霊の結晶" },
    { 9075, 1,  7, "樹海の魔女" },
    { 9076, 1,  7, "白銀の聖女" },
    { 9077, 1,  7, "聖女の盾" },
    { 9078, 1,  7, "聖女の剣" },
    { 9079, 1,  7, "樹海の魔女の影" },
    { 9080, 1,  8, "", 33, "紅蓮の剣士" },
    { 9081, 1,  8, "", 43 },
    { 9090, 1,  9, "", 35 },
    { 9091, 1,  9, "式神" },
    { 9094, 1,  6, "", 40 },
    { 9100, 1, 10, "黒鉄の傭兵" },
    { 9101, 1, 10, "", 37 },
    { 9120, 1, 12, "天秤の番人" },
    { 9121, 1, 12, "天秤の守り手" },
    { 9122, 1, 12, "炎帝" },
    { 9123, 1, 12, "", 40 },
    { 9124, 1, 12, "終焉の主" },
    { 9130, 1, 13, "天の歌い手" },
    { 9140, 1, 14, "氷河の竜" },
    { 9141, 1, 14, "", 42 },
    { 9150, 1, 15, "雷神" },
    { 9151, 1, 15, "", 44 },
    { 9160, 1, 16, "黄泉の女王" },
    { 9180, 1, 18, "三位の守護者" },
    { 9181, 1, 18, "三位の右翼" },
    { 9182, 1, 18, "三位の左翼" },
    { 9200, 1, 20, "天門の守護者" },
    { 9201, 1, 20, "天門の裁定者" },
    { 9202, 1, 20, "終焉の主" },
    // Re-fight bosses: each shows its story boss's picture
    { 9301, 1,  1, "森の大熊・真", 0, nullptr, 9001 },
    { 9302, 1,  3, "炎の魔女・真", 0, nullptr, 9032 },
    { 9303, 1,  4, "氷の魔女・真", 0, nullptr, 9040 },
    { 9304, 1,  5, "水妖の長・真", 0, nullptr, 9050 },
    { 9305, 1,  6, "岩窟王・真", 0, nullptr, 9060 },
    { 9306, 1,  7, "樹海の魔女・真", 0, nullptr, 9075 },
    { 9307, 1, 14, "氷河の竜・真", 0, nullptr, 9140 },
    { 9308, 1, 15, "雷神・真", 0, nullptr, 9150 },
    { 9309, 1, 16, "黄泉の女王・真", 0, nullptr, 9160 },
    { 9310, 1, 18, "三位の守護者・真", 0, nullptr, 9180 },
    { 9311, 1, 18, "三位の右翼・真", 0, nullptr, 9181 },
    { 9312, 1, 18, "三位の左翼・真", 0, nullptr, 9182 },
    { 9313, 1, 20, "天門の守護者・真", 0, nullptr, 9200 },
    { 9314, 1, 20, "天門の裁定者・真", 0, nullptr, 9201 },
    // Hidden bosses and the final battle's enemies
    { 9341, 2,  0, "裂け目の獣" },
    { 9342, 2,  0, "裂け目の巨人" },
    { 9343, 2,  0, "裂け目の天使" },
    { 9351, 2,  0, "隠者の王" },
    { 9352, 2,  0, "千の眼" },
    { 9353, 2,  0, "無限の庭師" },
    { 9354, 2,  0, "虚空の主", 0, "虚空の主・顕現" },
    { 9355, 1,  5, "炎の核", 0, nullptr, 9070 },
    { 9356, 1,  6, "氷の核", 0, nullptr, 9071 },
    { 9357, 1,  6, "風の核", 0, nullptr, 9072 },
    { 9358, 1,  7, "森の核", 0, nullptr, 9073 },
    { 9359, 1, 12, "終焉の主・影", 0, nullptr, 9124 },
    { 9360, 1, 12, "終焉の主・虚", 0, nullptr, 9124 },
    { 9361, 2,  0, "原初の光" },
    { 9362, 2,  0, "原初の闇" },
};
// clang-format on

// The picture an invisible enemy shows: fully transparent.
constexpr const char* kEmptyEnemyPicture = "img1/Enemy/99_透明.png";
// The digit also keeps its files apart from other names: form 2 is "img1/Enemy/20_終焉の主2.png",
// while 9124, with the same display name, is "img1/Enemy/12_終焉の主.png".
constexpr int kFinalBoss = 9202; // its files carry the form digit 1 to 3
constexpr int kTwoStoryBoss = 9094; // variant 1 shows 9061's picture, variant 2 9123's

// Scans the table from the top and returns a pointer into it, valid for the whole run, or null for
// an unknown number.
const EnemyRow* FindEnemy(int number)
{
    for (const EnemyRow& row : kEnemies)
        if (row.number == number)
            return &row;
    return nullptr;
}

const char* RowDisplayName(const EnemyRow& row)
{
    return row.roster > 0 ? CharaFullName(row.roster) : row.displayName;
}

std::string OwnPicturePath(const EnemyRow& row, int form)
{
    // pictureName changes only the file name, never what the player reads: 191 is shown as "花の巫女",
    // but its file is "img1/Enemy/07_花の巫女・祈り.png".
    const char* name = row.pictureName ? row.pictureName : RowDisplayName(row);
    char head[32];
    // Only the short numeric prefix goes through the fixed buffer; the name is appended as a
    // std::string, so its length in bytes does not matter. The group is padded to two digits, so
    // group 1 gives "01_".
    std::snprintf(head, sizeof head, "img%d/Enemy/%02d_", row.folder, row.group);
    std::string path = head + std::string(name);
    if (row.number == kFinalBoss)
        path += std::to_string(form);
    return path + ".png";
}

std::string RowPicturePath(const EnemyRow& row, int form)
{
    // The folder, group and name all come from the owner's row, and the borrowing row's own are
    // ignored. For 9301 this gives "img1/Enemy/01_森の大熊.png", without the "・真" of its display name.
    if (row.pictureOwner > 0)
        return OwnPicturePath(*FindEnemy(row.pictureOwner), form);
    return OwnPicturePath(row, form);
}

struct BgmRow {
    int code;
    const char* path;
};
// clang-format off
constexpr BgmRow kBgm[] = {
    {   1, "bgm1/bgm/001_title.ogg" },
    {  10, "bgm1/bgm/010_town.ogg" },
    { 100, "bgm1/bgm/100_dungeon1.ogg" },
    { 101, "bgm1/bgm/101_dungeon2.ogg" },
    { 102, "bgm1/bgm/102_dungeon3.ogg" },
    { 103, "bgm1/bgm/103_dungeon4.ogg" },
    { 104, "bgm1/bgm/104_dungeon5.ogg" },
    { 105, "bgm1/bgm/105_dungeon6.ogg" },
    { 106, "bgm1/bgm/106_dungeon7.ogg" },
    { 200, "bgm1/bgm/200_battle1.ogg" },
    { 201, "bgm1/bgm/201_battle2.ogg" },
    { 210, "bgm1/bgm/210_event1.ogg" },
    { 220, "bgm1/bgm/220_event2.ogg" },
    { 221, "bgm1/bgm/221_event3.ogg" },
    { 230, "bgm1/bgm/230_event4.ogg" },
    { 240, "bgm1/bgm/240_event5.ogg" },
    { 241, "bgm1/bgm/241_event6.ogg" },
    { 250, "bgm1/bgm/250_event7.ogg" },
    { 251, "bgm2/bgm/251_boss.ogg" },
    { 280, "bgm1/bgm/280_victory.ogg" },
    { 290, "bgm1/bgm/290_defeat.ogg" },
};
// clang-format on
constexpr std::array<int, std::size(kBgm)> kBgmCodes = [] {
    // Built from kBgm at compile time, so a track added to the table appears in BgmCodes without a
    // second list to keep in step.
    std::array<int, std::size(kBgm)> codes{};
    for (size_t i = 0; i < std::size(kBgm); ++i)
        codes[i] = kBgm[i].code;
    return codes;
}();

const char* SizeSuffix(CharaSize size)
{
    switch (size) {
    case CharaSize::Large: return "_L.png";
    case CharaSize::Small: return "_S.png";
    case CharaSize::VerySmall: return "_SS.png";
    }
    // Reached only by a value outside the three cases; the path built from it then has no
    // extension.
    return "";
}

// Town keepers and the people of the story who are not roster characters. Facilities 1, 2 and 4 are kept by roster
// characters; the others by figures of their own.
constexpr const char* kSaveKeeperStem = "Archivist";
// A roster above 0 takes the picture of that character, and stem may then be null. With roster 0
// the stem is used and must be set. Facility 6 has no row, so it gets an empty path.
constexpr struct {
    int facility;
    int roster;
    const char* stem;
} kKeepers[] = { { 1, 1, nullptr }, { 2, 29, nullptr }, { 3, 0, "Elder" }, { 4, 13, nullptr }, { 5, 0, "Scholar" },
    { 7, 0, kSaveKeeperStem } };

// The numbers have gaps: 102, 104 and 107 have no row and give an empty path.
constexpr struct {
    int figure;
    const char* stem;
} kFigures[] = {
    { 101, kSaveKeeperStem }, // the archivist who introduces the save and load facility
    { 103, "Wanderer" }, // the stranger of the floor-8 boss event
    { 105, "Puppet" }, // the controlled character of the floor-8 boss event, before it joins
    { 106, "Oracle" }, // the voice of the floor-10 black-out scene
    { 108, "Ender" }, // the final opponent
};
// Derived from kFigures in the same way as kBgmCodes, in table order.
constexpr std::array<int, std::size(kFigures)> kFigureNumbers = [] {
    std::array<int, std::size(kFigures)> numbers{};
    for (size_t i = 0; i < std::size(kFigures); ++i)
        numbers[i] = kFigures[i].figure;
    return numbers;
}();

// For example "img1/Chara/", "Oracle" and Large give "img1/Chara/Oracle_L.png". The stem must not
// be null.
std::string StemPicture(const char* folder, const char* stem, CharaSize size)
{
    return std::string(folder) + stem + SizeSuffix(size);
}

} // namespace

// `variant` chooses a picture only for kTwoStoryBoss; for other enemies each non-zero value gives
// the same file. `form` matters only for kFinalBoss and is appended unchecked, so the caller has
// to keep it within 1 to 3.
std::string EnemyPicturePath(int number, int variant, int form)
{
    const EnemyRow* row = FindEnemy(number);
    // Variant 0 means no picture, even for a known enemy.
    if (!row || variant == 0)
        return "";
    // Has to come before the general return, which would ignore the variant and build a path from
    // this enemy's own row. Variants other than 1 and 2 show nothing.
    if (number == kTwoStoryBoss) {
        if (variant == 1)
            return RowPicturePath(*FindEnemy(9061), 1);
        if (variant == 2)
            return RowPicturePath(*FindEnemy(9123), 1);
        return "";
    }
    return RowPicturePath(*row, form);
}

std::string EmptyEnemyPicturePath()
{
    return kEmptyEnemyPicture;
}

const char* EnemyDisplayName(int number)
{
    // A borrowed picture does not affect the name: 9301 reads "森の大熊・真" though it shows the picture
    // of 9001. Number 8061 reads as the full name of roster character 26.
    const EnemyRow* row = FindEnemy(number);
    return row ? RowDisplayName(*row) : "";
}

std::string BgmPath(int code)
{
    // Paths are stored whole rather than built from the code because folders and names differ by
    // track: 251 lies in bgm2. Code 0 has no row, so silence gives an empty path.
    for (const BgmRow& row : kBgm)
        if (row.code == code)
            return row.path;
    return "";
}

std::span<const int> BgmCodes()
{
    // The span refers to a constant that lasts for the whole run, so callers may keep it.
    return kBgmCodes;
}

std::string CharaGraphPath(int roster, CharaSize size)
{
    char head[32];
    // Named by number instead of stem: roster 5 in Large gives "CharaGraph/05_L.png". Unlike
    // CharaPicturePath, this does not check the range, so an unknown roster still yields a path.
    std::snprintf(head, sizeof head, "CharaGraph/%02d", roster);
    return head + std::string(SizeSuffix(size));
}

std::string CharaPicturePath(int roster, CharaSize size)
{
    const RosterName* row = FindChara(roster);
    if (!row)
        return "";
    // The VerySmall pictures of these three characters are in img2; their other sizes, and all
    // sizes of the rest, are in img1.
    const bool secondFolder = size == CharaSize::VerySmall && (roster == 27 || roster == 30 || roster == 31);
    return StemPicture(secondFolder ? "img2/Chara/" : "img1/Chara/", row->fileStem, size);
}

std::string CharaAltPicturePath(int roster, int look, CharaSize size)
{
    const RosterName* row = FindChara(roster);
    if (!row)
        return "";
    // The look number goes between stem and suffix, so look 2 in Small ends in "2_S.png". The
    // temporary string lives until StemPicture has returned, which makes passing its c_str()
    // valid.
    return StemPicture("img1/Chara/", (std::string(row->fileStem) + std::to_string(look)).c_str(), size);
}

const char* CharaFileStem(int roster)
{
    const RosterName* row = FindChara(roster);
    // Empty rather than null for an unknown roster, so the result can be joined to a std::string
    // as LeaderSheetPath does.
    return row ? row->fileStem : "";
}

const char* CharaFullName(int roster)
{
    // RowDisplayName also uses this for enemies who are roster characters.
    const RosterName* row = FindChara(roster);
    return row ? row->fullName : "";
}

const char* CharaShortName(int roster)
{
    const RosterName* row = FindChara(roster);
    return row ? row->shortName : "";
}

std::string LeaderSheetPath()
{
    return std::string("img1/Dungeon/") + CharaFileStem(1) + ".png";
}

std::string KeeperPicturePath(int facility)
{
    // Keepers come in the Large size only. Facility 2 gives the picture of roster character 29,
    // and facility 3 gives "img1/Chara/Elder_L.png".
    for (const auto& keeper : kKeepers)
        if (keeper.facility == facility)
            return keeper.roster > 0 ? CharaPicturePath(keeper.roster, CharaSize::Large)
                                     : StemPicture("img1/Chara/", keeper.stem, CharaSize::Large);
    return "";
}

std::string SaveLoadPicturePath(int index)
{
    // Fifteen pictures, 0 to 14, padded to two digits: index 3 gives
    // "img1/Town/Archivist_Other03.png".
    if (index < 0 || index > 14)
        return "";
    char tail[32];
    std::snprintf(tail, sizeof tail, "_Other%02d.png", index);
    return std::string("img1/Town/") + kSaveKeeperStem + tail;
}

std::string LoadScreenPicturePath(int index)
{
    // The load screen replaces the first and last pictures with its own from the title folder and
    // shares 1 to 13 with SaveLoadPicturePath, which also answers an index out of range with an
    // empty path.
    if (index == 0)
        return "img1/Title/Load01.png";
    if (index == 14)
        return "img1/Title/Load14.png";
    return SaveLoadPicturePath(index);
}

const char* FloorName(int floor)
{
    constexpr const char* kNames[21] = { "苔むす回廊", "湿り石の坑道", "灯火なき書庫", "熱砂の水脈", "陽炎の祭壇",
        "灼けた柱廊", "静寂の氷室", "凍てつく鐘楼", "白霜の迷路", "影の大広間", "闇に沈む庭園", "虚ろなる礼拝堂",
        "蒸気の炉心", "煮えたぎる管路", "赤熱の底", "星屑の回廊", "天文の塔", "夜明け前の階段", "空の果て",
        "雲上の聖域", "終わりの座" };
    // Floors count from 1, so floor 1 reads kNames[0] and floor 21 reads kNames[20]. The array is
    // local, but the returned pointer is to a string literal and stays valid after the call.
    return floor >= 1 && floor <= 21 ? kNames[floor - 1] : "";
}

std::string EventFigurePicturePath(int figure, CharaSize size)
{
    // Unlike a keeper, a figure can be asked for in each size. Figure 101 in Large is the same
    // file as the keeper of facility 7, because both rows use kSaveKeeperStem.
    for (const auto& row : kFigures)
        if (row.figure == figure)
            return StemPicture("img1/Chara/", row.stem, size);
    return "";
}

std::span<const int> EventFigures()
{
    return kFigureNumbers;
}

std::span<const EnemyPictureFile> AllEnemyPictureFiles()
{
    // Built on the first call and kept for the rest of the run, so the returned span stays valid
    // and later calls cost nothing. The files follow the order of kEnemies; the transparent
    // picture is not among them.
    static const std::vector<EnemyPictureFile> files = [] {
        std::vector<EnemyPictureFile> list;
        auto add = [&list](int number, std::string path) {
            // Lists each path once, with the number it was first added under. Row 9301 yields the
            // path that row 9001 has already added, so it is dropped.
            if (std::none_of(list.begin(), list.end(), [&](const EnemyPictureFile& f) { return f.path == path; }))
                list.push_back({ number, std::move(path) });
        };
        for (const EnemyRow& row : kEnemies) {
            if (row.number == kTwoStoryBoss)
                continue; // shows the files of 9061 and 9123
            // The final boss adds three files, one for each form, all under 9202; each other row
            // tries one. A borrowed picture is filed under its owner's number, so the number
            // belongs with the path whichever row adds it first.
            for (int form = 1; form <= (row.number == kFinalBoss ? 3 : 1); ++form)
                add(row.pictureOwner > 0 ? row.pictureOwner : row.number, RowPicturePath(row, form));
        }
        return list;
    }();
    return files;
}

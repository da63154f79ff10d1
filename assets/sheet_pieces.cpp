#include "sheet_pieces.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace assets {

namespace {

    // The status page's captions stand at the right end of their 42-pixel band, clear of the name block on its left
    // and of the small formation map that starts at x 744.
    constexpr int kCaptionX = 736, kCaptionY = 21, kCaptionSize = 18;

    // Where the status page's numbers stand (screen pixels): the status-up steps right-aligned at (780, 290 + 21 e)
    // under a legend drawn at y 122; the other view's bars at (146, 170 + 15 d), its bonus points and boosts
    // right-aligned at (282, 279 + 21 k) and (282, 421 + 21 j). Digits of size 1 are 18 pixels high.
    constexpr int kDigitMiddle = 9;
    constexpr int kLegendTop = 122;

    constexpr SheetPiece kPieces[] = {
        // The blocks draw their legend 4 px right of and 4 px above their corner.
        { "img1/Party/StatusIcon_Conclusion.png", PieceKind::StatWords, -4, 4, 13 },
        { "img1/Party/ResistIcon_Conclusion.png", PieceKind::ResistWords, -4, 4, 13 },
        // Both name plates: the subclass one adds its emblem.
        { "img1/Menu/Status_NameBase*", PieceKind::Fade, 0, 0, 620, 114 },
        // The unspent EXP stands at (70, 84) and the EXP the next level needs at (278, 84).
        { "img1/Menu/Status_NameBase*", PieceKind::Words, 16, 53, 13, 0, 0, false, "EXP" },
        { "img1/Menu/Status_NameBase*", PieceKind::Words, 222, 53, 13, 0, 0, false, "NEXT" },
        // A subclass moves the epithet right: its emblem stands in the room that leaves.
        { "img1/Menu/Status_NameBase1.png", PieceKind::Plate, 72, 70, 26, 38 },
        { "img1/Menu/Status_RightBottom.png", PieceKind::Shade, 560, 120, 80, 200 },
        // The frame block's own caption: the status and equipment pages both draw it.
        { "img1/Menu/Status_RBExplain0.png", PieceKind::Words, kCaptionX, kCaptionY, kCaptionSize, 0, 0, true,
            "キャラクター" },
        { "img1/Menu/Status_RBExplain1.png", PieceKind::Words, kCaptionX, kCaptionY, kCaptionSize, 0, 0, true,
            "基本情報" },
        { "img1/Menu/Status_RBExplain2.png", PieceKind::Words, kCaptionX, kCaptionY, kCaptionSize, 0, 0, true, "強化" },
        { "img1/Menu/Status_RBExplain2.png", PieceKind::Words, 730, 290 + kDigitMiddle - kLegendTop, 15, 0, 21, true,
            "HP|攻撃|防御|魔力|精神|速さ|火耐性|氷耐性|風耐性|自然耐性|神秘耐性|霊耐性|冥耐性|物理耐性" },
        { "img1/Menu/Status_RBExplain3.png", PieceKind::Words, kCaptionX, kCaptionY, kCaptionSize, 0, 0, true,
            "その他の情報" },
        { "img1/Menu/Status_RBExplain4.png", PieceKind::Words, kCaptionX, kCaptionY, kCaptionSize, 0, 0, true,
            "アイテム" },
        { "img1/Menu/Status_RBExplain5.png", PieceKind::Words, kCaptionX, kCaptionY, kCaptionSize, 0, 0, true, "隊列" },
        { "img1/Menu/Status_RBExplain6.png", PieceKind::Words, kCaptionX, kCaptionY, kCaptionSize, 0, 0, true,
            "オプション" },
        { "img2/Menu/Status_RBExplain7.png", PieceKind::Words, kCaptionX, kCaptionY, kCaptionSize, 0, 0, true,
            "スキル一覧" },
        { "img1/Menu/Status_Other0.png", PieceKind::Words, 10, 13, 14, 0, 0, false, "HP回復" },
        { "img1/Menu/Status_Other0.png", PieceKind::Words, 180, 13, 14, 0, 0, false, "MP回復" },
        { "img2/Menu/Status_Other4.png", PieceKind::Words, 60, 156, 14, 0, 0, false, "基礎値" },
        { "img2/Menu/Status_Other4.png", PieceKind::Words, 138, 176, 12, 0, 15, true, "HP|攻撃|防御|魔力|精神|速さ" },
        { "img2/Menu/Status_Other4.png", PieceKind::Words, 60, 266, 14, 0, 0, false, "ボーナス" },
        { "img2/Menu/Status_Other4.png", PieceKind::Words, 236, 279 + kDigitMiddle, 15, 0, 21, true,
            "HP|攻撃|防御|魔力|精神|速さ" },
        { "img2/Menu/Status_Other4.png", PieceKind::Words, 60, 409, 14, 0, 0, false, "ブースト" },
        { "img2/Menu/Status_Other4.png", PieceKind::Words, 236, 421 + kDigitMiddle, 15, 0, 21, true,
            "HP|MP|TP|攻撃|防御|魔力|精神|速さ" },
        { "img1/Party/StatusLV.png", PieceKind::Words, 245, 11, 14, 0, 0, true, "Lv" },
        { "img1/Battle/Lv.png", PieceKind::Words, 10, 7, 9, 0, 0, true, "Lv" },
        // A compared value's marks.
        { "img1/Party/MiniUp.png", PieceKind::Words, 16, 6, 8, 0, 0, true, "▲" },
        { "img1/Party/MiniDown.png", PieceKind::Words, 16, 6, 8, 0, 0, true, "▼" },
        // The head-up display's ground, under the view's markers and drifting glows: the floor's header, the radar
        // round the mini-map's centre (651, 115) inside its ring, the floor's number, and the encounter gauge read
        // "12.5%" with its name below.
        { "img1/Dungeon/MiniMap0.png", PieceKind::Fade, 0, 0, 560, 31 },
        { "img1/Dungeon/MiniMap0.png", PieceKind::Disc, 651, 115, 108 },
        { "img1/Dungeon/MiniMap0.png", PieceKind::Plate, 716, 34, 80, 48 },
        { "img1/Dungeon/MiniMap0.png", PieceKind::Plate, 686, 156, 112, 62 },
        { "img1/Dungeon/MiniMap0.png", PieceKind::Words, 794, 206, 12, 0, 0, true, "エンカウント" },
        // The panel's gauge tags: the HP and MP bars' middles 16 rows apart, the thin TP bar's tag just above it,
        // left of the TP figure.
        { "img1/Party/HPMPTP.png", PieceKind::Words, 1, 16, 9, 0, 16, false, "HP|MP" },
        { "img1/Party/HPMPTP.png", PieceKind::Words, 1, 42, 9, 0, 0, false, "TP" },
        // A skill row's marks, at its right end clear of the skill's name.
        { "img1/Menu/Skill_Master.png", PieceKind::Words, 362, 11, 13, 0, 0, true, "MASTER" },
        { "img1/Menu/Skill_NaN.png", PieceKind::Words, 362, 11, 13, 0, 0, true, "適性なし" },
        { "img1/Dungeon/Title1.png", PieceKind::Fade, 0, 30, 800, 20 },
        // Every facility's menu page lays it across its backdrop at y 322: a thin rule, not a band over the town.
        { "img1/Town/BlackStripe.png", PieceKind::Fade, 0, 17, 800, 6 },
        { "img1/Battle/Other00.png", PieceKind::Fade, 0, 8, 500, 28 },
        { "img1/Battle/Other01.png", PieceKind::Fade, 0, 4, 500, 3 },
        { "img1/Battle/Other02.png", PieceKind::Fade, 0, 4, 400, 3 },
        { "img1/Battle/Select2.png", PieceKind::Fade, 0, 18, 210, 3 },
        { "img1/Battle/Result07.png", PieceKind::Words, 1, 7, 14, 0, 0, false, "▼" },
        // The save and load pages' slot columns, drawn from the screen's top edge: they start below the heading
        // line at (12, 12).
        { "img1/Town/Archivist_Other00.png", PieceKind::Plate, 0, 36, 58, 564 },
        { "img1/Title/Load01.png", PieceKind::Plate, 0, 36, 58, 564 },
        { "img1/Town/Shrine_Lv3.png", PieceKind::Plate, 0, 0, 540, 64 },
        { "img1/Town/Shrine_Lv3.png", PieceKind::Words, 20, 16, 13, 0, 31, false, "所持EXP|変動EXP" },
        { "img1/Town/Shrine_Lv6.png", PieceKind::Plate, 0, 0, 420, 40 },
        { "img1/Town/Shrine_Lv6.png", PieceKind::Words, 24, 15, 14, 0, 0, false, "LvUPボーナス" },
        { "img1/Town/Lib_ST2.png", PieceKind::Plate, 470, 0, 330, 48 },
        // The points rows at y 390 and 424 of the screen, their digits from x 200.
        { "img1/Town/Lib_ST9.png", PieceKind::Plate, 0, 0, 420, 70 },
        { "img1/Town/Lib_ST9.png", PieceKind::Words, 20, 16, 13, 0, 34, false, "LvUPボーナス|スキルポイント" },
        // The skill list's heading, drawn at (18, 86): its columns' words over the numbers they head.
        { "img1/Menu/Skill_MiniExp2.png", PieceKind::Words, 8, 7, 11, 0, 0, false, "スキル" },
        { "img1/Menu/Skill_MiniExp2.png", PieceKind::Words, 385, 7, 11, 0, 0, false, "最大Lv" },
        { "img1/Menu/Skill_MiniExp2.png", PieceKind::Words, 462, 7, 11, 0, 0, true, "コスト" },
        // The subclass skill list's heading, drawn at (-1, 280): the same words over its columns.
        { "img1/Town/Lib_ST14.png", PieceKind::Plate, 0, 0, 500, 22 },
        { "img1/Town/Lib_ST14.png", PieceKind::Words, 10, 11, 11, 0, 0, false, "スキル" },
        { "img1/Town/Lib_ST14.png", PieceKind::Words, 388, 11, 11, 0, 0, false, "最大Lv" },
        { "img1/Town/Lib_ST14.png", PieceKind::Words, 481, 11, 11, 0, 0, true, "コスト" },
        { "img1/Town/Lib_ST6.png", PieceKind::Plate, 0, 0, 240, 56 },
        { "img1/Town/Lib_ST6.png", PieceKind::Words, 16, 28, 14, 0, 0, false, "転職の石" },
        // The status-up rows' heading, drawn at (12, 126) over rows whose label starts 32 pixels in, whose steps end
        // at 216 and whose price ends at 354 (the slant of the rows moves them 3 pixels a row further right).
        { "img1/Town/Lib_ST4.png", PieceKind::Plate, 0, 0, 360, 14 },
        { "img1/Town/Lib_ST4.png", PieceKind::Words, 32, 7, 11, 0, 0, false, "強化項目" },
        { "img1/Town/Lib_ST4.png", PieceKind::Words, 216, 7, 11, 0, 0, true, "段階" },
        { "img1/Town/Lib_ST4.png", PieceKind::Words, 354, 7, 11, 0, 0, true, "価格" },
        // The buy list's heading, drawn at (144, 138) over rows whose name starts 8 pixels in, whose owned count
        // starts at 284 and whose price at 350.
        { "img1/Town/Shop_Other0.png", PieceKind::Plate, 0, 0, 416, 12 },
        { "img1/Town/Shop_Other0.png", PieceKind::Words, 8, 6, 10, 0, 0, false, "品名" },
        { "img1/Town/Shop_Other0.png", PieceKind::Words, 284, 6, 10, 0, 0, false, "所持" },
        { "img1/Town/Shop_Other0.png", PieceKind::Words, 350, 6, 10, 0, 0, false, "価格" },
        // The status page's guide: a title, then one line a row, each block's words as the page shows them, on a
        // panel over the portrait, clear of every block it explains; scrolled to its foot it stays below the level.
        { "img1/Menu/Status_LExplain0.png", PieceKind::Plate, 434, 158, 222, 502 },
        { "img1/Menu/Status_LExplain0.png", PieceKind::Words, 444, 172, 14, 0, 0, false, "ステータス画面の見方" },
        { "img1/Menu/Status_LExplain0.png", PieceKind::Words, 446, 196, 12, 0, 17, false,
            "名前の右：レベル|名前の下：称号|EXP：いま持っている経験値|NEXT：次のレベルまでの経験値|"
            "装備欄（上の四段）|　武器・防具・装飾品|"
            "ステータス欄|　HP：0になると戦えなくなる|　MP・TP：スキルを使うと減る|　攻撃：物理攻撃の強さ|"
            "　防御：物理攻撃への守り|　魔力：魔法の強さ|　精神：魔法への守り|　敏捷：行動の早さ|"
            "　回避：攻撃のかわしやすさ|"
            "耐性欄|　左の列：属性攻撃への耐性|　（火・氷・風・自然・神秘・|　　霊・冥・物理）|"
            "　右の列：状態異常への耐性|"
            "HP回復・MP回復|　ひとりでに回復する量|"
            "強化（右端の列）|　ステータスUPで上げた段階|"
            "上下：説明を送る|決定・キャンセル：説明を閉じる" },
        { "img1/Town/Lib_ST0.png", PieceKind::Plate, 0, 0, 540, 84 },
        { "img1/Town/Lib_ST1.png", PieceKind::Plate, 0, 0, 540, 84 },
        // The encyclopedia's detail panel, laid at (323, 0): the element and ailment marks stand in four columns 84
        // apart from (466, 410) and (466, 464), two rows 24 apart each; each mark's word ends 4 pixels left of it,
        // and each block's caption stands left of its first column.
        { "img1/Town/Scl_Other6.png", PieceKind::Plate, 0, 0, 477, 600 },
        { "img1/Town/Scl_Other6.png", PieceKind::Words, 24, 430, 14, 0, 0, false, "属性" },
        { "img1/Town/Scl_Other6.png", PieceKind::Words, 24, 484, 14, 0, 0, false, "状態異常" },
        { "img1/Town/Scl_Other6.png", PieceKind::Words, 139, 418, 14, 0, 24, true, "火|神" },
        { "img1/Town/Scl_Other6.png", PieceKind::Words, 223, 418, 14, 0, 24, true, "氷|霊" },
        { "img1/Town/Scl_Other6.png", PieceKind::Words, 307, 418, 14, 0, 24, true, "風|冥" },
        { "img1/Town/Scl_Other6.png", PieceKind::Words, 391, 418, 14, 0, 24, true, "自|物" },
        { "img1/Town/Scl_Other6.png", PieceKind::Words, 139, 472, 14, 0, 24, true, "毒|恐" },
        { "img1/Town/Scl_Other6.png", PieceKind::Words, 223, 472, 14, 0, 24, true, "麻|沈" },
        { "img1/Town/Scl_Other6.png", PieceKind::Words, 307, 472, 14, 0, 24, true, "重|死" },
        { "img1/Town/Scl_Other6.png", PieceKind::Words, 391, 472, 14, 0, 24, true, "衝|低" },
        // The four information rows write their captions from x 500 and their values up to x 795.
        { "img2/Menu/Status_Other5.png", PieceKind::Plate, 490, 0, 306, 22 },
    };

} // namespace

bool SheetPiece::Paints(const std::string& file) const
{
    const std::string_view pattern(path);
    return pattern.ends_with('*') ? file.starts_with(pattern.substr(0, pattern.size() - 1)) : file == pattern;
}

std::vector<SheetPiece> SheetPieces(const std::string& path)
{
    std::vector<SheetPiece> pieces;
    std::ranges::copy_if(kPieces, std::back_inserter(pieces), [&](const SheetPiece& p) { return p.Paints(path); });
    return pieces;
}

std::span<const SheetPiece> AllSheetPieces()
{
    return kPieces;
}

} // namespace assets

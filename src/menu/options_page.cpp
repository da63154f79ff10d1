// The options page: the seven options of the system, edited in place and written to the settings file on leaving,
// and the return to the title.
#include "menu/camp_frame.h"
#include "menu/menu.h"
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/option_ranges.h"
#include "system/screen.h"
#include "system/system.h"
#include "title/title.h"

using party_draw::Blend;
using party_draw::Brightness;
using namespace camp;

namespace {

constexpr int kRowCount = 8;
constexpr int kTitleRow = 7;
constexpr int kReturnFrames = 180;

// Row r shows option r of kOptionRanges.
struct OptionRow {
    /// Toggles whose stored 0 means "ON".
    bool inverted;
    const char* label;
    const char* help;
};

// clang-format off
constexpr OptionRow kOptions[kOptionCount] = {
    // inverted label, help
    { false, "ＢＧＭ音量", "ＢＧＭの音量を調節します。" },
    { false, "ＳＥ音量", "効果音の音量を調節します。" },
    { false, "画面効果", "画面にかけるぼかし、発光処理の有無を設定します。OFFにすると動作が軽くなります。" },
    { false, "画面効果・ぼかしの強さ", "画面効果がONの際の、画面ぼかし処理の強さを調節します。" },
    { false, "画面効果・発光の強さ", "画面効果がONの際の、画面発光処理の強さを調節します。" },
    { false, "台詞の表示スピード", "イベント時のセリフの表示スピードを調節します。" },
    { true,  "ダンジョンエフェクト",
        "ダンジョン内での特殊描写の有無を設定します。OFFにするとダンジョン内での動作が軽くなります。" },
};
// clang-format on

constexpr const char* kTitleHelp = "タイトル画面に戻ります。";

} // namespace

void CMenu::ChangeOption(int direction)
{
    if (OptionCursor >= kTitleRow)
        return;
    StepOption(*system, OptionCursor, direction);
    // The music follows its volume at once, also at a limit.
    if (OptionCursor == 0)
        dx_set_sound_volume(system->BgmVolume, system->BgmHandle);
}

void CMenu::UpdateOptions()
{
    CSystem& s = *system;
    if (OptionState == kOptionRows) {
        if (s.GetInput(CSystem::kInputUp)) {
            OptionCursor = OptionCursor == 0 ? kRowCount - 1 : OptionCursor - 1;
            s.PlaySe(s.SeSelect);
        } else if (s.GetInput(CSystem::kInputDown)) {
            OptionCursor = OptionCursor == kRowCount - 1 ? 0 : OptionCursor + 1;
            s.PlaySe(s.SeSelect);
        } else if (s.GetInput(CSystem::kInputRight) || s.GetInput(CSystem::kInputLeft)) {
            ChangeOption(s.GetInput(CSystem::kInputRight) ? 1 : -1);
            s.PlaySe(s.SeSelect);
        } else if (s.GetInput(CSystem::kInputCancel)) {
            s.SceneFrame = 0;
            MenuPage = kPageMain;
            OptionCursor = 0;
            // A settings file that could not be written sounds the error instead (SaveSettings says why).
            s.PlaySe(s.SaveSettings() ? s.SeCancel : s.SeError);
        } else if (s.GetInput(CSystem::kInputDecide)) {
            if (OptionCursor == kTitleRow) {
                OptionState = kOptionQuestion;
                s.SceneFrame = 0;
                s.YesNoCursor = 1;
                s.PlaySe(s.SeDecide);
            } else if (kOptionRanges[OptionCursor].toggle) {
                ChangeOption(1);
                s.PlaySe(s.SeDecide);
            }
        }
    } else if (OptionState == kOptionQuestion) {
        if (s.GetInput(CSystem::kInputRight) || s.GetInput(CSystem::kInputLeft)) {
            s.YesNoCursor = s.YesNoCursor == 0 ? 1 : 0;
            s.PlaySe(s.SeSelect);
        } else if (s.GetInput(CSystem::kInputDecide) && s.YesNoCursor == 0) {
            OptionState = kOptionReturning;
            s.SceneFrame = 0;
            s.PlaySe(s.SeDecide);
        } else if (s.GetInput(CSystem::kInputCancel) || s.GetInput(CSystem::kInputDecide)) {
            OptionState = kOptionRows;
            s.SceneFrame = 0;
            s.PlaySe(s.SeCancel);
        }
    } else if (OptionState == kOptionReturning) {
        if (s.SceneFrame == 1)
            s.PlayBgm(0);
        if (s.SceneFrame >= kReturnFrames)
            ReturnToTitle();
    }
}

void CMenu::ReturnToTitle()
{
    CSystem& s = *system;
    s.SceneCode = CSystem::kSceneTitle;
    s.SceneFrame = 0;
    // The title holds none of the game's pictures: the front row's portraits go (the town's entry loads them again)
    // and the alert box of the title's load question is its own again, not the last town screen's.
    for (int n = 0; n < kRosterSize; ++n)
        party->FreePortrait(n);
    s.LoadTitleAlert();
    s.title->TitleState = CTitle::kStateMenu;
    s.title->TitleAnim = 0;
    OptionState = kOptionRows;
    OptionCursor = 0;
    MenuPage = kPageMain;
    MainState = kMainEntering;
    MainCursor = 0;
    s.PlayBgm(1);
}

void CMenu::DrawOptions()
{
    const CSystem& s = *system;
    const int frame = s.SceneFrame;
    // On black, not over the main page: the rows and their help line stand over the party strip, which would show
    // beside them with the screen effects off.
    ScreenBox(0, 0, 0, DX_BLEND_NONE, 0);
    DrawCircles();
    s.DrawImage(0, 0, UpperAccessory, 1, 1);
    {
        const Brightness dim(80);
        DrawMenuGrid(kEntryOptions);
    }
    const char* help = OptionCursor < kTitleRow ? kOptions[OptionCursor].help : kTitleHelp;
    {
        const Blend blend(DX_BLEND_ALPHA, 200);
        DrawPlateUnderLine(s, 300, 160, NBase2, 16, help);
    }
    dx_draw_text_formatted(16, 153, kWhite, s.Font16, "%s", help);

    const int bob = s.SecondFrame % 30 / 10;
    for (int k = 0; k < kRowCount; ++k) {
        const int y = 200 + 30 * k;
        {
            const Blend blend(DX_BLEND_ALPHA, 200);
            dx_draw_image_rotated(500, y, 1.0, 0.0, NBase2, 1);
        }
        if (k == OptionCursor) {
            const Blend blend(DX_BLEND_ADD, 160);
            dx_draw_image_rotated(500, y, 1.0, 0.0, NBase2, 1);
        }
        if (k == kTitleRow) {
            dx_draw_text_formatted(660, 402, kWhite, s.Font16, "%s", "タイトルに戻る");
            continue;
        }
        const OptionRow& row = kOptions[k];
        const int value = s.*kOptionRanges[k].field;
        dx_draw_text_formatted(520, y - 8, kWhite, s.Font16, "%s", row.label);
        const unsigned cyan = dx_get_color(100, 255, 255);
        if (kOptionRanges[k].toggle)
            dx_draw_text_formatted(740, y - 8, cyan, s.Font16, "%s", (value == 1) != row.inverted ? "ON" : "OFF");
        else
            dx_draw_text_formatted(740, y - 8, cyan, s.Font16, "%d", value);
        if (k != OptionCursor)
            continue;
        const bool volume = k <= 1;
        if (!volume || value != 0)
            dx_draw_image_rotated(734 - bob, y + 1, 0.12, kHalfTurn, s.Triangle, 1);
        if (!volume || value != 255)
            dx_draw_image_rotated(782 + bob, y + 1, 0.12, 0.0, s.Triangle, 1);
    }
    dx_draw_text_formatted(12, 12, kWhite, s.Font16, "%s", "設定したいオプション項目の選択");
    if (OptionState == kOptionQuestion || OptionState == kOptionReturning)
        DrawQuestion("ゲームを中止し、タイトル画面に戻りますか？", "セーブされていないゲーム状況は破棄されます。",
            CSystem::Min(150, 10 * frame));
    if (OptionState == kOptionReturning)
        ScreenBox(255, 255, 255, DX_BLEND_ADD, 2 * frame);
}

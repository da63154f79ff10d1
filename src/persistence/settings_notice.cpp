/*
 * Holds a message about the settings file on screen: loading and saving leave it in
 * `settingsNotice`, and each drawing uses up one of its frames until no text is left.
 */
#include "persistence/settings_notice.h"

#include "persistence/load_refusal.h"
#include "persistence/slot_commit.h"
#include "system/system.h"

namespace {

// Long enough to read the line twice.
constexpr int kShownFrames = 300;

} // namespace

SettingsNotice ShownSettingsNotice(SettingsNotice::Kind kind, int error)
{
    return { kind, error, kShownFrames };
}

const char* SettingsNoticeText(const SettingsNotice& notice)
{
    // By the disk's reason, as the town's save page tells a refused save.
    constexpr const char* kUnsaved[]
        = { "設定を保存できませんでした。", "ディスクの空き容量が足りないため、設定を保存できませんでした。",
              "保存先に書き込めないため、設定を保存できませんでした。" };
    if (notice.framesLeft <= 0)
        return nullptr;
    switch (notice.kind) {
    case SettingsNotice::Kind::Reset: return "設定ファイルが壊れていたため、設定を初期値に戻しました。";
    // The value of `DiskRefusal` picks the text, so the two orders must match: ENOSPC gives
    // NoSpace, 1, the second line.
    case SettingsNotice::Kind::Unsaved: return kUnsaved[static_cast<int>(RefusalOf(notice.error))];
    case SettingsNotice::Kind::None: break;
    }
    return nullptr;
}

void CSystem::ShowSettingsNotice()
{
    const char* text = SettingsNoticeText(settingsNotice);
    if (text == nullptr)
        return;
    // Lowered after the text was chosen, so 300 frames give 300 drawings.
    --settingsNotice.framesLeft;
    DrawNoticeBand(*this, kBottomNoticeBand, text);
}

/*
 * Plays the two join-banner steps of event 1010 with text built at run time, and leaves other
 * steps to CStoryBattle.
 */
#include "events/story/floor10_story.h"

#include "party/party.h"
#include "tables/asset_names.h"

#include <string>

std::optional<int> CEvent1010::OwnStep()
{
    if (Step != kEvent1010BannerStep && Step != kEvent1010BannerExitStep)
        return CStoryBattle::OwnStep();
    const std::string mercenary = std::string(EnemyDisplayName(kBlackIronMercenary)) + kEvent1010BannerJoin;
    // If the character is missing, the line keeps its ending without a name.
    const CCharacter* knight = Party()->Characters[kEvent1010SecondJoiner].get();
    const std::string joined = (knight ? knight->FullName : std::string()) + "が仲間になった！";
    // These pointers reach into the two strings above, which must outlive the banner call.
    const char* lines[] = { mercenary.c_str(), joined.c_str() };
    const bool done = Step == kEvent1010BannerStep ? JoinBanner(lines) : JoinBannerExit(lines);
    if (done)
        GoTo(NextStep(Step));
    return 0;
}

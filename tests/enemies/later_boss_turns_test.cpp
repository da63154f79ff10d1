// The turn rules of the bosses of floors 7 to 20, their helpers, the re-fight and the hidden bosses, pinned by their
// draws: one call from a set-up state, and the multi-unit states where a boss reads the slots beside it.
#include "battle/battle.h"
#include "dungeon/event_list.h"
#include "support/param_name.h"
#include "support/turn_logic.h"
#include "system/system.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Pins which action an enemy queues, given its state and a scripted list of draws. The table
// covers single calls, each checked by TurnLogicWorld; the fixtures below it carry one unit
// through several calls, so the AiWork marks and Stats that one call leaves behind are the input
// of the next. Next runs such a call and returns its single action. AiWork[99] serves as the turn
// count, slots 0 to 3 hold the party and 12 to 16 the enemies. D builds a scripted draw as a pair,
// and the order of the pairs is the order of the draws.
std::pair<int, int> D(int n, int value)
{
    // The first number tells draws of different kinds apart. The first full rule of 9361 draws
    // with 800, then 400, then 99, and a chance of c is pinned by the values c - 1, which
    // succeeds, and c, which fails.
    return { n, value };
}

// clang-format off
const std::vector<TurnCase> kLaterBossCalls = {
    // name, number, turn, hp, work, effects, draws, action, target, level, work after, company
    { "E9076_FirstTurnSummons", 9076, 0, kFullHp, {}, {}, { R(50) }, 20135, S, 1, {} },
    { "E9076_Below75", 9076, 1, 31124, {}, {}, { R(0), P0 }, 638, 0, 1, { { 10, 1 } } },
    { "E9076_On75LineAloneSummonsAtTheTopDraw", 9076, 1, 31125, {}, {}, { R(0), D(99, 99) }, 20135, S, 1, { { 10, 0 } } },
    { "E9076_Below60", 9076, 1, 24899, { { 10, 1 } }, {}, { R(0), P0 }, 636, 0, 1, { { 11, 1 } } },
    { "E9076_Below30", 9076, 1, 12449, { { 10, 1 }, { 11, 1 } }, {}, { R(0), P0 }, 638, 0, 1, { { 12, 1 } } },
    { "E9076_FullRowDrawsAndTakesTheUpperTable", 9076, 1, kFullHp, {}, {}, { R(0), D(99, 0), P1 }, 20010, 0, 1, {}, { 12, 14, 15, 16 } },
    { "E9076_FullRowUpperTableTop", 9076, 1, kFullHp, {}, {}, { R(86), D(99, 0), P0 }, 637, 0, 1, {}, { 12, 14, 15, 16 } },
    { "E9076_LowerTable", 9076, 1, 16599, { { 10, 1 }, { 11, 1 } }, {}, { R(55), D(99, 0), P0 }, 20093, 0, 1, {}, { 12, 14, 15, 16 } },
    { "E9077_Strike", 9077, 0, kFullHp, {}, {}, { R(65), P0 }, 10000, 0, 1, {} },
    { "E9077_Skill", 9077, 0, kFullHp, {}, {}, { R(66), P0 }, 20042, 0, 1, {} },
    { "E9078_Skill", 9078, 0, kFullHp, {}, {}, { R(33), P0 }, 20011, 0, 1, {} },
    { "E9079_InSlot13HealsSlot13WithoutADraw", 9079, 0, kFullHp, {}, {}, { R(49) }, 20144, 13, 12, {} },
    { "E9079_SupportTableTop", 9079, 0, kFullHp, {}, {}, { R(85), P0 }, 20076, 0, 1, {} },
    { "E9080_Below55GuardsItself", 9080, 0, 31129, {}, {}, { R(0) }, 662, S, 1, { { 10, 1 } } },
    { "E9080_ThenStrikes", 9080, 1, 31129, { { 10, 1 } }, {}, { R(0), P0 }, 661, 0, 1, { { 10, 2 } } },
    { "E9080_AtHalfTakesTheLowerTable", 9080, 1, 28300, { { 10, 2 } }, {}, { R(60), P0 }, 20060, 0, 1, {} },
    { "E9080_AboveHalfTakesTheUpperTable", 9080, 1, 28301, { { 10, 2 } }, {}, { R(60), P0 }, 20036, 0, 1, {} },
    { "E9080_UpperTableFirstBandEven", 9080, 1, kFullHp, {}, {}, { R(39), P1 }, 660, 0, 1, {} },
    { "E9081_Below40Concentrates", 9081, 0, 101782, {}, {}, { R(0) }, 10060, S, 1, { { 10, 1 } } },
    { "E9081_ThenStrikes", 9081, 2, 101782, { { 10, 1 } }, {}, { R(0), P0 }, 713, 0, 1, { { 10, 0 } } },
    { "E9081_On40LineEveryThirdCall", 9081, 2, 101783, { { 10, 1 } }, { { 3, 1 } }, { R(0), P0 }, 711, 0, 1, { { 10, 1 } } },
    { "E9081_SilenceAnswered", 9081, 1, kFullHp, {}, { { 5, 1 } }, { R(0), P0 }, 712, 0, 1, {} },
    { "E9081_InstantDeathEntryIsNoAilment", 9081, 1, kFullHp, {}, { { 6, 1 } }, { R(95), P1 }, 20092, 0, 1, {} },
    { "E9081_TableFirstBandEven", 9081, 1, kFullHp, {}, {}, { R(39), P1 }, 710, 0, 1, {} },
    { "E9091_InSlot13SupportsSlot13", 9091, 0, kFullHp, {}, {}, { R(0) }, 20147, 13, 1, {} },
    { "E9094_FirstTurnGuards", 9094, 0, 1, {}, {}, { R(0) }, 698, S, 1, {} },
    { "E9094_Below70Charges", 9094, 1, 41999, {}, {}, { R(0) }, 10060, S, 1, { { 10, 1 } } },
    { "E9094_ChargeStrikes", 9094, 2, 41999, { { 10, 1 } }, {}, { R(0), P0 }, 20111, 0, 1, { { 10, 2 } } },
    { "E9094_Below50GuardsAgain", 9094, 3, 29999, { { 10, 2 } }, {}, { R(0) }, 698, S, 1, { { 12, 1 } } },
    { "E9094_Below30SecondCharge", 9094, 4, 17999, { { 10, 2 }, { 12, 1 } }, {}, { R(0) }, 10060, S, 1, { { 11, 1 } } },
    { "E9094_SecondChargeStrikes", 9094, 5, 17999, { { 10, 2 }, { 11, 1 }, { 12, 1 } }, {}, { R(0), P0 }, 20111, 0, 1, { { 11, 2 } } },
    { "E9094_Table", 9094, 1, kFullHp, {}, {}, { R(40), P0 }, 695, 0, 1, {} },
    { "E9100_PartnerStandsBelowHalf", 9100, 4, 39399, {}, {}, { R(0) }, 20136, 14, 1, { { 10, 1 } }, { 14 } },
    { "E9100_PartnerStandsTableTop", 9100, 2, kFullHp, {}, {}, { R(85), P0 }, 20086, 0, 1, {}, { 14 } },
    { "E9100_AloneEveryThirdCall", 9100, 2, kFullHp, {}, {}, { R(0) }, 676, S, 1, {} },
    { "E9100_AloneOtherwise", 9100, 3, 1, {}, {}, { R(99), P0 }, 675, 0, 1, {} },
    { "E9101_PartnerStandsBelowHalf", 9101, 2, 30599, {}, {}, { R(0), P0 }, 20137, 0, 1, { { 10, 1 } }, { 12 } },
    { "E9101_PartnerStandsSecondStrike", 9101, 3, 30599, { { 10, 1 } }, {}, { R(0), P0 }, 20137, 0, 1, { { 10, 2 } }, { 12 } },
    { "E9101_PartnerStandsTable", 9101, 2, kFullHp, {}, {}, { R(30), P0 }, 682, 0, 1, {}, { 12 } },
    { "E9101_AloneTurn2", 9101, 2, kFullHp, {}, {}, { R(0) }, 683, S, 1, {} },
    { "E9101_AloneTurn3", 9101, 3, kFullHp, {}, {}, { R(0), P0 }, 682, 0, 1, {} },
    { "E9101_AloneTurn4", 9101, 4, kFullHp, {}, {}, { R(0), P0 }, 681, 0, 1, {} },
    { "E9101_AloneBelow66Charges", 9101, 1, 40391, {}, {}, { R(0) }, 10060, S, 1, { { 10, 1 } } },
    { "E9101_ChargeHasNoFollowUp", 9101, 7, 40391, { { 10, 1 } }, {}, { R(60), P0 }, 20049, 0, 1, { { 10, 1 } } },
    { "E9101_FellWhilePartnerStoodNoCharge", 9101, 1, 1, { { 10, 2 } }, {}, { R(85), P0 }, 20013, 0, 1, {} },
    { "E9120_Below40", 9120, 0, 43519, {}, {}, { R(0), P0 }, 20112, 0, 1, { { 10, 1 } } },
    { "E9120_TableEvenBand", 9120, 0, kFullHp, {}, {}, { R(84), P1 }, 20024, 0, 1, {} },
    { "E9121_Below30", 9121, 0, 56399, {}, {}, { R(0), P0 }, 20113, 0, 1, { { 10, 1 } } },
    { "E9121_TableTop", 9121, 0, kFullHp, {}, {}, { R(84), P1 }, 20102, 0, 1, {} },
    { "E9122_Below75", 9122, 0, 318918, {}, {}, { R(0), P0 }, 701, 0, 1, { { 10, 1 } } },
    { "E9122_Below45", 9122, 0, 191350, { { 10, 1 } }, {}, { R(0), P0 }, 20113, 0, 1, { { 11, 1 } } },
    { "E9122_Below25ConcentratesAtAMember", 9122, 0, 106305, { { 10, 1 }, { 11, 1 } }, {}, { R(0), P0 }, 10060, 0, 1, { { 12, 1 } } },
    { "E9122_ThenStrikes", 9122, 1, 106305, { { 10, 1 }, { 11, 1 }, { 12, 1 } }, {}, { R(0), P0 }, 702, 0, 1, { { 12, 2 } } },
    { "E9122_TableEvenBand", 9122, 1, kFullHp, {}, {}, { R(58), P1 }, 20092, 0, 1, {} },
    { "E9123_Below10", 9123, 6, 7599, { { 10, 2 }, { 11, 2 }, { 12, 1 } }, {}, { R(0), P0 }, 20113, 0, 1, { { 13, 1 } } },
    { "E9123_LoweredMindAnswered", 9123, 6, kFullHp, {}, { { 13, -1 } }, { R(0), P0 }, 696, 0, 1, {} },
    { "E9123_LoweredAttackIsNot", 9123, 6, kFullHp, {}, { { 10, -50 } }, { R(84), P0 }, 20103, 0, 1, {} },
    { "E9124_Turn0", 9124, 0, kFullHp, {}, {}, { R(0), P0 }, 20125, 0, 1, {} },
    { "E9124_Turn3", 9124, 3, kFullHp, {}, {}, { R(0) }, 10060, S, 1, {} },
    { "E9124_Turn4", 9124, 4, kFullHp, {}, {}, { R(0), P0 }, 20124, 0, 1, {} },
    { "E9124_Turn14", 9124, 14, kFullHp, {}, {}, { R(0), P0 }, 20124, 0, 1, {} },
    { "E9124_Turn15LeavesWhateverItsHp", 9124, 15, 1, {}, {}, { R(0) }, 10071, S, 1, {} },
    { "E9130_FirstTurn", 9130, 0, 1, {}, {}, { R(0), P0 }, 727, 0, 1, {} },
    { "E9130_Below90Charges", 9130, 1, 409004, {}, {}, { R(0) }, 10060, S, 1, { { 10, 1 } } },
    { "E9130_On90LineTable", 9130, 1, 409005, {}, {}, { R(92), P1 }, 20022, 0, 1, { { 10, 0 } } },
    { "E9130_StrikeHitsTheForemostWithoutADraw", 9130, 2, 409004, { { 10, 1 } }, {}, { R(0) }, 725, 0, 1, { { 10, 2 } } },
    { "E9130_LastCharge", 9130, 2, 68166, { { 10, 2 }, { 11, 2 }, { 12, 2 }, { 13, 2 }, { 14, 2 } }, {}, { R(0) }, 10060, S, 1, { { 15, 1 } } },
    { "E9140_EvenTurnAtItselfLevel100", 9140, 4, 1, {}, {}, { R(0) }, 20138, S, 100, {} },
    { "E9140_OddTurn", 9140, 5, kFullHp, {}, {}, { R(0), P0 }, 20115, 0, 1, {} },
    { "E9141_FirstTurn", 9141, 0, kFullHp, {}, {}, { R(0), P0 }, 708, 0, 1, {} },
    { "E9141_Below70", 9141, 1, 276079, {}, {}, { R(0), P0 }, 706, 0, 1, { { 10, 1 } } },
    { "E9141_Below30Charges", 9141, 1, 118319, { { 10, 1 }, { 11, 1 } }, {}, { R(0) }, 10060, S, 1, { { 12, 1 } } },
    { "E9141_ChargeStrikes", 9141, 2, 118319, { { 10, 1 }, { 11, 1 }, { 12, 1 } }, {}, { R(0), P0 }, 708, 0, 1, { { 12, 2 } } },
    { "E9141_LowerTable", 9141, 2, 197199, { { 10, 1 }, { 11, 1 } }, {}, { R(16), P1 }, 20107, 0, 1, {} },
    { "E9141_UpperTable", 9141, 2, kFullHp, {}, {}, { R(67), P0 }, 20023, 0, 1, {} },
    { "E9150_FirstTurnAtItself", 9150, 0, kFullHp, {}, {}, { R(99) }, 20140, S, 10, {} },
    { "E9150_BelowHalfAgain", 9150, 3, 159999, {}, {}, { R(99) }, 20140, S, 10, { { 10, 1 } } },
    { "E9150_ThenStrikes", 9150, 4, 159999, { { 10, 1 } }, {}, { R(99), P0 }, 20139, 0, 1, { { 10, 2 } } },
    { "E9150_TableForemostBand", 9150, 4, kFullHp, {}, {}, { R(30) }, 20141, 0, 1, {} },
    { "E9151_Below25", 9151, 0, 119999, {}, {}, { R(0), P0 }, 20112, 0, 1, { { 10, 1 } } },
    { "E9151_ThenAtItself", 9151, 2, 119999, { { 10, 1 } }, {}, { R(0) }, 719, S, 1, { { 10, 2 } } },
    { "E9151_ThirdCallClearsALoweredStat", 9151, 2, kFullHp, {}, { { 12, -5 } }, { R(0) }, 718, S, 1, {} },
    { "E9151_ThirdCallQueuesNothing", 9151, 5, kFullHp, {}, { { 12, 5 }, { 15, -5 } }, { R(0) }, -1, 0, 1, {} },
    { "E9151_LowFirstFurtherDraw", 9151, 0, 119999, { { 10, 2 }, { 11, 1 }, { 12, 1 } }, {}, { R(0), D(99, 19), P0 }, 719, 0, 1, {} },
    { "E9151_LowThreeFailedDraws", 9151, 0, 119999, { { 10, 2 }, { 11, 1 }, { 12, 1 } }, {}, { R(99), D(99, 20), D(99, 20), D(99, 20), P1 }, 20018, 0, 1, {} },
    { "E9151_Below55", 9151, 0, 263999, {}, {}, { R(0), P0 }, 716, 0, 1, { { 11, 1 } } },
    { "E9151_Below55ThirdDraw", 9151, 0, 263999, { { 11, 1 }, { 12, 1 } }, {}, { R(0), D(99, 20), D(99, 19), P0 }, 715, 0, 1, {} },
    { "E9151_Table", 9151, 0, kFullHp, {}, {}, { R(20), P1 }, 20102, 0, 1, {} },
    { "E9160_EvenTurnHealsItself", 9160, 0, kFullHp, {}, {}, { R(0) }, 20045, S, 20, {} },
    { "E9160_Turn3", 9160, 3, kFullHp, {}, {}, { R(0), P0 }, 20116, 0, 4, {} },
    { "E9160_Turn1Table", 9160, 1, kFullHp, {}, {}, { R(12), P1 }, 20089, 0, 1, {} },
    { "E9160_Turn5TableTop", 9160, 5, kFullHp, {}, {}, { R(99), P0 }, 20047, 0, 1, {} },
    { "E9180_BothCompanionsGone", 9180, 3, kFullHp, {}, {}, { R(99) }, 20142, S, 1, {} },
    { "E9180_OneCompanionStandsHealsItsSide", 9180, 3, kFullHp, {}, {}, { R(70), D(39, 0) }, 20144, 13, 25, {}, { 15 } },
    { "E9180_OtherCompanionStands", 9180, 3, kFullHp, {}, {}, { R(0), P0 }, 20063, 0, 1, {}, { 16 } },
    { "E9181_Table", 9181, 0, kFullHp, {}, {}, { R(80), P0 }, 20062, 0, 1, {} },
    { "E9182_UnbuffedBuffs", 9182, 0, kFullHp, {}, {}, { R(99) }, 20143, S, 1, {} },
    { "E9182_BuffedAndNoneWoundedTable", 9182, 0, 1, {}, { { 11, 50 }, { 13, 50 } }, { R(16), P0 }, 20036, 0, 1, {} },
    { "E9200_FirstTurn", 9200, 0, kFullHp, {}, {}, { R(0), P0 }, 20112, 0, 1, {} },
    { "E9200_On33LineNotYet", 9200, 1, 149292, {}, {}, { R(0), P0 }, 20116, 0, 4, { { 10, 0 }, { 11, 1 } } },
    { "E9200_Below33", 9200, 1, 149291, {}, {}, { R(0), P0 }, 20112, 0, 1, { { 10, 1 } } },
    { "E9200_Table", 9200, 1, kFullHp, {}, {}, { R(93), P0 }, 20133, 0, 1, {} },
    { "E9201_Below75", 9201, 0, 488999, {}, {}, { R(0), P0 }, 20113, 0, 1, { { 10, 1 } } },
    { "E9201_Below50Concentrates", 9201, 0, 325999, { { 10, 1 } }, {}, { R(0) }, 10060, S, 1, { { 11, 1 } } },
    { "E9201_Below25", 9201, 0, 162999, { { 10, 1 }, { 11, 1 } }, {}, { R(0), P0 }, 20113, 0, 1, { { 12, 1 } } },
    { "E9201_ConcentrateHasNoFollowUp", 9201, 0, 300000, { { 10, 1 }, { 11, 1 } }, {}, { R(85), P0 }, 20060, 0, 1, {} },
    { "E9202_FirstPhaseHalfAndHalf", 9202, 0, 1024000, { { 50, 1 } }, {}, { R(49), P0 }, 10000, 0, 1, {} },
    { "E9202_FirstPhaseOtherHalf", 9202, 0, kFullHp, { { 50, 1 } }, {}, { R(50), P0 }, 20057, 0, 1, {} },
    { "E9202_Below80OpensPhaseTwo", 9202, 3, 1023999, { { 50, 1 } }, {}, { R(0) }, 20123, S, 1, { { 10, 1 }, { 50, 2 } } },
    { "E9202_PhaseTwoTableLevel1", 9202, 3, 1023999, { { 10, 1 }, { 50, 2 } }, {}, { R(10), P0 }, 20116, 0, 1, {} },
    { "E9202_PhaseTwoTableAtItself", 9202, 3, 1023999, { { 10, 1 }, { 50, 2 } }, {}, { R(80) }, 20146, S, 1, {} },
    { "E9202_Below50", 9202, 3, 639999, { { 10, 1 }, { 11, 1 }, { 12, 1 }, { 50, 2 } }, {}, { R(0), P0 }, 20116, 0, 4, { { 13, 1 } } },
    { "E9202_PhaseThreeUnhinderedNoDraw", 9202, 9, 1, { { 15, 3 }, { 50, 3 } }, { { 10, -10 }, { 11, 10 } }, { R(56) }, 20125, 0, 1, {} },
    { "E9202_PhaseThreeHinderedDraws", 9202, 9, 1, { { 15, 3 }, { 50, 3 } }, { { 10, -10 }, { 11, 9 } }, { R(56), D(99, 39) }, 20146, S, 1, {} },
    { "E9202_PhaseThreeDrawFails", 9202, 9, 1, { { 15, 3 }, { 50, 3 } }, { { 14, -1 } }, { R(99), D(99, 40), P0 }, 20067, 0, 1, {} },
    { "E9301_FirstTurnLevel2", 9301, 0, kFullHp, {}, {}, { R(99), P0 }, 20007, 0, 2, {} },
    { "E9301_SecondTurn", 9301, 1, kFullHp, {}, {}, { R(99), P0 }, 20006, 0, 1, {} },
    { "E9301_TopBandOpensThePair", 9301, 2, kFullHp, {}, {}, { R(80), P0 }, 20007, 0, 2, { { 10, 1 } } },
    { "E9301_PairCloses", 9301, 3, kFullHp, { { 10, 1 } }, {}, { R(80), P0 }, 20006, 0, 1, { { 10, 0 } } },
    { "E9301_NewTable", 9301, 2, kFullHp, {}, {}, { R(26), P0 }, 20040, 0, 1, {} },
    { "E9301_NewTableThirdBand", 9301, 2, kFullHp, {}, {}, { R(79), P0 }, 20078, 0, 1, {} },
    { "E9302_EvenTurnLevel20", 9302, 0, kFullHp, {}, {}, { R(59), P0 }, 20030, 0, 20, {} },
    { "E9302_EvenTurnSecondBandLevel20", 9302, 2, kFullHp, {}, {}, { R(60), P0 }, 20031, 0, 20, {} },
    { "E9302_OddTurn", 9302, 1, kFullHp, {}, {}, { R(0), P0 }, 20015, 0, 1, {} },
    { "E9303_EvenTurnDrawsItsTarget", 9303, 0, kFullHp, {}, {}, { R(99), P0 }, 20044, 0, 20, {} },
    { "E9303_OddTurn", 9303, 1, kFullHp, {}, {}, { R(40), P0 }, 20036, 0, 1, {} },
    { "E9304_Barrage", 9304, 5, kFullHp, { { 20, 3 } }, {}, { R(0), P0 }, 20050, 0, 1, { { 20, 4 } } },
    { "E9304_BarrageEnds", 9304, 5, kFullHp, { { 20, 8 } }, {}, { R(0), P0 }, 20054, 0, 1, { { 20, 0 } } },
    { "E9304_Below66Charges", 9304, 5, 1280399, {}, {}, { R(0) }, 10060, S, 1, { { 10, 1 }, { 20, 1 } } },
    { "E9304_NewTable", 9304, 5, kFullHp, {}, {}, { R(25), P0 }, 20042, 0, 1, {} },
    { "E9305_FirstTurnNoWear", 9305, 0, kFullHp, {}, {}, { R(40), P1 }, 20012, 0, 1, {} },
    { "E9305_Turn2Wears", 9305, 2, kFullHp, {}, {}, { R(40) }, 20053, S, 1, {} },
    { "E9306_Turn0Level2", 9306, 0, kFullHp, {}, {}, { R(0) }, 20128, S, 2, {} },
    { "E9306_Turn19", 9306, 19, kFullHp, {}, {}, { R(0) }, 20128, S, 2, {} },
    { "E9306_Table", 9306, 1, kFullHp, {}, {}, { R(85), P0 }, 20049, 0, 1, {} },
    { "E9307_EvenTurnLevel120", 9307, 0, kFullHp, {}, {}, { R(0) }, 20138, S, 120, {} },
    { "E9307_OddTurn", 9307, 1, kFullHp, {}, {}, { R(0), P0 }, 20115, 0, 1, {} },
    { "E9308_FirstTurnAsItsStoryBoss", 9308, 0, kFullHp, {}, {}, { R(99) }, 20140, S, 10, {} },
    { "E9308_BelowHalf", 9308, 3, 1292199, {}, {}, { R(99) }, 20140, S, 10, { { 10, 1 } } },
    { "E9308_ThenStrikes", 9308, 4, 1292199, { { 10, 1 } }, {}, { R(99), P0 }, 20139, 0, 1, { { 10, 2 } } },
    { "E9308_TableForemostBand", 9308, 4, kFullHp, {}, {}, { R(30) }, 20141, 0, 1, {} },
    { "E9309_EvenTurnLevel40", 9309, 0, kFullHp, {}, {}, { R(0) }, 20045, S, 40, {} },
    { "E9309_Turn3", 9309, 3, kFullHp, {}, {}, { R(0), P0 }, 20116, 0, 4, {} },
    { "E9309_Table", 9309, 1, kFullHp, {}, {}, { R(24), P1 }, 20102, 0, 1, {} },
    { "E9310_BothCompanionsGoneLevel2", 9310, 1, kFullHp, {}, {}, { R(99) }, 20142, S, 2, {} },
    { "E9310_OneCompanionStands", 9310, 1, kFullHp, {}, {}, { R(99), P1 }, 20103, 0, 1, {}, { 15 } },
    { "E9311_AloneWhateverR", 9311, 0, kFullHp, {}, {}, { R(99), P0 }, 20034, 0, 1, { { 50, 1 } } },
    { "E9311_Slots12And14DoNotCount", 9311, 0, kFullHp, {}, {}, { R(99), P0 }, 20034, 0, 1, { { 50, 1 } }, { 12, 14 } },
    { "E9311_ACompanionStands", 9311, 0, kFullHp, {}, {}, { R(20), P0 }, 20059, 0, 1, { { 50, 2 } }, { 16 } },
    { "E9312_Alone", 9312, 0, kFullHp, {}, {}, { R(99), P0 }, 20034, 0, 1, { { 50, 1 } } },
    { "E9312_UnbuffedBuffsAtItsDraw", 9312, 0, kFullHp, {}, {}, { R(99), D(99, 49) }, 20143, S, 1, { { 50, 3 } }, { 15, 16 } },
    { "E9312_DrawFailsNoneWoundedTable", 9312, 0, kFullHp, {}, {}, { R(16), D(99, 50), P0 }, 20036, 0, 1, {}, { 15 } },
    { "E9313_FirstTurn", 9313, 0, kFullHp, {}, {}, { R(0), P0 }, 20112, 0, 1, {} },
    { "E9313_Below56", 9313, 1, 833279, {}, {}, { R(0), P0 }, 20116, 0, 4, { { 11, 1 } } },
    { "E9314_EvenTurnHealsFirst", 9314, 2, 1, {}, {}, { R(0) }, 20045, S, 5, { { 10, 0 } } },
    { "E9314_OddTurnBelow75", 9314, 1, 1191494, {}, {}, { R(0), P0 }, 20113, 0, 1, { { 10, 1 } } },
    { "E9314_Table", 9314, 1, kFullHp, {}, {}, { R(60), P0 }, 20103, 0, 1, {} },
    { "E9341_EvenTurnHealsLevel4", 9341, 0, 1, {}, {}, { R(0) }, 20045, S, 4, {} },
    { "E9341_Below60", 9341, 1, 1473998, {}, {}, { R(0), P0 }, 20139, 0, 1, { { 10, 1 } } },
    { "E9341_UpperTable", 9341, 1, kFullHp, {}, {}, { R(66), P0 }, 20133, 0, 1, {} },
    { "E9341_LowerTable", 9341, 1, 1228332, { { 10, 1 } }, {}, { R(72), P0 }, 20171, 0, 1, {} },
    { "E9342_Turn0Level8", 9342, 0, kFullHp, {}, {}, { R(0) }, 20045, S, 8, {} },
    { "E9342_Turn2Level7", 9342, 2, kFullHp, {}, {}, { R(0) }, 20045, S, 7, {} },
    { "E9342_Turn4Level7", 9342, 4, kFullHp, {}, {}, { R(0) }, 20045, S, 7, {} },
    { "E9342_Turn20Level1", 9342, 20, kFullHp, {}, {}, { R(0) }, 20045, S, 1, {} },
    { "E9342_Turn22Level1", 9342, 22, kFullHp, {}, {}, { R(0) }, 20045, S, 1, {} },
    { "E9342_Turn5", 9342, 5, kFullHp, {}, {}, { R(0), P0 }, 20150, 0, 1, {} },
    { "E9342_Table", 9342, 3, kFullHp, {}, {}, { R(60), P1 }, 20102, 0, 1, {} },
    { "E9343_Below80", 9343, 0, 3245331, {}, {}, { R(0), P1 }, 20151, 0, 1, { { 10, 1 } } },
    { "E9343_BelowHalfADrawOfOne", 9343, 2, 1700000, { { 10, 1 }, { 11, 1 } }, {}, { R(0), D(1, 1), P1 }, 20152, 0, 1, { { 14, 1 } } },
    { "E9343_BelowHalfADrawOfZero", 9343, 2, 1700000, { { 10, 1 }, { 11, 1 } }, {}, { R(99), D(1, 0), P1 }, 20153, 0, 1, { { 14, 1 } } },
    { "E9343_Table", 9343, 2, kFullHp, {}, {}, { R(8), P0 }, 20157, 0, 1, {} },
    { "E9343_TableTop", 9343, 2, kFullHp, {}, {}, { R(90), P0 }, 20023, 0, 1, {} },
    { "E9351_AloneFillsTheRow", 9351, 0, kFullHp, {}, {}, { R(99) }, 20154, S, 1, {} },
    { "E9351_FullRowTable", 9351, 1, kFullHp, {}, {}, { R(50), P0 }, 20155, 0, 1, {}, { 12, 14, 15, 16 } },
    { "E9352_Turn2SecondRule", 9352, 2, kFullHp, {}, {}, { R(0), D(99, 40), D(99, 65) }, 20169, S, 1, {} },
    { "E9352_Turn8ThirdRule", 9352, 8, kFullHp, {}, {}, { R(0), D(99, 40), D(99, 66) }, 20168, S, 1, {} },
    { "E9352_Turn0Table", 9352, 0, kFullHp, {}, {}, { R(37), D(99, 40), P0 }, 20156, 0, 1, {} },
    { "E9352_Turn1TableEven", 9352, 1, kFullHp, {}, {}, { R(36), D(99, 99), P1 }, 20092, 0, 1, {} },
    { "E9353_Turn3", 9353, 3, kFullHp, {}, {}, { R(0), P0 }, 20158, 0, 1, {} },
    { "E9353_Turn1Level4", 9353, 1, kFullHp, {}, {}, { R(72), P0 }, 20041, 0, 4, {} },
    { "E9353_Turn2Level12", 9353, 2, kFullHp, {}, {}, { R(84), P0 }, 20031, 0, 12, {} },
    { "E9354_FirstCallWhatever", 9354, 0, 1, {}, {}, { R(99) }, 20159, S, 1, { { 10, 1 } } },
    { "E9354_FourCrystalsHealLevel12", 9354, 1, kFullHp, { { 10, 1 } }, {}, { R(0) }, 20045, S, 12, {}, { 12, 14, 15, 16 } },
    { "E9354_OneCrystalHealsLevel3", 9354, 3, kFullHp, { { 10, 1 } }, {}, { R(0) }, 20045, S, 3, {}, { 14 } },
    { "E9354_AloneTurnsFast", 9354, 5, kFullHp, { { 10, 1 } }, {}, { R(0) }, 20170, S, 1, {} },
    { "E9354_EvenTurnWithACrystal", 9354, 2, kFullHp, { { 10, 1 } }, { { 10, 200 } }, { R(90), P0 }, 20098, 0, 1, {}, { 12 } },
    { "E9354_AloneRaisedSwing", 9354, 2, kFullHp, { { 10, 1 } }, { { 10, 100 }, { 14, 50 } }, { R(0), P0 }, 20160, 0, 1, {} },
    { "E9354_AloneLoweredSwing", 9354, 2, kFullHp, { { 10, 1 } }, { { 11, -75 } }, { R(0), P0 }, 20160, 0, 1, {} },
    { "E9354_AloneSmallSwingTable", 9354, 2, kFullHp, { { 10, 1 } }, { { 10, 149 }, { 11, -74 }, { 15, 100 } }, { R(66), P0 }, 20100, 0, 1, {} },
    { "E9355_ForemostNoDraw", 9355, 0, kFullHp, {}, {}, { R(40) }, 20097, 0, 1, {} },
    { "E9355_Top", 9355, 0, kFullHp, {}, {}, { R(90), P0 }, 20095, 0, 1, {} },
    { "E9356_Even", 9356, 0, kFullHp, {}, {}, { R(0), P1 }, 20012, 0, 1, {} },
    { "E9356_Top", 9356, 0, kFullHp, {}, {}, { R(75), P0 }, 20161, 0, 1, {} },
    { "E9357_Top", 9357, 0, kFullHp, {}, {}, { R(85), P0 }, 20067, 0, 1, {} },
    { "E9357_Even", 9357, 0, kFullHp, {}, {}, { R(29), P1 }, 20014, 0, 1, {} },
    { "E9358_HealsItsSide", 9358, 0, kFullHp, {}, {}, { R(45), D(19, 0) }, 20144, 13, 33, {} },
    { "E9358_Top", 9358, 0, kFullHp, {}, {}, { R(85), P0 }, 20066, 0, 1, {} },
    { "E9359_AnyHpGivesWay", 9359, 0, 1, {}, {}, { R(0) }, 20126, S, 1, {} },
    { "E9360_Turn2", 9360, 2, kFullHp, {}, {}, { R(0) }, 20127, 0, 1, {}, { 15, 16 } },
    { "E9360_Turn5", 9360, 5, kFullHp, {}, {}, { R(0) }, 20121, 0, 1, {}, { 15 } },
    { "E9360_Turn8", 9360, 8, kFullHp, {}, {}, { R(0), P0 }, 20148, 0, 1, {}, { 16 } },
    { "E9360_Turn11Charges", 9360, 11, kFullHp, {}, {}, { R(0) }, 10060, S, 1, { { 10, 1 } }, { 15, 16 } },
    { "E9360_Turn12StrikesAtItself", 9360, 12, kFullHp, { { 10, 1 } }, {}, { R(0) }, 20111, S, 1, { { 10, 0 } }, { 15, 16 } },
    { "E9360_TableClearsWork20", 9360, 13, kFullHp, { { 20, 1 } }, {}, { R(54), P0 }, 20057, 0, 1, { { 20, 0 } } },
    { "E9361_ChargedTable", 9361, 0, kFullHp, { { 10, 1 } }, {}, { R(25), P0 }, 20132, 0, 1, { { 10, 0 } } },
    { "E9361_NothingAnywhereStillDraws", 9361, 0, kFullHp, {}, {}, { R(0), D(800, 0), D(400, 0), D(99, 9) }, 10060, S, 1, { { 10, 1 } } },
    { "E9361_AllDrawsFail", 9361, 0, kFullHp, {}, {}, { R(89), D(800, 0), D(400, 0), D(99, 10), P0 }, 20156, 0, 1, {} },
    { "E9361_TableTopAtItself", 9361, 0, kFullHp, {}, {}, { R(90), D(800, 0), D(400, 0), D(99, 10) }, 20169, S, 1, {} },
    { "E9361_OwnAilment", 9361, 0, kFullHp, {}, { { 0, 1 } }, { R(0), D(800, 0), D(400, 29) }, 20119, S, 1, {} },
    { "E9361_OwnLoweredStat", 9361, 0, kFullHp, {}, { { 12, -5 }, { 11, 7 } }, { R(0), D(800, 0), D(400, 4) }, 20119, S, 1, {} },
    { "E9361_OwnLoweredStatDrawMisses", 9361, 0, kFullHp, {}, { { 12, -5 }, { 11, 7 } }, { R(0), D(800, 0), D(400, 5), D(99, 10), P0 }, 20011, 0, 1, {} },
    { "E9362_BodyStands", 9362, 0, kFullHp, {}, {}, { R(0) }, 20118, S, 20, {} },
    { "E9362_Level4", 9362, 0, kFullHp, {}, {}, { R(20), P0 }, 20139, 0, 4, {} },
    { "E9362_BuffsItself", 9362, 0, kFullHp, {}, {}, { R(70) }, 20143, S, 1, {} },
};
// clang-format on

class LaterBossTurnTest : public testing::TestWithParam<TurnCase> {};

// Many rows come in pairs around a limit: 9076 with 31125 HP, exactly 75 percent of 41500, is not
// yet below the line, and with 31124 it is. Changing a comparison from below to at most breaks the
// first of the two.
TEST_P(LaterBossTurnTest, QueuesTheRuleThatHolds)
{
    // A new world for every row, so marks, effects and company from one row can't reach another.
    TurnLogicWorld world;
    world.Check(GetParam());
}

// The first field of a row serves as the test's name and has to be unique, since GoogleTest
// refuses two tests of one name in a suite.
INSTANTIATE_TEST_SUITE_P(Boss, LaterBossTurnTest, testing::ValuesIn(kLaterBossCalls), ParamName());

/// Several calls of one enemy, or enemies read by their neighbours.
class LaterBossSequenceTest : public testing::Test {
protected:
    // Returns a reference into the battle's units, so it is good only until the slot is filled
    // anew or reset.
    CUnit& Create(int number) { return world.Create(number); }

    // Runs one turn decision of the unit with the given draws and returns what it queued. Calls
    // that queue nothing, like the third call of 9151 without a lowered stat, can't be tested
    // through it and have a table row with action -1 instead.
    BattleAction Next(CUnit& unit, std::vector<std::pair<int, int>> draws)
    {
        // Names the acting unit before each decision, because several tests take turns with units
        // in different slots.
        world.Battle().actorSlot = unit.Slot;
        const auto queued = world.Think(unit, std::move(draws));
        // An EXPECT, so the test goes on after a wrong count; the return below must therefore cope
        // with an empty queue.
        EXPECT_EQ(queued.size(), 1u);
        // A default action in place of queued[0] keeps a failed call from reading past an empty
        // vector, and the caller's comparison then reports the mismatch.
        return queued.empty() ? BattleAction{} : queued[0];
    }

    // GoogleTest builds a new fixture for each test, but within a test the world is shared by all
    // loop passes. Tests that loop over cases have to clear or overwrite the slots and effects
    // they depend on.
    TurnLogicWorld world;
};

// The chance to summon is 100 minus 25 for each other enemy standing. Both sides of each limit are
// tried: with two others the draw 49 summons and 50 does not.
TEST_F(LaterBossSequenceTest, E9076SummonsByAChanceThatFallsWithEveryOtherEnemy)
{
    // Indexed by the number of other enemies, so its five entries have to match the loop from 0 to
    // 4.
    const int chance[] = { 100, 75, 50, 25, 0 };
    const int others[] = { 12, 14, 15, 16 };
    for (int o = 0; o <= 4; ++o) {
        SCOPED_TRACE(testing::Message() << o << " others");
        // Empties the four neighbouring slots first, since enemies placed by the previous pass
        // would otherwise add to the count.
        for (int slot : others)
            world.Battle().units[slot].reset();
        for (int k = 0; k < o; ++k)
            world.world.Enemy(others[k]);
        // A new boss per pass, so marks and turns from the two calls of the last pass don't carry
        // over.
        CUnit& boss = Create(9076);
        // Skips turn 0, on which this enemy summons without a chance draw; the row
        // E9076_FirstTurnSummons covers that.
        boss.AiWork[99] = 1;
        // With four others the chance is 0, and there is no draw below it that could succeed.
        if (chance[o] > 0) {
            EXPECT_EQ(Next(boss, { R(0), D(99, chance[o] - 1) }).number, 20135);
        }
        // With no others the chance is 100, and a draw from 0 to 99 can't fail. For the other
        // counts the draw equal to the chance is the lowest failing one, and the call goes on to
        // the table.
        if (chance[o] <= 99) {
            EXPECT_EQ(Next(boss, { R(0), D(99, chance[o]), P1 }).number, 20010);
        }
    }
}

// Shows that the support rule depends on slot 13 being occupied at the moment of the call, not on
// which enemy stands there or on which data branch the helper was built with.
TEST_F(LaterBossSequenceTest, HelpersSupportSlot13OnlyWhileAUnitStandsThere)
{
    struct Helper {
        int number;
        int variant;
        int support; // the action on slot 13
        int supportLevel;
        int alone; // with slot 13 empty, at the lowest r
    };
    // An early and a later variant of each number, to show that a branch with other stats keeps
    // the same turn rule.
    for (const Helper& h : { Helper{ 9079, 1, 20144, 12, 10000 }, Helper{ 9079, 2, 20144, 12, 10000 },
             Helper{ 9091, 1, 20147, 1, 10000 }, Helper{ 9091, 5, 20147, 1, 10000 } }) {
        SCOPED_TRACE(testing::Message() << h.number << " variant " << h.variant);
        // The last pass left slot 13 empty and this one fills it again, so each case starts from
        // the same company.
        world.Battle().units[13].reset();
        world.world.Enemy(13);
        CUnit& helper = world.CreateAt(12, h.number, h.variant);
        // The lowest R draw goes to the support rule here; the same draw below, with the slot
        // empty, lands in the helper's own table.
        const BattleAction support = Next(helper, { R(0) });
        EXPECT_EQ(support.number, h.support);
        EXPECT_EQ(support.actor, 12);
        EXPECT_EQ(support.target, 13);
        EXPECT_EQ(support.level, h.supportLevel);
        // Removes the unit between two calls of the same helper, which proves that the slot is
        // read again every time.
        world.Battle().units[13].reset();
        EXPECT_EQ(Next(helper, { R(0), P0 }).number, h.alone);
    }
}

// With slot 13 empty the table splits at 50: 49 gives 10000 and 50 gives 20076. With a unit in
// slot 13, the table row for R(49) expects the heal 20144 instead.
TEST_F(LaterBossSequenceTest, E9079WithoutTheBossTakesItsSecondTable)
{
    CUnit& helper = world.CreateAt(15, 9079);
    EXPECT_EQ(Next(helper, { R(49), P0 }).number, 10000);
    EXPECT_EQ(Next(helper, { R(50), P0 }).number, 20076);
}

// One blow from full HP to 1000 of 56600 makes several rules hold at once. They are answered one
// per call in a fixed order: 662, then 661, then 663, and only then the table.
TEST_F(LaterBossSequenceTest, E9080BelowAThirdInOneBlowGuardsStrikesAndDropsItsResistances)
{
    CUnit& boss = Create(9080);
    boss.Hp = 1000;
    EXPECT_EQ(Next(boss, { R(0) }).number, 662);
    EXPECT_EQ(Next(boss, { R(0), P0 }).number, 661);
    // Checked before the third call, to show that the resistance is still at its sheet value and
    // that 663 is what drops it.
    EXPECT_EQ(boss.Stats[26], 50);
    const BattleAction last = Next(boss, { R(0) });
    EXPECT_EQ(last.number, 663);
    EXPECT_EQ(last.target, S);
    // The sheet's fourteen resistances lie in Stats[19] to Stats[32]. The first seven end at 25,
    // and the seven from 26 on are the ones this call sets to 0.
    for (int stat = 26; stat <= 32; ++stat)
        EXPECT_EQ(boss.Stats[stat], 0) << stat;
    EXPECT_EQ(boss.Stats[25], 124) << "the ailment resistances stay";
    // The HP is still 1000, but the three answers are spent, so the call reaches the table for low
    // HP.
    EXPECT_EQ(Next(boss, { R(40), P0 }).number, 661) << "then its lower table";
}

// AiWork[10] remembers that 10060 was queued and its strike is still owed. Healing doesn't clear
// that mark, so the next fall below 40 percent begins with the strike 713 and not with another
// 10060.
TEST_F(LaterBossSequenceTest, E9081AlternatesBelow40AndAHealLeavesTheMarkForTheNextFall)
{
    CUnit& boss = Create(9081);
    // The highest HP below the line: 40 percent of 254458 is 101783.2, and the table row for
    // 101783 shows that this value doesn't count as below yet.
    const int64_t low = 101782;
    boss.Hp = low;
    EXPECT_EQ(Next(boss, { R(0) }).number, 10060);
    // This resistance starts at 48 on the sheet and drops to 0 with the first 10060.
    EXPECT_EQ(boss.Stats[22], 0);
    EXPECT_EQ(Next(boss, { R(0), P0 }).number, 713);
    EXPECT_EQ(Next(boss, { R(0) }).number, 10060); // turn 2: the alternation comes before the third-call rule
    boss.Hp = boss.Stats[kStatMaxHp];
    // Put back by hand so that the later check for 0 proves that the strike call itself writes the
    // value, instead of finding what an earlier call left.
    boss.Stats[22] = 48;
    EXPECT_EQ(Next(boss, { R(0), P1 }).number, 710); // turn 3: its table
    // The mark has outlived a call from the table at full HP.
    EXPECT_EQ(boss.AiWork[10], 1);
    boss.Hp = low;
    EXPECT_EQ(Next(boss, { R(0), P0 }).number, 713);
    EXPECT_EQ(boss.Stats[22], 0);
    // The strike settles the mark, so a further call below the line would start the pair again
    // with 10060.
    EXPECT_EQ(boss.AiWork[10], 0);
}

/// 9090 reads the floor's event flags through the battle's system: a system and an event list wired as at start-up.
class E9090Test : public LaterBossSequenceTest {
protected:
    // The battle reaches the event flags through two pointers, battle to system and system to
    // event list. Both must be set before the first call of 9090, which reads the flags.
    E9090Test()
    {
        system.eventList = &events;
        world.Battle().system = &system;
    }

    // Marks the given events as done and leaves the others untouched, so a test can add events
    // between two calls.
    void Complete(std::initializer_list<int> flags)
    {
        for (int flag : flags)
            events.EventFlag[flag] = CEventList::kFlagDone;
    }

    // The system and the event list are members rather than locals because the battle and the
    // system hold pointers to them for as long as the test makes calls.
    CSystem system;
    CEventList events;
};

// The lower end of the scale. Each event not done adds 100 to attack and magic, 50 to speed and 1
// to the summon level, on top of 1120, 256 and 1. With all four done nothing is added.
TEST_F(E9090Test, AllFourEventsDoneLeaveItAtItsWeakestAndItsHelpersAtVariantOne)
{
    Complete({ 914, 921, 922, 923 });
    events.EventFlag[921] = 3; // the second outcome counts as done too
    CUnit& boss = Create(9090);
    EXPECT_EQ(boss.Stats[kStatAttack], 1000) << "the constructor's values last until its first call";
    // Made with the highest R draw, to show that the summon doesn't depend on it while the boss
    // stands alone.
    const BattleAction summon = Next(boss, { R(99) });
    EXPECT_EQ(summon.number, 20129);
    EXPECT_EQ(summon.target, S);
    EXPECT_EQ(summon.level, 1);
    EXPECT_EQ(boss.Stats[kStatAttack], 1120);
    EXPECT_EQ(boss.Stats[kStatMagic], 1120);
    EXPECT_EQ(boss.Stats[kStatSpeed], 256);
}

// The upper end of the scale: four events open give 1120 + 4 x 100 = 1520 for attack and magic,
// 256 + 4 x 50 = 456 for speed, and level 1 + 4 = 5.
TEST_F(E9090Test, NoEventDoneMakesItStrongestAndSummonsAtLevelFive)
{
    // An armed event is not a finished one; only the done flag and the value 3 used in the test
    // above lower the count.
    events.EventFlag[914] = CEventList::kFlagArmed;
    CUnit& boss = Create(9090);
    EXPECT_EQ(Next(boss, { R(0) }).level, 5);
    EXPECT_EQ(boss.Stats[kStatAttack], 1520);
    EXPECT_EQ(boss.Stats[kStatMagic], 1520);
    EXPECT_EQ(boss.Stats[kStatSpeed], 456);
    // One event finishes between two calls of the same boss, which leaves three open: 256 + 3 x 50
    // = 406.
    Complete({ 922 });
    // With a unit in slot 12 the summon rule no longer holds, so the next call shows the table.
    world.world.Enemy(12);
    EXPECT_EQ(Next(boss, { R(24), P0 }).number, 671) << "with a helper beside it, its table";
    EXPECT_EQ(boss.Stats[kStatSpeed], 406) << "recounted on every call";
    // One point below half HP, where 672 is expected from the table.
    boss.Hp = boss.Stats[kStatMaxHp] / 2 - 1;
    EXPECT_EQ(Next(boss, { R(64), P1 }).number, 672);
}

// A front member qualifies when the raises among effect entries 10 to 14 add up to at least 100,
// and the strike goes to that member without a further draw. When no one qualifies the call falls
// through to the table.
TEST_F(LaterBossSequenceTest, RaisedFrontMemberIsTheTargetOfTheStatStrike)
{
    struct Front {
        // One element per affected slot, with the effect entries to set there; slots left out stay
        // without effects.
        std::vector<std::pair<int, std::vector<std::pair<int, int>>>> raised; // slot, { entry, value }
        int target; // -1: no one qualifies
    };
    // The first case separates counting rules. Slot 0 has +60 and -80, which would reach 140 if
    // sizes were added, but it isn't chosen; slot 1 reaches 60 + 40 = 100 and is. The second case
    // shows that a single entry of exactly 100 is enough.
    const Front cases[] = {
        { { { 0, { { 10, 60 }, { 11, -80 } } }, { 1, { { 10, 60 }, { 14, 40 } } } }, 1 },
        { { { 2, { { 13, 100 } } } }, 2 },
        { { { 0, { { 10, 99 }, { 15, 50 } } } }, -1 }, // accuracy is not among the five
        { {}, -1 },
    };
    for (int number : { 9094, 9123 })
        for (const Front& c : cases) {
            SCOPED_TRACE(testing::Message() << number << " expecting " << c.target);
            // The world is shared by both numbers and every case, so raises left by the previous
            // case have to be wiped or they would choose the target.
            for (int slot = 0; slot < 4; ++slot)
                std::fill(std::begin(world.world.Unit(slot).EffectTable), std::end(world.world.Unit(slot).EffectTable),
                    EffectEntry{});
            for (const auto& [slot, entries] : c.raised)
                for (const auto& [entry, value] : entries)
                    world.world.Unit(slot).EffectTable[entry].value = value;
            CUnit& boss = Create(number);
            // Skips turn 0, on which 9094 queues 698 whatever else holds.
            boss.AiWork[99] = 1;
            // The script is shorter when a member qualifies, because the rule itself settles the
            // target; the table's action needs the further P0.
            const BattleAction action = Next(boss, c.target >= 0 ? std::vector{ R(0) } : std::vector{ R(0), P0 });
            EXPECT_EQ(action.number, c.target >= 0 ? 697 : 10000);
            // Without a qualifying member c.target is only the marker -1 and not a slot, so there
            // is no target to compare.
            if (c.target >= 0) {
                EXPECT_EQ(action.target, c.target);
            }
        }
}

// Stats[20] is the sheet's second resistance. It falls from 88 to 25 with 10060 and goes to 80
// with the strike 702, so it doesn't return to the value the boss was built with.
TEST_F(LaterBossSequenceTest, E9122ParalysisResistanceFallsForTheChargeAndRisesWithTheStrike)
{
    CUnit& boss = Create(9122);
    EXPECT_EQ(boss.Stats[20], 88);
    // Marks the first two HP rules as already answered. Without these marks 1 HP would set off 701
    // first, and the charge would come only on the third call.
    boss.AiWork[10] = 1;
    boss.AiWork[11] = 1;
    boss.Hp = 1;
    EXPECT_EQ(Next(boss, { R(0), P0 }).number, 10060);
    EXPECT_EQ(boss.Stats[20], 25);
    EXPECT_EQ(Next(boss, { R(0), P0 }).number, 702);
    EXPECT_EQ(boss.Stats[20], 80);
}

// The gain comes with each call, the first included, and is added to the value from construction.
// For 9120 magic reads 1420, 1500 and 1580 after three calls, starting from 1340.
TEST_F(LaterBossSequenceTest, StatsThatGrowOnEveryCall)
{
    struct Growth {
        int number;
        int stat;
        int64_t start;
        int64_t step;
    };
    // Starting values repeat the numbers typed in the sheets, such as 192 speed for 9121, so a
    // change there has to be made here as well.
    for (const Growth& g : { Growth{ 9120, kStatMagic, 1340, 80 }, Growth{ 9121, kStatSpeed, 192, 20 },
             Growth{ 9200, kStatMagic, 5400, 300 }, Growth{ 9201, kStatSpeed, 200, 24 },
             Growth{ 9313, kStatMagic, 12800, 600 } }) {
        SCOPED_TRACE(g.number);
        CUnit& boss = Create(g.number);
        for (int call = 1; call <= 3; ++call) {
            // The action is ignored, though Next still expects exactly one; the HP stays full, so
            // no HP rule interferes.
            Next(boss, { R(0), P0 });
            EXPECT_EQ(boss.Stats[g.stat], g.start + g.step * call);
        }
    }
}

// Marks 10 to 15 belong to six HP lines, the highest at 90 and the lowest at 15 percent. Crossing
// them together doesn't merge them: each costs a charge and a strike, one line after the other,
// which makes twelve calls.
TEST_F(LaterBossSequenceTest, E9130BelowFifteenInOneBlowSpendsTwelveCallsOnSixChargesAndStrikes)
{
    CUnit& boss = Create(9130);
    // Spends the fixed opening action of turn 0, after which defence is read as the value before
    // the first charge.
    Next(boss, { R(0), P0 }); // turn 0
    EXPECT_EQ(boss.Stats[kStatDefence], 12000);
    boss.Hp = 1000;
    // One pass per line. The mark goes from 0 to 1 with the charge and to 2 with the strike, and a
    // 2 lets the next line have its turn.
    for (int mark = 10; mark <= 15; ++mark) {
        SCOPED_TRACE(mark);
        EXPECT_EQ(Next(boss, { R(0) }).number, 10060);
        // While charging, the boss is hard to hurt and slow; the strike turns that round to 4000
        // defence and mind and 200 speed, and it stays so until the next charge.
        EXPECT_EQ(boss.Stats[kStatDefence], 40000);
        EXPECT_EQ(boss.Stats[kStatMind], 40000);
        EXPECT_EQ(boss.Stats[kStatSpeed], 88);
        // The strike takes no draw after R and hits slot 0, the foremost member.
        const BattleAction strike = Next(boss, { R(0) });
        EXPECT_EQ(strike.number, 725);
        EXPECT_EQ(strike.target, 0);
        EXPECT_EQ(boss.Stats[kStatDefence], 4000);
        EXPECT_EQ(boss.Stats[kStatMind], 4000);
        EXPECT_EQ(boss.Stats[kStatSpeed], 200);
        EXPECT_EQ(boss.AiWork[mark], 2);
    }
    // With six marks at 2 the HP rules are used up, although the HP is still 1000.
    EXPECT_EQ(Next(boss, { R(0), P0 }).number, 20110);
}

// The order of rules is buff, then heal, then table. The buff holds as long as one unit on its
// side has less than 50 in effect entry 11 or 13, and the helper counts itself for the buff but
// not for the heal.
TEST_F(LaterBossSequenceTest, E9182BuffsUntilEveryoneIsRaisedThenHealsTheLowestOther)
{
    CUnit& body = world.world.Enemy(13);
    CUnit& other = world.world.Enemy(15);
    CUnit& helper = world.CreateAt(16, 9182);
    for (CUnit* unit : { &body, &other, &helper }) {
        unit->EffectTable[11].value = 50;
        unit->EffectTable[13].value = 50;
    }
    // One point short in one entry of one unit is enough to bring the buff back before the heal is
    // considered.
    other.EffectTable[13].value = 49;
    EXPECT_EQ(Next(helper, { R(0) }).number, 20143) << "one mind below 50";
    other.EffectTable[13].value = 50;
    // The helper alone is wounded now, so the heal finds no candidate and the table answers.
    helper.Hp = 1;
    EXPECT_EQ(Next(helper, { R(0), P0 }).number, 20031) << "never heals itself";
    // A single missing HP makes a unit a candidate. Both companions lose one, and the heal goes to
    // slot 13; once that unit is whole again, it moves to slot 15.
    other.Hp -= 1;
    body.Hp -= 1;
    const BattleAction heal = Next(helper, { R(0) });
    EXPECT_EQ(heal.number, 20144);
    EXPECT_EQ(heal.target, 13);
    EXPECT_EQ(heal.level, 33);
    body.Hp += 1;
    EXPECT_EQ(Next(helper, { R(0) }).target, 15);
}

// AiWork[50] holds the phase, 1 from construction. A blow to 1000 HP during phase two meets
// several rules at once, and the test pins which are still answered and which are cut off by the
// change to phase three.
TEST_F(LaterBossSequenceTest, E9202FromPhaseTwoBelowThirtyInOneBlowOpensItsLastPhase)
{
    CUnit& boss = Create(9202);
    EXPECT_EQ(boss.AiWork[50], 1);
    // Below the 80 percent line, which lies at 1024000, and above the later ones, so this call
    // does nothing but open phase two.
    boss.Hp = 1000000;
    EXPECT_EQ(Next(boss, { R(0) }).number, 20123);
    boss.Hp = 1000;
    EXPECT_EQ(Next(boss, { R(0), P0 }).number, 20112) << "rules before the phase change still come first";
    // Two calls lead into the last phase, 20117 and then 20145, each needing no draw beyond R.
    EXPECT_EQ(Next(boss, { R(0) }).number, 20117);
    EXPECT_EQ(Next(boss, { R(0) }).number, 20145);
    // The seven resistances in Stats[26] to Stats[32] as they stand once 20145 has been queued.
    const int64_t lastGuard[] = { 36, 12, 36, 12, 24, 24, 24 };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(boss.Stats[26 + i], lastGuard[i]) << 26 + i;
    EXPECT_EQ(boss.AiWork[50], 3);
    // Phase three begins with 20146 and 20124 in this order, and the call after them is the first
    // to come from its table.
    EXPECT_EQ(Next(boss, { R(0) }).number, 20146);
    EXPECT_EQ(Next(boss, { R(0), P0 }).number, 20124);
    EXPECT_EQ(Next(boss, { R(0), P0 }).number, 20057) << "below 50 and 40 its phase-two answers never come";
    // Marks 13 and 14 belong to phase-two rules; still 0, they prove that these rules didn't run
    // on the way.
    EXPECT_EQ(boss.AiWork[13], 0);
    EXPECT_EQ(boss.AiWork[14], 0);
}

// AiWork[20] counts the barrage. The charge sets it to 1, seven calls of 20050 raise it to 8, and
// the closing 20054 puts it back to 0, which makes one charge and eight strikes, nine calls in
// all.
TEST_F(LaterBossSequenceTest, E9304ChargesABarrageOfEightAndASecondChargeWaitsForItsEnd)
{
    CUnit& boss = Create(9304);
    // Half HP is below the line of the first charge at 66 percent but above the one at 30.
    boss.Hp = boss.Stats[kStatMaxHp] / 2;
    std::vector<int> seen;
    for (int call = 0; call < 19; ++call) {
        // Makes the second charge due in the middle of the first barrage. It has to wait until
        // call 9, the first one after the barrage has closed with call 8.
        if (call == 3)
            boss.Hp = 1; // below 30 % during the barrage
        // The two charges take no draw beyond R, so their scripts are shorter than those of the
        // strikes around them.
        const bool charge = call == 0 || call == 9;
        seen.push_back(Next(boss, charge ? std::vector{ R(0) } : std::vector{ R(0), P0 }).number);
    }
    std::vector<int> expected;
    for (int barrage = 0; barrage < 2; ++barrage) {
        expected.push_back(10060);
        expected.insert(expected.end(), 7, 20050);
        expected.push_back(20054);
    }
    // The nineteenth call, number 18, finds both charges spent and no barrage running, so it comes
    // from the table even with 1 HP.
    expected.push_back(20040);
    EXPECT_EQ(seen, expected);
}

// Defence and mind drop together on even turns from turn 2. The floor is reached on turn 20, and
// the loop runs on to turn 24 so that two more wearing turns show it holds.
TEST_F(LaterBossSequenceTest, E9305WearsItsArmourDownByTenThousandToAFloorOf100000)
{
    CUnit& boss = Create(9305);
    for (int turn = 0; turn <= 24; ++turn) {
        // Turn 0 is even but brings no wear, hence the separate lower bound.
        const bool wear = turn >= 2 && turn % 2 == 0;
        Next(boss, wear ? std::vector{ R(0) } : std::vector{ R(0), P0 });
        // The integer division keeps the value unchanged on odd turns: turns 2 and 3 both give
        // 190000. On turn 22 the plain formula would give 90000, and the maximum holds it at
        // 100000.
        const int64_t expected = turn < 2 ? 200000 : std::max<int64_t>(200000 - 10000 * (turn / 2), 100000);
        EXPECT_EQ(boss.Stats[kStatDefence], expected) << turn;
        EXPECT_EQ(boss.Stats[kStatMind], expected) << turn;
    }
    EXPECT_EQ(boss.Stats[kStatDefence], 100000);
}

// After the opening summon the rhythm is every fifth turn, counted so that the remainder by 5 is
// 4. The gap from the first to the second summon is therefore four turns and the later ones are
// five.
TEST_F(LaterBossSequenceTest, E9306SummonsAtLevelTwoOnTurnsZeroFourNineFourteenAndNineteen)
{
    CUnit& boss = Create(9306);
    std::vector<int> summons;
    for (int turn = 0; turn < 20; ++turn) {
        const bool summon = turn == 0 || turn % 5 == 4;
        const BattleAction action = Next(boss, summon ? std::vector{ R(0) } : std::vector{ R(0), P0 });
        // Collects by the action actually queued and not by the flag above, so a summon on a wrong
        // turn would show in the list.
        if (action.number == 20128) {
            EXPECT_EQ(action.level, 2);
            summons.push_back(turn);
        }
    }
    // The extra parentheses keep the preprocessor from splitting the braced list into several
    // macro arguments at its commas.
    EXPECT_EQ(summons, (std::vector{ 0, 4, 9, 14, 19 }));
}

// The keeper goes through its companions in slot order and draws once for each below 66 percent,
// with a chance of 40. The first success decides the target, even if a later companion has less
// HP.
TEST_F(LaterBossSequenceTest, E9312DrawsOnceForEachCompanionBelow66PercentUntilOneHeals)
{
    CUnit& low = world.world.Enemy(12);
    CUnit& lower = world.world.Enemy(15);
    CUnit& keeper = world.CreateAt(16, 9312);
    // A companion at full HP in slot 13. It gets no draw in the calls below, so their scripts list
    // only slots 12 and 15.
    world.world.Enemy(13);
    // Raises entries 11 and 13 to 50 on all four units, so that the buff rule, which takes a draw
    // of its own, doesn't hold here.
    for (CUnit* unit : { &low, &lower, &keeper, &world.world.Unit(13) }) {
        unit->EffectTable[11].value = 50;
        unit->EffectTable[13].value = 50;
    }
    low.Hp = low.Stats[kStatMaxHp] * 66 / 100; // on the line: not below it
    keeper.Hp = 1; // never itself
    EXPECT_EQ(Next(keeper, { R(0), P0 }).number, 20031) << "no companion below the line: no draw";
    low.Hp -= 1;
    lower.Hp = 1;
    // Two candidates and two draws: 40 fails for slot 12, then 39 succeeds for slot 15.
    const BattleAction second = Next(keeper, { R(0), D(99, 40), D(99, 39) });
    EXPECT_EQ(second.number, 20144);
    EXPECT_EQ(second.target, 15);
    EXPECT_EQ(second.level, 20);
    EXPECT_EQ(Next(keeper, { R(0), D(99, 39) }).target, 12) << "the first success ends the draws";
    // Both draws fail, so the call ends in the table with the R value from the start of the
    // script.
    EXPECT_EQ(Next(keeper, { R(99), D(99, 40), D(99, 40), P0 }).number, 20070);
}

// The gain of 64 falls on the same turns as the heal, starting with turn 0: speed reads 784 on
// turns 0 and 1, 848 on 2 and 3, and 912 on 4 and 5.
TEST_F(LaterBossSequenceTest, E9314GainsSpeedAndHealsOnlyOnEvenTurns)
{
    CUnit& boss = Create(9314);
    for (int turn = 0; turn < 6; ++turn) {
        const bool even = turn % 2 == 0;
        const BattleAction action = Next(boss, even ? std::vector{ R(0) } : std::vector{ R(0), P0 });
        EXPECT_EQ(action.number, even ? 20045 : 10000) << turn;
        EXPECT_EQ(boss.Stats[kStatSpeed], 720 + 64 * (turn / 2 + 1)) << turn;
    }
}

// Speed grows on healing and striking calls alike, from 754 to 778, 802, 826 and 850.
TEST_F(LaterBossSequenceTest, E9341GainsSpeedOnEveryCall)
{
    CUnit& boss = Create(9341);
    for (int call = 1; call <= 4; ++call) {
        // Calls are counted from 1 here but turns from 0, so the odd calls are the even turns on
        // which this enemy heals.
        const bool heal = call % 2 == 1;
        Next(boss, heal ? std::vector{ R(0) } : std::vector{ R(0), P0 });
        EXPECT_EQ(boss.Stats[kStatSpeed], 754 + 24 * call);
    }
}

// After turn 0 each healing turn takes 1200 from defence and 2400 from mind, with no lower bound.
// By turn 34 there have been 17 such steps: 20000 - 17 x 1200 = -400 and 40000 - 17 x 2400 = -800.
TEST_F(LaterBossSequenceTest, E9342HealsWhileItsDefencesCollapseWithoutAFloor)
{
    CUnit& boss = Create(9342);
    struct After {
        int turn;
        int64_t defence;
        int64_t mind;
    };
    // Only chosen turns are listed, in rising order, because the loop looks for one entry at a
    // time and moves on when its turn has come.
    const After after[]
        = { { 0, 20000, 40000 }, { 2, 18800, 37600 }, { 4, 17600, 35200 }, { 6, 16400, 32800 }, { 34, -400, -800 } };
    size_t next = 0;
    for (int turn = 0; turn <= 34; ++turn) {
        const bool heal = turn % 2 == 0;
        Next(boss, heal ? std::vector{ R(0) } : std::vector{ R(0), P0 });
        // The size check comes first, so the array isn't read past its end once its last entry has
        // been used.
        if (next < std::size(after) && after[next].turn == turn) {
            EXPECT_EQ(boss.Stats[kStatDefence], after[next].defence) << turn;
            EXPECT_EQ(boss.Stats[kStatMind], after[next].mind) << turn;
            ++next;
        }
    }
    // Makes sure that all entries were compared; an entry with a turn outside the loop would
    // otherwise be skipped without notice.
    EXPECT_EQ(next, std::size(after));
}

// At 45 percent three HP rules hold together and are answered one per call. The first two queue
// the same number, 20151, so only the marks show which of them has run.
TEST_F(LaterBossSequenceTest, E9343FromFullTo45PercentAnswersThreeTimesInRuleOrder)
{
    CUnit& boss = Create(9343);
    boss.Hp = boss.Stats[kStatMaxHp] * 45 / 100;
    EXPECT_EQ(Next(boss, { R(0), P1 }).number, 20151);
    EXPECT_EQ(boss.AiWork[10], 1);
    EXPECT_EQ(Next(boss, { R(0), P1 }).number, 20151);
    EXPECT_EQ(boss.AiWork[11], 1);
    // The third rule takes an extra draw between two actions: 0 gives 20153, and the table rows
    // show 20152 for 1.
    EXPECT_EQ(Next(boss, { R(0), D(1, 0), P1 }).number, 20153);
    EXPECT_EQ(boss.AiWork[14], 1);
    EXPECT_EQ(Next(boss, { R(0), P1 }).number, 20151) << "then its table";
}

// AiWork[21] is 1 from construction and lets the first call set defence and mind to 48000 a single
// time. Later calls leave both alone.
TEST_F(LaterBossSequenceTest, E9351ShedsItsGuardOnItsOwnFirstTurnOnly)
{
    CUnit& boss = Create(9351);
    EXPECT_EQ(boss.AiWork[21], 1);
    Next(boss, { R(0) });
    EXPECT_EQ(boss.Stats[kStatDefence], 48000);
    EXPECT_EQ(boss.Stats[kStatMind], 48000);
    // An arbitrary value that the first call wouldn't write, so if the setting ran again the check
    // below would notice.
    boss.Stats[kStatDefence] = 7;
    Next(boss, { R(0) });
    EXPECT_EQ(boss.Stats[kStatDefence], 7);
}

// The shuffle 20167 comes up on a draw below 40 and leaves the turn count as it is. A rule tied to
// a certain turn therefore isn't lost, however many shuffles come before it.
TEST_F(LaterBossSequenceTest, E9352ShuffleCostsNoTurn)
{
    CUnit& boss = Create(9352);
    // Turn 2 is one on which the second rule applies, which the last call relies on to reach
    // 20169.
    boss.AiWork[99] = 2;
    for (int call = 0; call < 3; ++call)
        EXPECT_EQ(Next(boss, { R(0), D(99, 39), P0 }).number, 20167);
    EXPECT_EQ(boss.AiWork[99], 2) << "rules 2 and 3 keep testing the same turn";
    // The first failing shuffle draw, 40, lets the call go on to the second rule. Its action does
    // count as a turn, so the counter moves to 3.
    EXPECT_EQ(Next(boss, { R(0), D(99, 40), D(99, 0) }).number, 20169);
    EXPECT_EQ(boss.AiWork[99], 3);
}

// With slots 15 and 16 empty the body queues 20130 and sets AiWork[20]. While this mark stands the
// answer is blocked, and only an action from the table removes it, so the body can't repeat 20130
// forever.
TEST_F(LaterBossSequenceTest, E9360AnswersLosingBothArmsOnceUntilItsTableRuns)
{
    CUnit& body = Create(9360);
    // Turn 3 has no fixed action in the body's cycle, so the rule for the missing arms is seen by
    // itself.
    body.AiWork[99] = 3;
    EXPECT_EQ(Next(body, { R(0), P0 }).number, 20130);
    EXPECT_EQ(body.AiWork[99], 3) << "the call does not count";
    EXPECT_EQ(body.AiWork[20], 1);
    EXPECT_EQ(Next(body, { R(0), P0 }).number, 10000) << "never twice in a row";
    EXPECT_EQ(body.AiWork[20], 0);
    EXPECT_EQ(body.AiWork[99], 4);
    EXPECT_EQ(Next(body, { R(0), P0 }).number, 20130) << "again after one action of its table";
    // Jumps to a turn with a fixed action while the mark is set. The cycle's action runs and
    // leaves the mark alone, so the following call goes to the table and not to 20130.
    body.AiWork[99] = 8;
    EXPECT_EQ(Next(body, { R(0), P0 }).number, 20148) << "turn 8 of its cycle";
    EXPECT_EQ(body.AiWork[20], 1) << "only its table clears the mark";
    EXPECT_EQ(Next(body, { R(0), P0 }).number, 10000);
    EXPECT_EQ(body.AiWork[20], 0);
    // One arm is enough to stop the answer, even though the mark has just been cleared.
    world.world.Enemy(15);
    EXPECT_EQ(Next(body, { R(0), P0 }).number, 10000) << "an arm standing";
}

// Both arms put the return of the body before everything else they could do, with the highest R
// draw and without further draws.
TEST_F(LaterBossSequenceTest, FinalArmsBringTheBodyBackWhileSlot13IsEmpty)
{
    for (int number : { 9361, 9362 }) {
        SCOPED_TRACE(number);
        // Each arm stands in its own slot, 15 or 16, and slot 13 is left empty, which is the
        // condition of the rule.
        CUnit& arm = world.CreateAt(number == 9361 ? 15 : 16, number);
        // For 9361 this mark means that a charge is waiting for its strike; it is set here to show
        // that calling the body back still comes first.
        arm.AiWork[10] = 1;
        const BattleAction call = Next(arm, { R(99) });
        EXPECT_EQ(call.number, 20120);
        EXPECT_EQ(call.target, arm.Slot);
    }
}

// Two chances are worked out from effects. The first, out of 800, is the net sum of entries 10 to
// 14 over the party: 300 + 100 - 150 = 250. The second, out of 400, adds for the enemy side 30 for
// each ailment entry in use and the size of each lowered stat.
TEST_F(LaterBossSequenceTest, E9361WeighsThePartysStatChangesAndItsSidesWoes)
{
    world.world.Unit(0).EffectTable[10].value = 300;
    world.world.Unit(1).EffectTable[14].value = 100;
    world.world.Unit(2).EffectTable[16].value = 500; // evasion is not among the five
    world.world.Unit(3).EffectTable[11].value = -150;
    CUnit& arm = world.CreateAt(15, 9361);
    // A unit in slot 13 is needed, or the arm would queue 20120 before it weighs anything.
    world.world.Enemy(13);
    CUnit& other = world.world.Enemy(16);
    EXPECT_EQ(Next(arm, { R(0), D(800, 249), P0 }).number, 20161) << "p = 250";
    // With no woes on its side the second chance is 0, so even a draw of 0 fails, and the last
    // draw of 10 misses as well.
    EXPECT_EQ(Next(arm, { R(0), D(800, 250), D(400, 0), D(99, 10), P0 }).number, 20011);
    other.EffectTable[6].value = 1; // instant death counts among the seven
    other.EffectTable[13].value = -20;
    // A negative value in an ailment entry counts like a positive one: this entry adds 30, not 3.
    arm.EffectTable[2].value = -3;
    // The draws around 80 pin the sum: 79 succeeds here and 80 fails in the call below.
    EXPECT_EQ(Next(arm, { R(0), D(800, 250), D(400, 79) }).number, 20119) << "q = 30 + 20 + 30";
    EXPECT_EQ(Next(arm, { R(0), D(800, 250), D(400, 80), D(99, 10), P0 }).number, 20011);
}

// Three full rounds of a cycle of five, then the leaving action 10071 on turn 15. A second call
// after that queues it again, so the cycle doesn't start over.
TEST_F(LaterBossSequenceTest, E9124RunsItsCycleAndLeavesOnItsSixteenthCall)
{
    CUnit& boss = Create(9124);
    const int cycle[] = { 20125, 20125, 20125, 10060, 20124 };
    for (int turn = 0; turn < 15; ++turn) {
        const int expected = cycle[turn % 5];
        // The fourth action of each round, 10060, takes no draw beyond R, so its script has to be
        // the shorter one.
        EXPECT_EQ(Next(boss, expected == 10060 ? std::vector{ R(0) } : std::vector{ R(0), P0 }).number, expected)
            << turn;
    }
    EXPECT_EQ(Next(boss, { R(0) }).number, 10071);
    EXPECT_EQ(Next(boss, { R(0) }).number, 10071);
}

} // namespace

// Every `SpellNumber` that has an action class, as inclusive runs. CBattle::CreateSpell builds the classes that
// exist so far; each family that arrives adds its cases there, and nothing outside these runs ever gets a class.
#pragma once

#include "battle/number_runs.h"

// clang-format off
inline constexpr NumberRun kSpellNumberRuns[] = {
    // character spells, roster 1-16
    { 500, 503 }, { 505, 508 }, { 510, 511 }, { 515, 518 }, { 520, 521 }, { 525, 528 }, { 530, 532 },
    { 535, 537 }, { 540, 543 }, { 545, 548 }, { 550, 553 }, { 555, 557 }, { 560, 563 }, { 565, 568 },
    { 570, 572 }, { 575, 578 },
    // character spells, roster 17-32
    { 580, 582 }, { 585, 588 }, { 590, 593 }, { 595, 598 }, { 600, 602 }, { 605, 607 }, { 610, 613 },
    { 615, 617 }, { 620, 620 }, { 625, 627 }, { 630, 633 }, { 635, 638 }, { 640, 648 }, { 650, 658 },
    // character spells, roster 33-48
    { 660, 663 }, { 665, 676 }, { 680, 688 }, { 690, 693 }, { 695, 698 }, { 700, 702 }, { 705, 708 },
    { 710, 713 }, { 715, 727 }, { 730, 731 }, { 735, 738 },
    // sub-class spells
    { 1300, 1301 }, { 1310, 1311 }, { 1320, 1321 }, { 1330, 1331 }, { 1340, 1341 }, { 1350, 1351 },
    { 1360, 1362 }, { 1370, 1373 }, { 1380, 1381 }, { 1390, 1392 }, { 1420, 1421 },
    // basic actions and reactions
    { 10000, 10001 }, { 10010, 10012 }, { 10020, 10021 }, { 10050, 10050 }, { 10060, 10060 },
    { 10070, 10071 },
    // enemy skills
    { 20000, 20113 }, { 20115, 20173 },
};
// clang-format on
static_assert(std::ranges::is_sorted(kSpellNumberRuns, {}, &NumberRun::first));

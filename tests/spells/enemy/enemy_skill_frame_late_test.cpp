// The frame every enemy skill 20063-20173 plays: its length and hit frame, its veil, the files it loads into which
// slots on which frame, its sounds, its results and the release at the end.
#include "events/core/cp932_width.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "support/animation_fixture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// A list entry is tied to its slot by number, not by its position, so a list may start late or
// skip slots: skill 20086 fills slots 4 to 8 only, and 20122 jumps from slot 4 to slot 10. Entries
// left out of an initialiser are zeroed, which gives them slot 0 and a null path.
struct SlotFile {
    int slot;
    const char* path; ///< nullptr ends the list
};

// One row holds what a single skill must show from its cast to its release. The test trusts these
// numbers completely, so a change to a skill's timing, files or slots has to be made here as well.
// The number also becomes part of the test's name, so it may appear in one row only.
struct HeadCase {
    // Besides picking the skill to cast, the number selects the two exceptions written into the
    // test body: 20096 for its late second sound and 20123 for the picture it leaves with the
    // caster.
    int number;
    // Frames run from 0 to totalFrames - 1, and from totalFrames on Animate must answer 2. With
    // 60, frame 59 is the last one played and frame 60 reports the end.
    int totalFrames;
    // Animate answers 0 before this frame and 1 from it until the end, not on this frame alone.
    // With 60 frames and a hit at 30, frames 0 to 29 give 0 and frames 30 to 59 give 1.
    int hitFrame;
    // Compared with the darkness of the action's look straight after the cast, before a frame has
    // been played. Rows such as 20120 expect 0.
    int veil;
    // The first frame on which pictures and sounds may be held. With 1, nothing of either kind may
    // exist after frame 0 and the whole set must exist after frame 1.
    int loadFrame; ///< -1: loads nothing
    // These are counted as screens and not as pictures, and they are expected regardless of
    // loadFrame. A row that has them must start its file list after them, as 20103 does with two
    // screens and files in slots 2, 3 and 4.
    int screens; ///< off-screen images made into picture slots 0 and 1 on frame 0
    // Slots that are not listed must stay empty on the load frame. The same path may be listed for
    // two slots, as in 20118, and then counts as two pictures.
    SlotFile pictures[10];
    const char* sound; ///< slot 0, played on frame 1
    // Null when the skill has one sound or none. It is loaded together with the first sound and
    // plays on frame 1 too, except for 20096, where it waits until frame 15.
    const char* secondSound; ///< slot 1
};

// clang-format off
constexpr HeadCase kHeadCases[] = {
    // number total hit veil load screens pictures by slot, sound, second sound
    { 20063, 60, 30, 160, 0, 0, { { 0, "img1/Spell/020.png" }, { 1, "img1/Spell/244.png" }, { 2, "img1/Spell/016.png" } }, "bgm1/SE/Spell/20063.wav", nullptr },
    { 20064, 60, 30, 160, 0, 0, { { 0, "img1/Spell/022.png" }, { 1, "img1/Spell/244.png" }, { 2, "img1/Spell/032.png" } }, "bgm1/SE/Spell/20064.wav", nullptr },
    { 20065, 60, 30, 160, 0, 0, { { 0, "img1/Spell/245.png" }, { 1, "img1/Spell/244.png" }, { 2, "img1/Spell/027.png" } }, "bgm1/SE/Spell/20065.wav", nullptr },
    { 20066, 60, 30, 160, 0, 0, { { 0, "img1/Spell/021.png" }, { 1, "img1/Spell/244.png" }, { 2, "img1/Spell/014.png" } }, "bgm1/SE/Spell/20066.wav", nullptr },
    { 20067, 60, 30, 160, 0, 0, { { 0, "img1/Spell/259.png" }, { 1, "img1/Spell/244.png" }, { 2, "img1/Spell/053.png" } }, "bgm1/SE/Spell/20067.wav", nullptr },
    { 20068, 78, 34, 160, 1, 0, { { 0, "img1/Spell/133.png" }, { 1, "img1/Spell/020.png" } }, "bgm1/SE/Spell/20031.wav", nullptr },
    { 20069, 78, 34, 160, 1, 0, { { 0, "img1/Spell/030.png" }, { 1, "img1/Spell/246.png" } }, "bgm1/SE/Spell/20031.wav", nullptr },
    { 20070, 78, 34, 160, 1, 0, { { 0, "img1/Spell/025.png" }, { 1, "img1/Spell/247.png" } }, "bgm1/SE/Spell/20031.wav", nullptr },
    { 20071, 80, 40, 160, 0, 0, { { 0, "img1/Spell/211.png" }, { 1, "img1/Spell/084.png" }, { 2, "img1/Spell/009.png" }, { 3, "img1/Spell/146.png" } }, "bgm1/SE/Spell/20071.wav", nullptr },
    { 20072, 50, 15, 160, 0, 0, { { 0, "img1/Spell/075.png" } }, "bgm1/SE/Spell/20072.wav", nullptr },
    { 20073, 50, 15, 160, 0, 0, { { 0, "img1/Spell/053.png" } }, "bgm1/SE/Spell/20073.wav", nullptr },
    { 20074, 70, 30, 160, 0, 0, { { 0, "img1/Spell/245.png" }, { 1, "img1/Spell/159.png" }, { 2, "img1/Spell/139.png" }, { 3, "img1/Spell/027.png" } }, "bgm1/SE/Spell/20074.wav", nullptr },
    { 20075, 70, 15, 160, 0, 0, { { 0, "img1/Spell/228.png" } }, "bgm1/SE/Spell/20075.wav", nullptr },
    { 20076, 60, 30, 160, 0, 0, { { 0, "img1/Spell/248.png" } }, "bgm1/SE/Spell/20076.wav", nullptr },
    { 20077, 80, 40, 160, 0, 0, { { 0, "img1/Spell/211.png" }, { 1, "img1/Spell/084.png" } }, "bgm1/SE/Spell/20077.wav", nullptr },
    { 20078, 60, 20, 160, 0, 0, { { 0, "img1/Spell/109.png" } }, "bgm1/SE/Spell/20078.wav", nullptr },
    { 20079, 70, 30, 160, 0, 0, { { 0, "img1/Spell/043.png" } }, "bgm1/SE/Spell/20079.wav", nullptr },
    { 20080, 70, 30, 160, 0, 0, { { 0, "img1/Spell/102.png" } }, "bgm1/SE/Spell/20079.wav", nullptr },
    { 20081, 70, 30, 160, 0, 0, { { 0, "img1/Spell/103.png" } }, "bgm1/SE/Spell/20079.wav", nullptr },
    { 20082, 50, 20, 128, 1, 0, { { 0, "img1/Spell/034.png" }, { 1, "img1/Spell/035.png" } }, "bgm1/SE/Spell/00511.wav", nullptr },
    { 20083, 60, 30, 160, 0, 0, { { 0, "img1/Spell/031.png" }, { 1, "img1/Spell/249.png" }, { 2, "img1/Spell/250.png" }, { 3, "img1/Spell/142.png" }, { 4, "img1/Spell/251.png" }, { 5, "img1/Spell/009.png" }, { 6, "img1/Spell/053.png" } }, "bgm1/SE/Spell/20083.wav", nullptr },
    { 20084, 60, 30, 160, 0, 0, { { 0, "img1/Spell/108.png" } }, "bgm1/SE/Spell/20084.wav", nullptr },
    { 20085, 100, 40, 160, 0, 0, { { 0, "img1/Spell/139.png" }, { 1, "img1/Spell/025.png" } }, "bgm1/SE/Spell/20085.wav", nullptr },
    { 20086, 60, 24, 160, 0, 0, { { 4, "img1/Spell/165.png" }, { 5, "img1/Spell/055.png" }, { 6, "img1/Spell/039.png" }, { 7, "img1/Spell/182.png" }, { 8, "img1/Spell/062.png" } }, "bgm1/SE/Spell/00590.wav", nullptr },
    { 20087, 90, 60, 160, 0, 0, { { 0, "img1/Spell/201.png" } }, "bgm1/SE/Spell/20087.wav", nullptr },
    { 20088, 70, 30, 160, 0, 0, { { 0, "img1/Spell/009.png" }, { 1, "img1/Spell/052.png" }, { 2, "img1/Spell/053.png" }, { 3, "img1/Spell/005.png" } }, "bgm1/SE/Spell/20088.wav", nullptr },
    { 20089, 60, 30, 160, 0, 0, { { 0, "img1/Spell/087.png" }, { 2, "img1/Spell/253.png" } }, "bgm2/SE/Spell/20089.wav", nullptr },
    { 20090, 60, 20, 160, 1, 0, { { 0, "img1/Spell/073.png" }, { 1, "img1/Spell/052.png" }, { 4, "img1/Spell/009.png" }, { 5, "img1/Spell/185.png" }, { 6, "img1/Spell/005.png" } }, "bgm1/SE/Spell/20090.wav", nullptr },
    { 20091, 60, 30, 160, 0, 0, { { 0, "img1/Spell/139.png" }, { 1, "img1/Spell/027.png" } }, "bgm1/SE/Spell/20091.wav", nullptr },
    { 20092, 60, 30, 160, 0, 0, { { 0, "img1/Spell/114.png" }, { 1, "img1/Spell/113.png" }, { 2, "img1/Spell/084.png" }, { 3, "img1/Spell/075.png" } }, "bgm1/SE/Spell/20092.wav", nullptr },
    { 20093, 58, 16, 160, 0, 0, { { 0, "img1/Spell/254.png" }, { 1, "img1/Spell/078.png" }, { 2, "img1/Spell/075.png" } }, "bgm1/SE/Spell/20049.wav", nullptr },
    { 20094, 50, 20, 128, 1, 0, { { 0, "img1/Spell/034.png" }, { 1, "img1/Spell/035.png" } }, "bgm1/SE/Spell/00511.wav", nullptr },
    { 20095, 60, 30, 160, 0, 0, { { 0, "img1/Spell/207.png" }, { 1, "img1/Spell/053.png" } }, "bgm1/SE/Spell/20095.wav", nullptr },
    { 20096, 88, 50, 160, 1, 0, { { 0, "img1/Spell/010.png" }, { 1, "img1/Spell/045.png" }, { 2, "img1/Spell/259.png" } }, "bgm1/SE/Spell/00710.wav", "bgm1/SE/Spell/20095.wav" },
    { 20097, 60, 24, 160, 1, 0, { { 0, "img1/Spell/048.png" }, { 1, "img1/Spell/049.png" }, { 2, "img1/Spell/050.png" }, { 3, "img1/Spell/051.png" }, { 4, "img1/Spell/045.png" }, { 5, "img1/Spell/133.png" }, { 6, "img1/Spell/020.png" } }, "bgm1/SE/Spell/20097.wav", nullptr },
    { 20098, 60, 30, 160, 0, 0, { { 0, "img1/Spell/154.png" }, { 1, "img1/Spell/084.png" }, { 2, "img1/Spell/114.png" }, { 3, "img1/Spell/078.png" }, { 4, "img1/Spell/118.png" }, { 5, "img1/Spell/111.png" }, { 6, "img1/Spell/075.png" }, { 7, "img1/Spell/155.png" } }, "bgm1/SE/Spell/20098.wav", nullptr },
    { 20099, 90, 50, 160, 0, 0, { { 0, "img1/Spell/017.png" }, { 1, "img1/Spell/022.png" } }, "bgm2/SE/Spell/20099.wav", nullptr },
    { 20100, 60, 20, 160, 1, 0, { { 0, "img1/Spell/113.png" }, { 1, "img1/Spell/012.png" }, { 2, "img1/Spell/058.png" }, { 3, "img1/Spell/112.png" }, { 4, "img1/Spell/025.png" }, { 5, "img1/Spell/169.png" } }, "bgm1/SE/Spell/20100.wav", nullptr },
    { 20101, 90, 60, 160, 0, 0, { { 0, "img1/Spell/255.png" }, { 1, "img1/Spell/159.png" }, { 2, "img1/Spell/139.png" } }, "bgm1/SE/Spell/20101.wav", nullptr },
    { 20102, 90, 50, 160, 0, 0, { { 0, "img1/Spell/026.png" }, { 1, "img1/Spell/027.png" }, { 2, "img1/Spell/244.png" }, { 3, "img1/Spell/084.png" }, { 4, "img1/Spell/159.png" } }, "bgm1/SE/Spell/20102.wav", nullptr },
    { 20103, 60, 30, 160, 0, 2, { { 2, "img1/Spell/240.png" }, { 3, "img1/Spell/229.png" }, { 4, "img1/Spell/189.png" } }, "bgm1/SE/Spell/20103.wav", nullptr },
    { 20104, 80, 40, 160, 0, 0, { { 0, "img1/Spell/211.png" }, { 1, "img1/Spell/084.png" } }, "bgm1/SE/Spell/20077.wav", nullptr },
    { 20105, 60, 24, 140, 1, 0, { { 0, "img1/Spell/188.png" }, { 1, "img1/Spell/192.png" }, { 2, "img1/Spell/159.png" }, { 3, "img1/Spell/114.png" } }, "bgm1/SE/Spell/20105.wav", nullptr },
    { 20106, 80, 30, 160, 0, 0, { { 0, "img1/Spell/159.png" }, { 1, "img1/Spell/114.png" }, { 2, "img1/Spell/085.png" }, { 3, "img1/Spell/087.png" }, { 4, "img1/Spell/113.png" }, { 5, "img1/Spell/027.png" }, { 6, "img1/Spell/188.png" }, { 7, "img1/Spell/192.png" } }, "bgm1/SE/Spell/20106.wav", nullptr },
    { 20107, 90, 45, 160, 0, 0, { { 0, "img1/Spell/245.png" }, { 1, "img1/Spell/159.png" }, { 2, "img1/Spell/139.png" }, { 3, "img1/Spell/027.png" } }, "bgm1/SE/Spell/20107.wav", nullptr },
    { 20108, 75, 40, 160, 0, 0, { { 0, "img1/Spell/139.png" }, { 1, "img1/Spell/027.png" } }, "bgm1/SE/Spell/20108.wav", nullptr },
    { 20109, 70, 30, 160, 0, 0, { { 0, "img1/Spell/256.png" } }, "bgm1/SE/Spell/20079.wav", nullptr },
    { 20110, 80, 30, 160, 0, 0, { { 0, "img1/Spell/257.png" }, { 1, "img1/Spell/031.png" }, { 2, "img1/Spell/019.png" } }, "bgm1/SE/Spell/20110.wav", nullptr },
    { 20111, 60, 30, 160, 0, 0, { { 0, "img1/Spell/051.png" }, { 1, "img1/Spell/073.png" }, { 2, "img1/Spell/180.png" }, { 3, "img1/Spell/186.png" } }, "bgm2/SE/Spell/20111.wav", nullptr },
    { 20112, 90, 54, 150, 1, 0, { { 0, "img1/Spell/188.png" }, { 1, "img1/Spell/192.png" }, { 2, "img1/Spell/159.png" }, { 3, "img1/Spell/114.png" }, { 4, "img1/Spell/026.png" }, { 5, "img1/Spell/027.png" } }, "bgm1/SE/Spell/20105.wav", nullptr },
    { 20113, 90, 54, 150, 1, 0, { { 0, "img1/Spell/180.png" }, { 1, "img1/Spell/188.png" }, { 2, "img1/Spell/159.png" }, { 3, "img1/Spell/105.png" }, { 4, "img1/Spell/026.png" }, { 5, "img1/Spell/016.png" } }, "bgm1/SE/Spell/20105.wav", nullptr },
    { 20115, 148, 100, 160, 0, 0, { { 0, "img2/Spell/326.png" }, { 1, "img1/Spell/014.png" }, { 3, "img2/Spell/317.png" }, { 4, "img2/Spell/327.png" }, { 5, "img1/Spell/014.png" }, { 6, "img2/Spell/328.png" } }, "bgm2/SE/Spell/20115.wav", nullptr },
    { 20116, 90, 45, 160, 0, 0, { { 0, "img1/Spell/245.png" }, { 1, "img1/Spell/159.png" }, { 2, "img1/Spell/139.png" }, { 3, "img1/Spell/027.png" }, { 4, "img1/Spell/150.png" } }, "bgm1/SE/Spell/20107.wav", nullptr },
    { 20117, 60, 30, 160, 0, 0, { { 0, "img2/Spell/316.png" }, { 1, "img1/Spell/033.png" }, { 2, "img2/Spell/317.png" }, { 3, "img1/Spell/032.png" } }, "bgm2/SE/Spell/20117.wav", nullptr },
    { 20118, 120, 90, 128, 0, 0, { { 0, "img1/Spell/263.png" }, { 1, "img1/Spell/008.png" }, { 2, "img1/Spell/007.png" }, { 3, "img1/Spell/015.png" }, { 4, "img1/Spell/007.png" }, { 5, "img1/Spell/146.png" }, { 6, "img1/Spell/196.png" }, { 7, "img1/Spell/102.png" }, { 8, "img1/Spell/014.png" } }, "bgm2/SE/Spell/20118.wav", nullptr },
    { 20119, 120, 90, 128, 0, 0, { { 0, "img1/Spell/225.png" }, { 1, "img1/Spell/008.png" }, { 2, "img1/Spell/007.png" }, { 3, "img1/Spell/106.png" }, { 4, "img1/Spell/007.png" }, { 5, "img1/Spell/060.png" }, { 6, "img1/Spell/195.png" }, { 7, "img1/Spell/103.png" }, { 8, "img1/Spell/017.png" } }, "bgm2/SE/Spell/20119.wav", nullptr },
    { 20120, 80, 55, 0, 0, 0, {  }, "bgm1/SE/Spell/00503.wav", nullptr },
    { 20121, 80, 45, 160, 0, 0, { { 0, "img2/Spell/319.png" }, { 1, "img1/Spell/053.png" }, { 2, "img1/Spell/014.png" }, { 3, "img1/Spell/239.png" } }, "bgm2/SE/Spell/20121.wav", nullptr },
    { 20122, 100, 60, 160, 0, 0, { { 0, "img1/Spell/163.png" }, { 2, "img2/Spell/327.png" }, { 3, "img2/Spell/335.png" }, { 4, "img1/Spell/184.png" }, { 10, "img2/Spell/336.png" }, { 11, "img2/Spell/333.png" } }, "bgm2/SE/Spell/20122.wav", nullptr },
    { 20123, 90, 60, 160, 0, 0, { { 0, "img1/Spell/201.png" } }, "bgm1/SE/Spell/20087.wav", nullptr },
    { 20124, 130, 90, 160, 1, 0, { { 0, "img1/Spell/151.png" }, { 1, "img2/Spell/370.png" }, { 2, "img1/Spell/005.png" }, { 3, "img1/Spell/009.png" }, { 4, "img1/Spell/053.png" }, { 5, "img1/Spell/043.png" } }, "bgm1/SE/Spell/00552.wav", nullptr },
    { 20125, 75, 40, 160, 0, 0, { { 0, "img2/Spell/329.png" }, { 1, "img2/Spell/330.png" }, { 2, "img2/Spell/331.png" }, { 3, "img2/Spell/331.png" }, { 4, "img1/Spell/308.png" }, { 5, "img2/Spell/333.png" }, { 7, "img2/Spell/334.png" }, { 8, "img1/Spell/259.png" }, { 9, "img1/Spell/020.png" } }, "bgm2/SE/Spell/20125.wav", nullptr },
    { 20126, 80, 55, 0, 0, 0, {  }, "bgm1/SE/Spell/00503.wav", nullptr },
    { 20127, 60, 20, 160, 1, 0, { { 0, "img1/Spell/055.png" }, { 1, "img1/Spell/012.png" }, { 2, "img1/Spell/058.png" }, { 3, "img1/Spell/059.png" }, { 4, "img1/Spell/060.png" }, { 5, "img1/Spell/053.png" }, { 6, "img1/Spell/062.png" }, { 7, "img1/Spell/214.png" } }, "bgm1/SE/Spell/00525.wav", nullptr },
    { 20128, 80, 55, 0, 0, 0, {  }, "bgm1/SE/Spell/20007.wav", nullptr },
    { 20129, 80, 55, 0, 0, 0, {  }, "bgm1/SE/Spell/20007.wav", nullptr },
    { 20130, 66, 25, 128, 1, 0, { { 0, "img1/Spell/043.png" }, { 1, "img2/Spell/370.png" } }, "bgm1/SE/Spell/20001.wav", "bgm1/SE/Spell/00511.wav" },
    { 20135, 80, 55, 0, 0, 0, {  }, "bgm1/SE/Spell/20007.wav", nullptr },
    { 20136, 60, 30, 160, 0, 0, { { 0, "img1/Spell/189.png" } }, "bgm1/SE/Spell/20103.wav", nullptr },
    { 20137, 60, 30, 160, 0, 0, { { 0, "img2/Spell/348.png" } }, "bgm2/SE/Spell/00683.wav", nullptr },
    { 20138, 50, 20, 128, 1, 0, { { 0, "img1/Spell/034.png" }, { 1, "img1/Spell/035.png" } }, "bgm1/SE/Spell/00511.wav", nullptr },
    { 20139, 50, 20, 128, 1, 0, { { 0, "img1/Spell/261.png" }, { 1, "img1/Spell/106.png" } }, "bgm1/SE/Spell/00511.wav", nullptr },
    { 20140, 70, 30, 160, 0, 0, { { 0, "img1/Spell/017.png" }, { 1, "img1/Spell/103.png" } }, "bgm1/SE/Spell/00658.wav", nullptr },
    { 20141, 60, 24, 160, 0, 0, { { 0, "img2/Spell/324.png" }, { 1, "img1/Spell/005.png" }, { 2, "img2/Spell/320.png" }, { 3, "img2/Spell/325.png" }, { 4, "img1/Spell/053.png" } }, "bgm1/SE/Spell/20028.wav", nullptr },
    { 20142, 80, 55, 0, 0, 0, {  }, "bgm1/SE/Spell/00503.wav", nullptr },
    { 20143, 120, 90, 128, 0, 0, { { 0, "img1/Spell/131.png" }, { 1, "img1/Spell/008.png" }, { 2, "img1/Spell/007.png" }, { 3, "img1/Spell/005.png" }, { 4, "img1/Spell/001.png" }, { 5, "img1/Spell/009.png" }, { 6, "img1/Spell/167.png" }, { 7, "img1/Spell/043.png" } }, "bgm1/SE/Spell/00503.wav", nullptr },
    { 20144, 70, 30, 160, 0, 0, { { 0, "img1/Spell/043.png" } }, "bgm1/SE/Spell/20079.wav", nullptr },
    { 20145, 90, 60, 160, 0, 0, { { 0, "img1/Spell/201.png" } }, "bgm1/SE/Spell/20087.wav", nullptr },
    { 20146, 80, 40, 160, 0, 0, { { 0, "img1/Spell/184.png" }, { 1, "img1/Spell/034.png" } }, "bgm2/SE/Spell/20146.wav", nullptr },
    { 20147, 50, 20, 128, 1, 0, { { 0, "img1/Spell/034.png" }, { 1, "img1/Spell/035.png" } }, "bgm1/SE/Spell/00511.wav", nullptr },
    { 20148, 70, 30, 160, 1, 0, { { 0, "img1/Spell/072.png" }, { 1, "img1/Spell/141.png" }, { 2, "img1/Spell/113.png" }, { 3, "img1/Spell/135.png" }, { 4, "img1/Spell/067.png" } }, "bgm2/SE/Spell/20148.wav", nullptr },
    { 20149, 70, 30, 160, 1, 0, { { 0, "img1/Spell/072.png" }, { 1, "img1/Spell/141.png" }, { 2, "img1/Spell/113.png" }, { 3, "img1/Spell/135.png" }, { 4, "img1/Spell/159.png" } }, "bgm2/SE/Spell/20149.wav", nullptr },
    { 20150, 80, 50, 140, 1, 0, { { 0, "img1/Spell/188.png" }, { 1, "img1/Spell/192.png" }, { 2, "img1/Spell/159.png" }, { 3, "img1/Spell/114.png" }, { 4, "img1/Spell/085.png" }, { 5, "img1/Spell/075.png" }, { 6, "img1/Spell/026.png" } }, "bgm2/SE/Spell/20150.wav", nullptr },
    { 20151, 90, 40, 160, 0, 0, { { 0, "img1/Spell/026.png" }, { 1, "img1/Spell/027.png" }, { 2, "img1/Spell/244.png" }, { 3, "img1/Spell/084.png" }, { 4, "img1/Spell/159.png" }, { 5, "img1/Spell/087.png" }, { 6, "img1/Spell/253.png" } }, "bgm1/SE/Spell/20102.wav", "bgm1/SE/Spell/20105.wav" },
    { 20152, 80, 48, 150, 1, 0, { { 0, "img1/Spell/188.png" }, { 1, "img1/Spell/192.png" }, { 2, "img1/Spell/159.png" }, { 3, "img1/Spell/114.png" }, { 4, "img1/Spell/026.png" }, { 5, "img1/Spell/027.png" } }, "bgm1/SE/Spell/20105.wav", nullptr },
    { 20153, 80, 48, 150, 1, 0, { { 0, "img1/Spell/180.png" }, { 1, "img1/Spell/188.png" }, { 2, "img1/Spell/159.png" }, { 3, "img1/Spell/105.png" }, { 4, "img1/Spell/026.png" }, { 5, "img1/Spell/016.png" } }, "bgm1/SE/Spell/20105.wav", nullptr },
    { 20154, 80, 55, 0, 0, 0, {  }, "bgm1/SE/Spell/20105.wav", nullptr },
    { 20155, 80, 40, 160, 0, 0, { { 0, "img2/Spell/380.png" } }, "bgm1/SE/Spell/20062.wav", nullptr },
    { 20156, 100, 70, 160, 0, 0, { { 1, "img1/Spell/031.png" }, { 2, "img2/Spell/329.png" }, { 4, "img2/Spell/327.png" }, { 5, "img1/Spell/031.png" } }, "bgm2/SE/Spell/20156.wav", nullptr },
    { 20157, 80, 55, 0, 0, 0, {  }, "bgm1/SE/Spell/00515.wav", nullptr },
    { 20158, 90, 50, 160, 0, 0, { { 0, "img1/Spell/026.png" }, { 1, "img1/Spell/027.png" }, { 2, "img1/Spell/244.png" }, { 3, "img1/Spell/084.png" }, { 4, "img1/Spell/159.png" }, { 5, "img2/Spell/318.png" } }, "bgm2/SE/Spell/20158.wav", nullptr },
    { 20159, 80, 55, 0, 0, 0, {  }, "bgm1/SE/Spell/00503.wav", nullptr },
    { 20160, 84, 50, 160, 0, 0, { { 0, "img2/Spell/379.png" }, { 1, "img2/Spell/318.png" } }, "bgm2/SE/Spell/20160.wav", nullptr },
    { 20161, 66, 36, 160, 0, 0, { { 0, "img1/Spell/032.png" } }, "bgm1/SE/Spell/00521.wav", "bgm1/SE/Spell/00516.wav" },
    { 20162, 60, 30, 160, -1, 0, {  }, nullptr, nullptr },
    { 20163, 60, 30, 160, -1, 0, {  }, nullptr, nullptr },
    { 20164, 60, 30, 160, -1, 0, {  }, nullptr, nullptr },
    { 20165, 60, 30, 160, -1, 0, {  }, nullptr, nullptr },
    { 20166, 60, 30, 160, -1, 0, {  }, nullptr, nullptr },
    { 20167, 80, 55, 0, 0, 0, {  }, "bgm1/SE/Spell/00515.wav", nullptr },
    { 20168, 50, 20, 128, 1, 0, { { 0, "img1/Spell/034.png" }, { 1, "img1/Spell/035.png" } }, "bgm1/SE/Spell/00511.wav", nullptr },
    { 20169, 60, 30, 160, 0, 0, { { 0, "img2/Spell/316.png" }, { 1, "img1/Spell/033.png" }, { 2, "img2/Spell/317.png" }, { 3, "img1/Spell/032.png" } }, "bgm2/SE/Spell/20117.wav", nullptr },
    { 20170, 66, 25, 128, 1, 0, { { 0, "img1/Spell/103.png" }, { 1, "img2/Spell/371.png" } }, "bgm1/SE/Spell/20001.wav", "bgm1/SE/Spell/00511.wav" },
    { 20171, 60, 25, 160, 1, 0, { { 0, "img1/Spell/114.png" }, { 1, "img1/Spell/084.png" }, { 2, "img1/Spell/027.png" } }, "bgm1/SE/Spell/20042.wav", nullptr },
    { 20172, 60, 30, 160, 1, 0, {  }, "bgm1/SE/Spell/20009.wav", nullptr },
    { 20173, 60, 30, 160, 1, 0, {  }, "bgm1/SE/Spell/20009.wav", nullptr },
};
// clang-format on

int Live(platform::HandleKind kind)
{
    // The count takes in whatever is alive at the moment of the call, so the test notes it before
    // the cast and compares differences. Handles that were already there then have no influence on
    // the result.
    return platform::LiveHandles(kind);
}

// Joins the animation fixture, which supplies the cast and the system, with one row of the table
// as the parameter. The framework builds a new fixture object for each row, so the skills are
// tested independently of one another.
class LateSkillFrameTest : public AnimationFixture, public testing::WithParamInterface<HeadCase> {};

// The row is played in frame order from 0, as the battle would see it: after each Animate call the
// return value, the live handles and the sounds just played are compared with the row. The slots
// are looked at once, on the load frame. After the last frame the test calls Animate three more
// times and then expects the handle counts to be back where they were before the cast.
TEST_P(LateSkillFrameTest, LoadsOnItsFramePlaysItsSoundsHitsAndReleasesEverything)
{
    const HeadCase& c = GetParam();
    int pictureCount = 0;
    // The bound is tested first so that a list filling all ten entries would not be read past its
    // end. Entries are counted, not slots: 20086 gives 5 although its highest slot is 8.
    while (pictureCount < 10 && c.pictures[pictureCount].path)
        ++pictureCount;
    // Serves twice: as the number of sound handles to expect, and as the limit below which sound
    // slots must be filled. The second use holds because a second sound is listed only where there
    // is a first.
    const int soundCount = (c.sound ? 1 : 0) + (c.secondSound ? 1 : 0);
    // Skill 20096 loads both sounds on frame 1, so its second one is held, silent, for fourteen
    // frames before it is played.
    const int secondFrame = c.number == 20096 ? 15 : 1;

    // The list has to be declared ahead of the watch that is built on it, because locals are
    // destroyed in reverse order. Both stand before the cast so that loads on any frame are
    // covered, and the list is read once at the end.
    std::vector<std::string> missing;
    const MissingFiles watch(missing);
    // Taken before the cast, so that handles made by the cast itself would also count against the
    // skill and not slip into the starting figures.
    const int pictures = Live(platform::HandleKind::Picture), screens = Live(platform::HandleKind::Screen);
    const int sounds = Live(platform::HandleKind::Sound);
    // The reference is used until after the end of the animation, where the stored lengths, the
    // work area and the extra Animate calls are checked.
    CSpell& spell = CastByEnemy(c.number);
    // No frame has been played yet, so the veil must already have its value when the cast returns.
    // The value is not compared again on later frames.
    EXPECT_EQ(static_cast<CAction&>(spell).Look().look.darkness, c.veil);
    // Frames must be played in order and without gaps, since loading, sound and release depend on
    // particular frames being reached. The ASSERT checks inside end the row at its first wrong
    // frame, which keeps one late load from being reported dozens of times.
    for (int frame = 0; frame < c.totalFrames; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        // The log keeps growing over the frames, so its length before the call marks where this
        // frame's sounds begin.
        const size_t logged = platform::SoundLog().size();
        // Clears what the previous frame may have set, so that no shake carries over into this
        // one. The test itself makes no claim about the amplitude.
        system().ShakeAmplitude = 0;
        // This call also does the frame's work, so it must come before the handle and sound checks
        // below. For 20072, with its hit at 15, frame 14 must give 0 and frame 15 must give 1.
        ASSERT_EQ(spell.Animate(frame), frame >= c.hitFrame ? 1 : 0);
        // Loading is all or nothing. For 20068, which loads on frame 1, this is false on frame 0
        // and no pictures or sounds may be live; from frame 1 on it is true and two pictures and
        // one sound are expected. A load frame of -1 keeps it false throughout.
        const bool loaded = c.loadFrame >= 0 && frame >= c.loadFrame;
        // The second form's picture belongs to the caster from the hit frame on, not to the action.
        const int casterPicture = c.number == 20123 && frame >= c.hitFrame ? 1 : 0;
        // Checked on each frame, so a picture that is loaded late, loaded again or dropped before
        // the end shows up at once. For 20123 the difference is 1 on frames 0 to 59 and 2 on
        // frames 60 to 89, when the caster's picture is added to the skill's own.
        ASSERT_EQ(Live(platform::HandleKind::Picture) - pictures, (loaded ? pictureCount : 0) + casterPicture);
        // The load frame plays no part here: screens must be there from frame 0 to the last frame,
        // and rows with a 0 must not create one at all.
        ASSERT_EQ(Live(platform::HandleKind::Screen) - screens, c.screens);
        // Sounds stay loaded for the whole animation, not only until they have been played.
        ASSERT_EQ(Live(platform::HandleKind::Sound) - sounds, loaded ? soundCount : 0);
        // Left empty on most frames, which makes the comparison fail for a sound that is repeated
        // or played at the wrong time. Where both sounds fall on frame 1, as for 20130, the order
        // counts too: slot 0 first, then slot 1.
        std::vector<std::string> expected;
        if (frame == 1 && c.sound)
            expected.push_back(c.sound);
        // A separate test rather than an else branch, because both sounds may be due on the same
        // frame.
        if (frame == secondFrame && c.secondSound)
            expected.push_back(c.secondSound);
        ASSERT_EQ(SoundPlaysSince(logged), expected);
        // The totals above cannot tell whether a picture went into the right slot, so the slots
        // are compared here, once. Rows with load frame -1 never get this far, as the loop starts
        // at 0.
        if (frame == c.loadFrame) {
            // Goes through the full range of slots and not just the listed ones, so a handle put
            // into a slot that should be empty is found as well.
            for (int slot = 0; slot < kSpellHandleCount; ++slot) {
                // The path must be tested along with the slot because the unused entries at the
                // end of a list carry slot 0. For 20086, whose files start at slot 4, slot 0 would
                // otherwise count as listed. The second half adds the screens, which have no path:
                // slots 0 and 1 for 20103.
                const bool listed
                    = std::ranges::any_of(c.pictures, [&](const SlotFile& f) { return f.path && f.slot == slot; })
                    || slot < c.screens;
                EXPECT_EQ(spell.pictures[slot] != 0, listed) << "picture slot " << slot;
                // Sounds have no slot numbers in the row: they fill the slots from 0 without a
                // gap, so one sound means slot 0 alone and two mean slots 0 and 1.
                EXPECT_EQ(spell.sounds[slot] != 0, slot < soundCount) << "sound slot " << slot;
            }
        }
    }
    // The loop has shown how the skill behaves; these two lines check that the lengths stored in
    // the object say the same.
    EXPECT_EQ(spell.TotalFrames, c.totalFrames);
    EXPECT_EQ(spell.HitFrame, c.hitFrame);
    // Records stay within the first 70,000 ints; only the ten named cells at the end lie beyond them.
    for (int i = 70'000; i < 99'990; ++i)
        ASSERT_EQ(spell.AnimWork[i], 0) << "work int " << i;
    // The end must be a stable answer: being asked again after the release still gives 2. For a
    // skill of 60 frames these are frames 60, 61 and 62. The handle counts are compared only
    // afterwards, so a repeated release or a fresh load in these calls would be noticed.
    for (int frame = c.totalFrames; frame <= c.totalFrames + 2; ++frame)
        EXPECT_EQ(spell.Animate(frame), 2);
    // The picture that 20123 gives to its caster has to outlive the action, so one more than at
    // the start remains.
    const int kept = c.number == 20123 ? 1 : 0;
    EXPECT_EQ(Live(platform::HandleKind::Picture), pictures + kept) << "every picture released, none twice";
    EXPECT_EQ(Live(platform::HandleKind::Screen), screens);
    EXPECT_EQ(Live(platform::HandleKind::Sound), sounds);
    // The first missing path is fetched only when the check fails, and then the list has at least
    // one entry. A passing run never calls front() on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.front();
    // The last frames may have set a shake again, so it is cleared before the test body is left.
    system().ShakeAmplitude = 0;
}

// Turns the row's number into the test's name, such as Skill20063, so that a single skill can be
// picked with a filter. The framework requires these names to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Heads, LateSkillFrameTest, testing::ValuesIn(kHeadCases),
    [](const auto& info) { return "Skill" + std::to_string(info.param.number); });

// Works on the table of names alone, without casting anything. The width limits are checked row by
// row, while the shared names can be compared only after the whole table has been read.
TEST(LateSkillNameTest, EveryNameFitsItsFieldAndTheSharedOnesAgree)
{
    // Keyed by skill number, so the comparisons below do not depend on the order of the rows. If a
    // number came twice, the later name would replace the earlier one.
    std::map<int, std::string> names;
    for (const auto& row : late_skill_rows::kLateSkillNames) {
        // A width of 0 would mean an empty name. The upper limit is inclusive: 127 still passes
        // and 128 does not.
        EXPECT_GT(cp932::TextWidth(row.name), 0) << row.number;
        EXPECT_LE(cp932::TextWidth(row.name), 127) << row.number;
        names[row.number] = row.name;
    }
    // These pairs are different skills that show the same name, so a change to one has to be made
    // to the other too.
    EXPECT_EQ(names[20157], names[20167]);
    EXPECT_EQ(names[20172], names[20173]);
}

} // namespace

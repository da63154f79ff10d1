// File names of the pictures and music whose names the game chooses itself: enemy pictures, music tracks, the
// built-in character pictures and the keepers of the town. The game loads through these functions and the asset
// generator (make-assets) writes its stand-in files under the same names, so the two can never drift apart.
//
// Every path is relative to the game folder. Names are UTF-8.
//
// Owners of other areas: take names from here, never spell a path of these families by hand.
// - Enemy classes load `EnemyPicturePath(number, variant)` and copy `EnemyDisplayName(number)` into their name
//   field. To rename an enemy, edit its row in asset_names.cpp; the picture follows.
// - `CSystem::PlayBgm` loads `BgmPath(code)`.
// - Portraits: `CharaGraphPath(roster, size)` is the player's override, `CharaPicturePath(roster, size)` the built-in
//   fallback. The stems and names come from the party's roster table (party/roster_names.h); the enemy classes that
//   are roster characters take their display name from it through `EnemyDisplayName`.
#pragma once

#include <span>
#include <string>

/// Sizes of a character picture: the large standing picture (_L), the small face (_S), the very small face (_SS).
enum class CharaSize { Large, Small, VerySmall };

// Enemies

/// The picture an enemy class loads for its variant: "img1/Enemy/" or "img2/Enemy/", the class's two-digit group, "_",
/// the picture name, ".png". Empty when the class loads no picture for that variant (variant 0 for every class; 9094
/// also for every variant but 1 and 2) or when the number names no class. form 2 and 3 are the later forms of 9202
/// (its files end in the digits 1, 2 and 3); other classes ignore form.
std::string EnemyPicturePath(int number, int variant, int form = 1);
/// The picture that shows nothing, swapped in when an enemy turns invisible.
std::string EmptyEnemyPicturePath();
/// The enemy's display name (UTF-8), the text of its name field; "" for an unknown number.
const char* EnemyDisplayName(int number);

// Music

/// The track of a music code, or "" for 0 and for codes that name no track.
std::string BgmPath(int code);
/// Every music code that names a track, in increasing order.
std::span<const int> BgmCodes();

// Characters

/// "CharaGraph/NN_L.png" (_S, _SS): the player's own picture, tried before the built-in one.
std::string CharaGraphPath(int roster, CharaSize size);
/// The built-in picture of roster character 1 to 48 under img1/Chara/ (the very small faces of 27, 30 and 31 under
/// img2/Chara/); "" for any other number.
std::string CharaPicturePath(int roster, CharaSize size);
/// Another look of a roster character that some events show: look 2 is stem + "2_L.png" / "2_S.png", look 3 stem +
/// "3_L.png" / "3_S.png" (roster 7 has look 2, roster 40 looks 2 and 3).
std::string CharaAltPicturePath(int roster, int look, CharaSize size);
/// The file stem of a roster character's built-in pictures (ASCII), "" outside 1 to 48.
const char* CharaFileStem(int roster);
const char* CharaFullName(int roster);
const char* CharaShortName(int roster);

/// The leader's walking sheet in the dungeon: img1/Dungeon/ + the lead character's stem + ".png".
std::string LeaderSheetPath();

// The town

/// The keeper's large picture of town facility 1 to 5 and of the save and load facility 7; "" otherwise.
std::string KeeperPicturePath(int facility);
/// Picture 0 to 14 of the save and load menu: img1/Town/ + the save keeper's stem + "_Other00.png" ...
std::string SaveLoadPicturePath(int index);
/// Picture 0 to 14 of a load list: 0 "img1/Title/Load01.png", 1 to 13 the save and load menu's pictures of the
/// same index, 14 "img1/Title/Load14.png".
std::string LoadScreenPicturePath(int index);

// Floors

/// The name of floor 1 to 21 (UTF-8), which the dungeon's title line writes and the floor's title picture shows; ""
/// for any other number.
const char* FloorName(int floor);

// Event figures: people of the story who are not roster characters, shown as a standing picture and a face.

/// Event figures by number (the speaker id an event gives them); the picture pair under img1/Chara/.
std::string EventFigurePicturePath(int figure, CharaSize size);
/// Every figure number with pictures, for the asset generator.
std::span<const int> EventFigures();

// For the asset generator: every enemy picture file with the number of the class that owns it.

struct EnemyPictureFile {
    int number;
    std::string path;
};
/// Each file once, however many classes share it.
std::span<const EnemyPictureFile> AllEnemyPictureFiles();

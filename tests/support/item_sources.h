// Where the game's items come from, read from its tables: the enemies that drop an item and the floors they are met
// on, the chests that hold it, the shop's goods, the workshop's recipes and what the story's events and the
// achievements hand over. The checks of what a text says of an item's source hold the text to these.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace item_sources {

enum class Source { Drop, Shop, Chest, Reward, Recipe };

/// One line a scripted event says.
struct StoryLine {
    int event;
    int step;
    int speaker;
    std::string text;
};

/// What the story's events hold besides their lines: the items they hand over and the enemies they fight, by floor.
struct Story {
    std::vector<StoryLine> lines;
    std::set<int> handedOver;
    /// The items each ending takes from the bag together, where it takes any: what one exchange or repair uses up.
    std::vector<std::set<int>> usedUp;
    std::map<int, std::set<int>> fought; ///< by the floor of the event
};

/// Every scripted event the factory makes, read once.
const Story& TheStory();
/// The floor whose placement rows hold marker `number` with `param` (any param when -1), 0 for none.
int PlacedOn(int number, int param = -1);
/// The enemies met on a floor: its random encounters, its wanderers and the ones its events fight.
std::set<int> MetOn(int floor);
/// The enemies that live on a floor: its random encounters and its wanderers.
std::set<int> LivesOn(int floor);
/// The enemies that drop `item`: a traits row that lists it on an enemy with a stat set that registers drops, or a
/// boss's turn rule that hands it over.
std::set<int> DroppersOf(int item);
/// The floors on which an enemy that drops `item` is met.
std::set<int> DropFloorsOf(int item);
/// The floors of the chests that hold `item`; 0 stands for a chest no floor places.
std::set<int> ChestFloorsOf(int item);
/// Whether `item` comes from `source`, on `floor` when it is not 0 (a drop or a chest).
bool ComesFrom(int item, Source source, int floor = 0);

} // namespace item_sources

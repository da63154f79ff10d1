// The README's controls table against the keys as the game handles them: each keyboard key a row names is held on
// the keyboard (not as pad bits) and must do what the row says, in the dungeon where the row's action lives there.
#include "dungeon_world.h"
#include "support/readme_controls.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using platform::Key;

struct NamedKey {
    Key key;
    int facing; // the way it walks, for a direction key
};

// The README's names of keys; a name the table uses that is not here fails the test, so a new key is looked at.
const std::map<std::string, std::vector<NamedKey>>& KeysByName()
{
    static const std::map<std::string, std::vector<NamedKey>> names = {
        { "arrow keys",
            { { Key::Up, CDungeon::kUp }, { Key::Down, CDungeon::kDown }, { Key::Left, CDungeon::kLeft },
                { Key::Right, CDungeon::kRight } } },
        { "numeric pad 2, 4, 6, 8",
            { { Key::Numpad2, CDungeon::kDown }, { Key::Numpad4, CDungeon::kLeft }, { Key::Numpad6, CDungeon::kRight },
                { Key::Numpad8, CDungeon::kUp } } },
        { "Z", { { Key::Z, 0 } } },
        { "X", { { Key::X, 0 } } },
        { "A", { { Key::A, 0 } } },
    };
    return names;
}

class ControlsTableTest : public testing::Test {
protected:
    ControlsTableTest()
    {
        world.Floor({ "###", "###", "###" });
        world.Member(0, 1);
        world.dungeon->Floor = 1;
    }
    ~ControlsTableTest() override { Release(); }

    struct After {
        int state, facing;
    };
    // One frame of the dungeon with the key held, from an idle stand in the middle of an open floor; then a frame
    // with nothing held, so that the next press triggers again.
    After PressInDungeon(Key key)
    {
        world.Stand(1, 1, CDungeon::kDown);
        platform::HeadlessSetKey(key, true);
        world.Frame();
        const After after{ world.dungeon->DungeonState, world.dungeon->Facing };
        Release();
        world.Frame();
        return after;
    }
    int PadBitsOf(Key key)
    {
        platform::HeadlessSetKey(key, true);
        const int bits = dx_get_pad_state(DX_INPUT_KEY_PAD1);
        Release();
        return bits;
    }
    static void Release()
    {
        for (int k = 0; k < int(Key::Count); ++k)
            platform::HeadlessSetKey(Key(k), false);
    }

    DungeonWorld world;
};

TEST_F(ControlsTableTest, EveryKeyTheReadmeNamesDoesWhatItsRowSays)
{
    const std::map<std::string, std::function<void(const NamedKey&)>> checks = {
        { "walk, move a cursor",
            [&](const NamedKey& k) {
                const After after = PressInDungeon(k.key);
                EXPECT_EQ(after.state, CDungeon::kStateWalking);
                EXPECT_EQ(after.facing, k.facing);
            } },
        { "decide", [&](const NamedKey& k) { EXPECT_EQ(PadBitsOf(k.key), DX_PAD_DECIDE); } },
        { "cancel, go back", [&](const NamedKey& k) { EXPECT_EQ(PadBitsOf(k.key), DX_PAD_CANCEL); } },
        { "camp menu (town and dungeon)",
            [&](const NamedKey& k) { EXPECT_EQ(PressInDungeon(k.key).state, CDungeon::kStateToCamp); } },
        { "dungeon map", [&](const NamedKey& k) { EXPECT_EQ(PressInDungeon(k.key).state, CDungeon::kStateFullMap); } },
    };
    const std::vector<ControlsRow> rows = ReadmeControls();
    std::set<std::string> seen;
    for (const ControlsRow& row : rows) {
        SCOPED_TRACE(row.action);
        const auto check = checks.find(row.action);
        ASSERT_NE(check, checks.end()) << "a row this test does not know";
        seen.insert(row.action);
        EXPECT_FALSE(row.keyboard.empty());
        for (const std::string& name : row.keyboard) {
            SCOPED_TRACE(name);
            const auto keys = KeysByName().find(name);
            ASSERT_NE(keys, KeysByName().end()) << "a key name this test does not know";
            for (const NamedKey& k : keys->second)
                check->second(k);
        }
    }
    EXPECT_EQ(seen.size(), checks.size()) << "every action has its row";
}

} // namespace

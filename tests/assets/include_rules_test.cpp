// Which sources may include which headers: the platform layer knows nothing of the game and the game knows it only
// through dx.h, and the headers that declare a content family's per-number classes (enemies, actions, events) are
// reached only through that family's factory, so a new class never has a second place that has to know it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Source {
    std::string path; ///< relative to the source root, with '/' separators: "src/battle/enemy_factory.cpp"
    /// The includes of the sources' own headers, as written: every quoted one ("battle/battle.h"), and every one in
    /// angle brackets that names a header under src/ (<battle/battle.h> finds it as well).
    std::vector<std::string> includes;
    std::string text;
};

std::vector<Source> ReadSources(const fs::path& root)
{
    static const std::regex include(R"re(^\s*#\s*include\s*(["<])([^">]+)[">])re");
    std::vector<Source> sources;
    for (const char* folder : { "src", "tests", "bench", "fuzz", "assets" }) {
        if (!fs::exists(root / folder))
            continue;
        for (const auto& item : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = item.path().extension().string();
            if (ext != ".cpp" && ext != ".h")
                continue;
            Source source{ fs::relative(item.path(), root).generic_string(), {}, {} };
            std::ifstream in(item.path());
            for (std::string line; std::getline(in, line);) {
                std::smatch m;
                if (std::regex_search(line, m, include) && (m[1] == "\"" || fs::exists(root / "src" / m[2].str())))
                    source.includes.push_back(m[2].str());
                source.text += line + '\n';
            }
            sources.push_back(std::move(source));
        }
    }
    return sources;
}

std::string Area(const std::string& path)
{
    const size_t first = path.find('/');
    const size_t second = path.find('/', first + 1);
    return first == std::string::npos || second == std::string::npos ? "" : path.substr(first + 1, second - first - 1);
}

// Read once a program: walking and matching every source was most of each check's time.
const std::vector<Source>& AllSources()
{
    static const std::vector<Source> sources = [] {
        const char* root = std::getenv("VORLAINE_SOURCE_DIR");
        return root ? ReadSources(root) : std::vector<Source>{};
    }();
    return sources;
}

class IncludeRulesTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("VORLAINE_SOURCE_DIR"), nullptr) << "ctest sets VORLAINE_SOURCE_DIR";
        ASSERT_FALSE(sources.empty());
    }

    const std::vector<Source>& sources = AllSources();
};

TEST_F(IncludeRulesTest, ThePlatformLayerIncludesNoGameHeader)
{
    int seen = 0;
    for (const Source& s : sources) {
        if (!s.path.starts_with("src/platform/"))
            continue;
        ++seen;
        for (const std::string& header : s.includes)
            EXPECT_TRUE(header.starts_with("platform/")) << s.path << " includes " << header;
    }
    EXPECT_GT(seen, 0);
}

// The platform's files may move and split as they like behind the kit's header; tests and benches may look inside.
TEST_F(IncludeRulesTest, TheGameReachesThePlatformOnlyThroughTheKit)
{
    int seen = 0;
    for (const Source& s : sources) {
        if (!s.path.starts_with("src/") || s.path.starts_with("src/platform/"))
            continue;
        for (const std::string& header : s.includes) {
            if (!header.starts_with("platform/"))
                continue;
            ++seen;
            EXPECT_EQ(header, "platform/dx.h") << s.path;
        }
    }
    EXPECT_GT(seen, 0);
}

TEST_F(IncludeRulesTest, FamilyHeadersAreIncludedOnlyByTheirFactoryAndTheirOwnArea)
{
    struct Family {
        std::regex perNumberClass;
        const char* factory;
    };
    const Family families[] = {
        { std::regex(R"(\bclass\s+CEnemy_\d+\b)"), "src/battle/enemy_factory.cpp" },
        { std::regex(R"(\bclass\s+CSpell_\d+\b)"), "src/battle/spell_factory.cpp" },
        { std::regex(R"(\bclass\s+CEvent\d+\b)"), "src/dungeon/event_factory.cpp" },
    };
    int familyHeaders = 0;
    for (const Source& header : sources) {
        if (!header.path.starts_with("src/") || !header.path.ends_with(".h"))
            continue;
        for (const Family& family : families) {
            if (!std::regex_search(header.text, family.perNumberClass))
                continue;
            ++familyHeaders;
            const std::string name = header.path.substr(4); // as it is included: "events/map/map_objects.h"
            const std::string area = Area(header.path);
            for (const Source& s : sources) {
                const bool includes = std::find(s.includes.begin(), s.includes.end(), name) != s.includes.end();
                if (includes && s.path != family.factory && Area(s.path) != area)
                    ADD_FAILURE() << s.path << " includes " << name << ", whose classes only " << family.factory
                                  << " and " << area << "/ may know";
            }
        }
    }
    EXPECT_GT(familyHeaders, 0);
}

// The dungeon and the events start battles and read what a battle will meet; they reach the battle only through the
// faces made for that, so the battle's own state and drawing can change without them.
TEST_F(IncludeRulesTest, TheDungeonAndTheEventsReachTheBattleOnlyThroughItsFaces)
{
    const std::vector<std::string> faces{ "battle/battle_start.h", "battle/battle_read_ahead.h", "battle/unit.h" };
    int seen = 0;
    for (const Source& s : sources) {
        if (!s.path.starts_with("src/dungeon/") && !s.path.starts_with("src/events/"))
            continue;
        for (const std::string& header : s.includes) {
            if (!header.starts_with("battle/"))
                continue;
            ++seen;
            EXPECT_TRUE(std::find(faces.begin(), faces.end(), header) != faces.end())
                << s.path << " includes " << header << ": the dungeon and the events know the battle by its faces";
        }
    }
    EXPECT_GT(seen, 0);
}

} // namespace

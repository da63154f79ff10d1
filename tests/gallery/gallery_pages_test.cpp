// Every page of the town's facilities and of the camp has its shot in the gallery. The pages are read from the
// game's sources, as the values each state field's constants give under the comment that names the field, so a page
// added to the game without a shot fails here, without the gallery being run.
#include "gallery/gallery_pages.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

struct SourceState {
    std::string field;
    std::string constant;
    int value;
    std::string file;
};

// Fields whose values are no facility's or camp's page: the screen the town shows (whose pages are the facilities'
// own fields), the hub's states, where the camp was opened from, and a mark of a skill list's rows.
const std::vector<std::string> kNotPageFields = { "TownFacility", "HubState", "OpenedFrom", "SkillMark" };

// The constants that follow a comment naming one or more fields in backticks and saying "values", up to the first
// line that is neither a constant nor a comment.
std::vector<SourceState> StatesIn(const std::filesystem::path& file)
{
    static const std::regex constant(R"(^\s*(?:static\s+)?constexpr\s+int\s+(k\w+)\s*=\s*(-?\d+)\s*;\s*$)");
    static const std::regex fieldName("`(\\w+)`");
    std::vector<SourceState> states;
    std::ifstream in(file);
    std::string line, comment;
    std::vector<std::string> fields;
    bool inGroup = false;
    while (std::getline(in, line)) {
        const size_t text = line.find_first_not_of(" \t");
        const bool isComment = text != std::string::npos && line.compare(text, 2, "//") == 0;
        std::smatch m;
        if (isComment) {
            comment += line;
        } else if (std::regex_match(line, m, constant)) {
            if (comment.find("values") != std::string::npos) {
                fields.clear();
                for (std::sregex_iterator it(comment.begin(), comment.end(), fieldName), end; it != end; ++it)
                    fields.push_back((*it)[1]);
                inGroup = !fields.empty();
            }
            comment.clear();
            if (inGroup)
                for (const std::string& field : fields)
                    states.push_back({ field, m[1], std::stoi(m[2]), file.filename().string() });
        } else {
            inGroup = false;
            comment.clear();
        }
    }
    return states;
}

std::vector<SourceState> GamePages()
{
    const char* root = std::getenv("VORLAINE_SOURCE_DIR");
    if (root == nullptr)
        return {};
    std::vector<SourceState> pages;
    for (const char* folder : { "src/town", "src/menu" })
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(root) / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp")
                continue;
            for (SourceState& s : StatesIn(entry.path()))
                if (std::ranges::find(kNotPageFields, s.field) == kNotPageFields.end())
                    pages.push_back(std::move(s));
        }
    return pages;
}

TEST(GalleryPages, EveryPageTheGameDefinesHasAShot)
{
    const std::vector<SourceState> pages = GamePages();
    ASSERT_FALSE(pages.empty()) << "no state constants read under VORLAINE_SOURCE_DIR";
    for (const SourceState& page : pages) {
        const bool shot = std::ranges::any_of(
            kPageShots, [&](const PageShot& row) { return row.field == page.field && row.state == page.value; });
        EXPECT_TRUE(shot) << page.field << " " << page.value << " (" << page.constant << ", " << page.file
                          << ") has no gallery shot";
    }
}

// A row of the table that names no state of the game (a state renumbered, a field renamed, a comment the reading
// above no longer finds) would leave a page unchecked.
TEST(GalleryPages, EveryShotStandsForAStateTheGameDefines)
{
    const std::vector<SourceState> pages = GamePages();
    const auto defined = [&](std::string_view field, int value) {
        return std::ranges::any_of(pages, [&](const SourceState& s) { return s.field == field && s.value == value; });
    };
    for (const PageShot& row : kPageShots) {
        SCOPED_TRACE(std::string(row.shot));
        EXPECT_TRUE(defined(row.field, row.state)) << row.field << " " << row.state;
        EXPECT_TRUE(defined(row.field, row.SeenIn())) << row.field << " " << row.SeenIn();
    }
}

} // namespace

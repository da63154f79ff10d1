// Every asset path spelled out in the game's sources must name a file of the list, or the game would load a file
// that make-assets never writes. Paths with printf fields must match at least one listed file.
#include "asset_list.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// One quoted path together with the source file it stands in. AssetLiterals collects these, and
// the test looks each one up in the asset list: as it stands, or through the regex of PatternOf
// when it holds a percent sign. The file serves only to say where a failing path was found.
struct Literal {
    std::string file;
    std::string path;
};

std::vector<Literal> AssetLiterals(const fs::path& sources)
{
    // The opening quote must stand right before one of the four folders and the closing quote
    // right after the extension, so a path joined from several literals is not seen. Group 1 is
    // the path without its quotes.
    static const std::regex literal(R"re("((?:img1|img2|bgm1|bgm2)/[^"\\<>]*\.(?:png|wav|ogg))")re");
    std::vector<Literal> found;
    for (const auto& item : fs::recursive_directory_iterator(sources)) {
        const std::string ext = item.path().extension().string();
        if (ext != ".cpp" && ext != ".h")
            continue;
        std::ifstream in(item.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        for (std::sregex_iterator it(body.begin(), body.end(), literal), end; it != end; ++it)
            found.push_back({ item.path().string(), (*it)[1].str() });
    }
    return found;
}

// "img1/Battle/Result%02d.png" -> img1/Battle/Result\d{2}\.png
std::regex PatternOf(const std::string& path)
{
    static const std::regex field(R"(%0?(\d*)d|%s)");
    std::string pattern;
    size_t last = 0;
    // Escapes the regex specials in the plain stretches between fields; without it the dot of
    // ".png" would match any character.
    auto quote
        = [](const std::string& s) { return std::regex_replace(s, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)"); };
    for (std::sregex_iterator it(path.begin(), path.end(), field), end; it != end; ++it) {
        pattern += quote(path.substr(last, size_t(it->position()) - last));
        const std::string width = (*it)[1].str();
        // "%s" accepts any text but an empty one, "%d" one or more digits, and "%02d" exactly two.
        pattern += it->str() == "%s" ? ".+" : width.empty() ? "\\d+" : "\\d{" + width + "}";
        last = size_t(it->position() + it->length());
    }
    return std::regex(pattern + quote(path.substr(last)));
}

TEST(SourcePaths, EveryAssetPathInTheSourcesIsListed)
{
    const char* root = std::getenv("VORLAINE_SOURCE_DIR");
    ASSERT_NE(root, nullptr) << "ctest sets VORLAINE_SOURCE_DIR";
    const std::vector<Literal> literals = AssetLiterals(fs::path(root) / "src");
    // With no literals the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(literals.empty());
    for (const Literal& l : literals) {
        SCOPED_TRACE(l.file);
        if (l.path.find('%') == std::string::npos) {
            EXPECT_NE(assets::FindAsset(l.path), nullptr) << l.path;
            continue;
        }
        const std::regex pattern = PatternOf(l.path);
        const bool matched = std::any_of(assets::AssetList().begin(), assets::AssetList().end(),
            [&](const assets::AssetEntry& e) { return std::regex_match(e.path, pattern); });
        EXPECT_TRUE(matched) << l.path << " matches no listed file";
    }
}

} // namespace

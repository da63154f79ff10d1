// Every checked page keeps the page rules (support/page_rules.h), each judged on the same shots of the page: taken
// once, plain and through the effect pass, and again from the keyed game folders.
#include "support/checked_pages.h"
#include "support/page_rules.h"
#include "support/page_shots.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class PageRules : public testing::TestWithParam<size_t> {};

TEST_P(PageRules, HoldOnThePage)
{
    const PageCase& page = CheckedPages()[GetParam()];
    std::string error;
    const PageShots shots = ShootForRules(page, error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_TRUE(HidesWhatIsUnder(page, shots));
    EXPECT_TRUE(StandInTheirBox(page, shots));
    EXPECT_TRUE(LabelsAreLegible(page, shots));
}

// The page's name with every character a test's name cannot hold as an underscore.
std::string PageName(const testing::TestParamInfo<size_t>& info)
{
    std::string name = CheckedPages()[info.param].name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Pages, PageRules, testing::Range(size_t(0), CheckedPages().size()), PageName);

} // namespace

// What a message must be to fit the message window: rows ("@" between them) that are not empty, at most 72 cp932
// bytes wide (the text starts at x 200 and the frame's inner edge stands near x 776), no "%", and no more rows than
// allowed.
#pragma once

#include "events/core/cp932_width.h"

#include <gtest/gtest.h>
#include <string_view>

inline constexpr int kWindowRowWidth = 72;

inline void ExpectMessageFits(std::string_view text, int maxRows)
{
    int rows = 0;
    for (std::size_t start = 0; start <= text.size(); ++rows) {
        const std::size_t end = std::min(text.find('@', start), text.size());
        const std::string_view row = text.substr(start, end - start);
        EXPECT_FALSE(row.empty()) << "row " << rows;
        EXPECT_LE(cp932::TextWidth(row), kWindowRowWidth) << row;
        EXPECT_EQ(row.find('%'), std::string_view::npos) << row;
        start = end + 1;
    }
    EXPECT_LE(rows, maxRows) << text;
}

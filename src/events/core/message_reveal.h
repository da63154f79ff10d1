// The typewriter of the message window: which part of a message shows once `limit` cp932 bytes are revealed.
#pragma once

#include "events/core/cp932_width.h"

#include <string_view>

/// Calls onLine(line, text) for each line of `message` that has something revealed, lines split at "@". A
/// character shows while the bytes before it stay under the limit; the limit is tested before each character, an
/// "@" included, which counts as one byte. Allocates nothing.
template <class OnLine> void RevealMessage(std::string_view message, int limit, OnLine&& onLine)
{
    std::size_t lineStart = 0;
    std::size_t pos = 0;
    int shown = 0;
    int line = 0;
    const auto emit = [&] {
        if (pos > lineStart)
            onLine(line, message.substr(lineStart, pos - lineStart));
    };
    while (pos < message.size() && shown < limit) {
        if (message[pos] == '@') {
            emit();
            ++line;
            ++pos;
            ++shown;
            lineStart = pos;
            continue;
        }
        shown += cp932::CharWidth(cp932::NextChar(message, pos));
    }
    emit();
}

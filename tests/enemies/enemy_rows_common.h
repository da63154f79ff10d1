// What the enemy tests' reference rows and battles share.
#pragma once

/// The kinds of an enemy as the tables keep them: bit k set for kind k.
constexpr int Kind(int k)
{
    return 1 << k;
}

/// The highest variant the makers of ordinary enemies use.
constexpr int kLastVariant = 11;

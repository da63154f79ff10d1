// Names each instance of a value-parameterised suite after its case's `name` field: the last argument of
// INSTANTIATE_TEST_SUITE_P, `ParamName()`.
#pragma once

#include <gtest/gtest.h>
#include <string>

struct ParamName {
    template <typename Case> std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return std::string(info.param.name);
    }
};

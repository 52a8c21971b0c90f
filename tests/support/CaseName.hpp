#pragma once

#include <gtest/gtest.h>

#include <string>

namespace bg::test {

/// Names the cases of a parameterised test after their `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& test) const {
        return test.param.name;
    }
};

} // namespace bg::test

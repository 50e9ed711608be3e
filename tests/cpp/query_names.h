// The names of a component's compiled queries, each checked to be a real query.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "components/Component.h"

inline std::set<std::string> compiledNames(const Component& component) {
    std::set<std::string> names;
    for (const auto& [name, compiled] : component.queries) {
        EXPECT_NE(compiled, nullptr) << name;
        names.insert(name);
    }
    return names;
}

/*
 * Checks the text form and uniqueness of generated identifiers.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/core/Guid.h"

using engine::Guid;

namespace {

TEST(Guid, LowerCaseGroupsOf8_4_4_4_12) {
    // The fixed 4 is the version digit of random identifiers, and the digit from 8 to b that opens
    // the fourth group holds the variant bits.
    const std::regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        std::string text = Guid::NewGuid().ToString();
        EXPECT_EQ(text.size(), 36u);
        EXPECT_TRUE(std::regex_match(text, shape)) << text;
        seen.insert(text);
    }
    // A set drops duplicates, so a smaller size means that some identifier was repeated.
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

}  // namespace

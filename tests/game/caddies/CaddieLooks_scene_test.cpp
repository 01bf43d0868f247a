// Caddie looks as the content gives them: the shipped caddies and the tutorial's Cath are drawn in
// colours of their own, a caddie without a look still gets a tinted one, and a broken look fails the
// load with its field.
#include <gtest/gtest.h>

#include <fstream>

#include "game/caddies/CaddieContent.h"
#include "game/items/BodyPartShapes.h"
#include "game/items/ItemCatalogueContent.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

class CaddieLooks : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::LoadResult result;
        items = ItemCatalogueContent::LoadFrom(kContent / "items", result);
        ASSERT_TRUE(items) << result.message;
    }
    /// Loads one caddie whose record carries `look` (a JSON member, or empty for none).
    std::unique_ptr<CaddieContent> LoadOne(const std::string& look, engine::LoadResult& result) {
        const std::filesystem::path file = dir.path() / "caddies.json";
        std::ofstream(file) << R"({"caddies": [{"id": "kim", "name": "Kim", "location": 1, )" << look
                            << R"("tree": {"startingItems": ["common_staff_1", "common_helmet_1", "common_armour_1", "common_gloves_1"]}}]})";
        return CaddieContent::LoadFrom(file, *items, result);
    }
    std::unique_ptr<ItemCatalogueContent> items;
    testing_support::TempDir dir;
};

// The body's layers are white shapes: a caddie left in the default colours is a blank silhouette
// whose eyes vanish into its face.
void ExpectDrawnInColour(const FriendlyObject& who) {
    EXPECT_NE(who.SkinColor, engine::Color::white()) << who.id;
    EXPECT_NE(who.EyeColor, who.SkinColor) << who.id << "'s eyes show on the face";
    EXPECT_NE(who.HairColor, engine::Color::white()) << who.id;
    EXPECT_NE(who.MouthColor, engine::Color::white()) << who.id;
    EXPECT_TRUE(who.HairObject && who.BeardObject && who.EyeObject) << who.id;
}

TEST_F(CaddieLooks, EveryShippedCaddieAndCathAreDrawnInColour) {
    for (const char* source : {"caddies", "tutorial/tutorial_party.json"}) {
        engine::LoadResult result;
        auto caddies = CaddieContent::LoadFrom(kContent / source, *items, result);
        ASSERT_TRUE(caddies) << result.message;
        ASSERT_FALSE(caddies->caddies_.empty()) << source;
        for (const auto& caddie : caddies->caddies_) ExpectDrawnInColour(*caddie);
    }
}

TEST_F(CaddieLooks, ALookGivesColoursShapesAndGenderAndBrowsFollowTheHair) {
    engine::LoadResult result;
    auto content = LoadOne(R"("look": {"male": false, "skin": "#9A6337", "eyes": "#3E8E5A", "hair": "#B03A2E", "hairStyle": 3,
                                       "beard": "#1E1A17", "beardStyle": 2, "lips": "#C9566B"}, )",
                           result);
    ASSERT_TRUE(content) << result.message;
    const CaddieObject& kim = *content->caddies_.front();
    engine::Color skin, hair, beard;
    ASSERT_TRUE(engine::Color::TryParseHex("#9A6337", skin) && engine::Color::TryParseHex("#B03A2E", hair) &&
                engine::Color::TryParseHex("#1E1A17", beard));
    EXPECT_FALSE(kim.isMale);
    EXPECT_EQ(kim.SkinColor, skin);
    EXPECT_EQ(kim.HairColor, hair);
    EXPECT_EQ(kim.EyebrowsColor, hair);
    EXPECT_EQ(kim.BeardColor, beard);
    EXPECT_EQ(kim.HairObject, &BodyPartShapes::Shared().hair[3]);
    EXPECT_EQ(kim.BeardObject, &BodyPartShapes::Shared().beard[2]);
}

TEST_F(CaddieLooks, WithoutALookACaddieIsStillTintedAndBeardless) {
    engine::LoadResult result;
    auto content = LoadOne("", result);
    ASSERT_TRUE(content) << result.message;
    ExpectDrawnInColour(*content->caddies_.front());
    EXPECT_EQ(content->caddies_.front()->BeardColor.a, 0.0f);
}

TEST_F(CaddieLooks, ABrokenLookFailsTheLoadNamingItsField) {
    const struct {
        const char* look;
        const char* field;
    } cases[] = {
        {R"("look": {"skin": "tan"}, )", "skin"},
        {R"("look": {"eyes": 3}, )", "eyes"},
        {R"("look": {"hairStyle": 9}, )", "hairStyle"},
        {R"("look": {"beardStyle": -1}, )", "beardStyle"},
        {R"("look": "red", )", "look"},
    };
    for (const auto& c : cases) {
        engine::LoadResult result;
        EXPECT_FALSE(LoadOne(c.look, result)) << c.look;
        EXPECT_NE(result.message.find(c.field), std::string::npos) << result.message;
    }
}

}  // namespace

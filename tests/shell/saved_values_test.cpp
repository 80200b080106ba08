// Arrays in one key, the shared saved values, and saved text that no writer of ours produced.

#include "shell/global_value.h"
#include "shell/player_prefs_extend.h"
#include "support/game.h"

namespace test {
namespace {

using namespace shell;
using host::store;
using P = PlayerPrefsExtend;

// Checks how typed values are turned into saved text and read back, and what readers make of text
// they would not have written. The tests write through `P` or `GlobalValue` and inspect the raw
// text in `store()`, or plant raw text there and read it through them. The last test does the same
// beneath a running `Game` instead of this fixture.
class SavedValues : public testing::Test {
protected:
    // googletest builds a new fixture for each TEST_F, so keys left by one test do not decide the
    // defaults seen by the next.
    host::Store store_{std::nullopt};
};

TEST_F(SavedValues, ArraysGoIntoOneTextAndComeBack) {
    EXPECT_TRUE(P::SetIntArray("i", {0, -3, 12}));
    EXPECT_EQ(store().get_string("i"), "0|-3|12");
    EXPECT_THAT(P::GetIntArray("i", 0, 10), testing::ElementsAre(0, -3, 12))
        << "defaults only for a missing key";

    EXPECT_TRUE(P::SetBoolArray("b", {true, false}));
    EXPECT_EQ(store().get_string("b"), "True|False");
    // Reading ignores case, though writing gives "True" and "False".
    store().set_string("b", "TRUE|false");
    EXPECT_THAT(P::GetBoolArray("b"), testing::ElementsAre(true, false));

    // Both numbers are exact in binary, so an exact comparison is fair.
    EXPECT_TRUE(P::SetFloatArray("f", {1.5f, -0.25f}));
    EXPECT_THAT(P::GetFloatArray("f"), testing::ElementsAre(1.5f, -0.25f));

    EXPECT_TRUE(P::SetStringArray("s", {"一", "", "a|b"}));
    EXPECT_THAT(P::GetStringArray("s"), testing::ElementsAre("一", "", "a|b"));
    // With '|' as separator the one element is stored unescaped and returns as two; the default
    // separator above kept "a|b" whole.
    EXPECT_TRUE(P::SetStringArray("t", '|', {"a|b"}));
    EXPECT_THAT(P::GetStringArray("t", '|'), testing::ElementsAre("a", "b")) << "a separator inside splits";
}

TEST_F(SavedValues, EmptyAndMissingArrays) {
    EXPECT_FALSE(P::SetIntArray("k", {}));
    EXPECT_FALSE(store().has("k"));
    EXPECT_THAT(P::GetIntArray("k", 7, 3), testing::ElementsAre(7, 7, 7));
    EXPECT_FALSE(store().has("k")) << "reading stores nothing";
    EXPECT_THAT(P::GetIntArray("k"), testing::IsEmpty());
    EXPECT_THAT(P::GetStringArray("k", '\n', "x", 2), testing::ElementsAre("x", "x"));
}

TEST_F(SavedValues, VectorsNeedThreeNumbers) {
    store().set_string("v", "1|2");
    EXPECT_EQ(P::GetVector3("v"), host::Vec3{0});
    store().set_string("v", "1|2|3|4");
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(P::GetVector3("v"), (host::Vec3{1, 2, 3}));
    P::SetVector3("v", {4, 5, 6});
    EXPECT_EQ(P::GetVector3("v"), (host::Vec3{4, 5, 6}));
}

TEST_F(SavedValues, TheSharedValuesAndTheirDefaults) {
    EXPECT_EQ(GlobalValue::UITpyeAppear, 1);
    EXPECT_EQ(store().get_int("uiTpyeAppear"), 1) << "stored when first read";
    EXPECT_EQ(GlobalValue::VideoAppear, 0);
    EXPECT_TRUE(store().has("videoAppear"));
    EXPECT_EQ(GlobalValue::GetNoTest_BL, 100);
    EXPECT_FALSE(store().has("getNoTest_BL"));
    // Only a stored 1 counts as on: 2 and -1 are nonzero and still read as false.
    for (const int stored : {0, 2, -1}) {
        store().set_int("allSoundPlay", stored);
        EXPECT_FALSE(GlobalValue::AllSoundPlay) << stored;
    }
    GlobalValue::AllSoundPlay = true;
    EXPECT_EQ(store().get_int("allSoundPlay"), 1);
    // A plain int sum would overflow here, 4995 past the limit.
    store().set_int("Coin", INT_MAX - 5);
    GlobalValue::Coin += 5000;
    EXPECT_EQ(GlobalValue::Coin, INT_MAX) << "a balance stops at the largest int";
}

TEST_F(SavedValues, RecordsThatAreShortOrGarbageReadAsTenFlags) {
    // The last text holds twelve entries, hence a check for at least ten.
    for (const char* saved : {"1|0|1", "zebra", "", "0|0|0|0|0|0|1|0|0|0|5|5"}) {
        store().set_string("TheRecordNumber", saved);
        GlobalValue::LoadRecords();
        EXPECT_GE(GlobalValue::TheRecordNumber->size(), 10u) << saved;
    }
    store().set_string("TheRecordNumber", "1|0|1");
    GlobalValue::LoadRecords();
    EXPECT_THAT(*GlobalValue::TheRecordNumber, testing::ElementsAre(1, 0, 1, 0, 0, 0, 0, 0, 0, 0));
    // The count of 10 applies to a missing key only, so the seven added zeros above come from
    // `LoadRecords`.
    EXPECT_THAT(P::GetIntArray("TheRecordNumber", 0, 10), testing::ElementsAre(1, 0, 1))
        << "the reader itself is plain";
}

TEST(SavedGarbage, TheAppStartsAndTheHubWorksOverNonsenseValues) {
    Game game;
    // The escape in the text ends at "g", which is no hex digit; a word starting with a to f would
    // be swallowed into it.
    for (const char* key :
         {"COINS", "uiTpyeAppear", "commentAppear", "videoAppear", "TheRecordNumber", "ColorIndex"})
        store().set_string(key, "\x01garbage");
    store().set_float("VELDA_NEXT_DAILY_REWARD_TIME", 1.5f);
    game.wait(3.2);
    EXPECT_EQ(host::scene_name(), "MainUI") << "a UI type of another type reads as 1";
    EXPECT_EQ(text_of("Coins/Text"), "0");
    EXPECT_EQ(text_of("GrabDailyReward/Text"), "点击礼包领取奖励") << "a gift time of another type means now";
}

}  // namespace
}  // namespace test

/*
 * Checks typed properties whose values live in the engine's settings store under a key. The tests
 * use store() to go behind the property, either planting a raw value for it to read or looking at
 * what a write left there. Defaults are chosen to differ from the stored value where a wrongly
 * used default could otherwise pass unnoticed.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreFixture.h"
#include "core/PersistentProperty.h"

using namespace test_support;

namespace {

using Templates::PersistentProperty;

class PersistentPropertyTest : public CoreFixture {
  protected:
    engine::Settings& store() { return runtime.settings(); }
};

TEST_F(PersistentPropertyTest, AnAbsentKeyReadsTheDefaultAndComesIntoTheStoreWithTheFirstWrite) {
    PersistentProperty<int> number("CurrentDisplayLevelNumber", 1);
    PersistentProperty<int> index("CurrentLevelIndex", 0);
    PersistentProperty<std::string> text("Text", "none");
    EXPECT_EQ(number.Value(), 1);
    EXPECT_EQ(index.Value(), 0);
    EXPECT_EQ(text.Value(), "none");
    // Reading must not write the default back, or a later change of the default would no longer
    // reach users who had merely read the value.
    EXPECT_FALSE(store().HasKey("CurrentDisplayLevelNumber"));
    EXPECT_FALSE(store().HasKey("CurrentLevelIndex"));

    number.SetValue(4);
    // Writes the same value the property already reads. The key must still appear, so a write may
    // not be skipped for being equal to the default.
    index.SetValue(0);
    EXPECT_TRUE(store().HasKey("CurrentDisplayLevelNumber"));
    EXPECT_TRUE(store().HasKey("CurrentLevelIndex"));
    EXPECT_EQ(store().GetInt("CurrentDisplayLevelNumber"), 4);
}

TEST_F(PersistentPropertyTest, BoolsAreStoredAsOneOrZeroAndOnlyOneReadsTrue) {
    struct Case {
        bool defaultValue;
        std::optional<int> stored;  // none: the key is absent
        bool reads;
    };
    // The default counts only when the key is absent: a stored 0 beats a default of true. The rows
    // with 2 and -1 rule out the usual "anything but zero is true" reading.
    const Case cases[] = {
        {true, std::nullopt, true}, {false, std::nullopt, false},
        {false, 1, true},           {true, 0, false},
        {true, 2, false},           {true, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "default " << c.defaultValue << ", stored "
                                        << (c.stored ? std::to_string(*c.stored) : "nothing"));
        // Removes what the previous row stored, as the rows with nothing stored need the key to be
        // absent.
        store().DeleteKey("Flag");
        if (c.stored) store().SetInt("Flag", *c.stored);
        EXPECT_EQ(PersistentProperty<bool>("Flag", c.defaultValue).Value(), c.reads);
    }

    PersistentProperty<bool> flag("Flag", true);
    flag.SetValue(false);
    EXPECT_FALSE(flag.Value());
    // The fallback 99 is neither stored form, so a missing key shows up as 99 instead of passing
    // for false.
    EXPECT_EQ(store().GetInt("Flag", 99), 0);
    flag.SetValue(true);
    EXPECT_EQ(store().GetInt("Flag", 99), 1);
}

TEST_F(PersistentPropertyTest, PropertiesWithTheSameKeySeeEachOthersWritesAtOnce) {
    PersistentProperty<int> writer("CoinAmount", 0);
    // The other default exposes a reader that misses the write: it would give 50, not 0 + 125 =
    // 125.
    PersistentProperty<int> reader("CoinAmount", 50);
    writer.SetValue(writer.Value() + 125);
    EXPECT_EQ(reader.Value(), 125);

    PersistentProperty<std::string> ads("IsAdsEnabled", "");
    ads.SetValue("ads is disabled");
    EXPECT_EQ(PersistentProperty<std::string>("IsAdsEnabled", "x").Value(), "ads is disabled");
    EXPECT_EQ(store().GetString("IsAdsEnabled"), "ads is disabled");
}

TEST_F(PersistentPropertyTest, AnUnsupportedTypeConstructsAndFailsOnFirstReadOrWrite) {
    PersistentProperty<float> volume("Volume", 0.5f);
    EXPECT_EQ(volume.Key(), "Volume");
    for (int op = 0; op < 2; ++op) {
        // The first round reads, the second writes, and each must throw by itself. FAIL() returns
        // from the test, so it is reached just when no exception came.
        try {
            if (op == 0)
                (void)volume.Value();
            else
                volume.SetValue(1.0f);
            FAIL() << "float is not a supported property type";
        } catch (const engine::GameError& e) {
            EXPECT_STREQ(e.what(), "Not implemented for type float");
        }
    }
    EXPECT_FALSE(store().HasKey("Volume"));
}

TEST_F(PersistentPropertyTest, ValuesSurviveARestartOfTheApp) {
    const auto file = TempFile("props");
    {
        // The inner scope ends this runtime before the second one opens the same file. The values
        // read back there differ from their defaults, so they can only come from what was saved.
        engine::Runtime first{engine::RuntimeOptions{file, &clock, 1}};
        PersistentProperty<int>("CurrentLevelIndex", 0).SetValue(2);
        PersistentProperty<bool>("IsLevelCirclePassed", false).SetValue(true);
        PersistentProperty<std::string>("Name", "").SetValue("Fish");
        first.Quit();
    }
    engine::Runtime second{engine::RuntimeOptions{file, &clock, 1}};
    EXPECT_EQ(PersistentProperty<int>("CurrentLevelIndex", 0).Value(), 2);
    EXPECT_TRUE(PersistentProperty<bool>("IsLevelCirclePassed", false).Value());
    EXPECT_EQ(PersistentProperty<std::string>("Name", "").Value(), "Fish");
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/Event.h"

namespace {

struct Listener {
    std::vector<std::string>* out;
    std::string name;
    void A() { out->push_back(name + ".A"); }
    void B() { out->push_back(name + ".B"); }
};

TEST(Event, LeaveRemovesTheMostRecentEntryWithTheSameObjectAndOperation) {
    std::vector<std::string> out;
    Listener x{&out, "x"}, y{&out, "y"};
    engine::Event<> e;
    e.Join(&x, &Listener::A);
    e.Join(&y, &Listener::A);
    e.Join(&x, &Listener::B);
    e.Join(&x, &Listener::A);
    e.Leave(&x, &Listener::A);
    e.Leave(&y, &Listener::B);  // no such entry: nothing happens
    e.Raise();
    EXPECT_EQ(out, (std::vector<std::string>{"x.A", "y.A", "x.B"}));
}

TEST(Event, ARaiseCallsTheEntriesAsTheyStoodWhenItBegan) {
    std::vector<std::string> out;
    engine::Event<int> e;
    int token = 0;
    e.Join(&token, [&](int v) {
        out.push_back("first " + std::to_string(v));
        e.Join(&out, [&](int) { out.push_back("joined during raise"); });
        e.Leave(&token);
    });
    e.Join(&out, [&](int v) { out.push_back("second " + std::to_string(v)); });
    e.Raise(7);
    EXPECT_EQ(out, (std::vector<std::string>{"first 7", "second 7"}));
    out.clear();
    e.Raise(8);
    EXPECT_EQ(out, (std::vector<std::string>{"second 8", "joined during raise"}));
}

TEST(Event, AnErrorAbandonsTheRestOfTheRaise) {
    std::vector<std::string> out;
    engine::Event<> e;
    e.Join(&out, [] { throw std::runtime_error("x"); });
    e.Join(&out, [&] { out.push_back("never"); });
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_TRUE(out.empty());
}

}  // namespace

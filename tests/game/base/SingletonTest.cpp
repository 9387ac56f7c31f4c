/*
 * Checks that the plain singleton builds its object on first access and returns that same object
 * afterwards.
 */
#include "game/base/Singleton.h"

#include <gtest/gtest.h>

namespace hueleaf {
namespace {

int g_constructions = 0;

struct CountedRegistry {
    CountedRegistry() { ++g_constructions; }
    int value = 0;
};

TEST(SingletonTest, MadeOnceOnFirstUseAndNeverReplaced) {
    // Holds only while no other code in this process has used this instantiation earlier.
    EXPECT_EQ(g_constructions, 0) << "nothing is made before the first access";
    Singleton<CountedRegistry>::Instance().value = 5;
    EXPECT_EQ(Singleton<CountedRegistry>::Instance().value, 5);
    EXPECT_EQ(&Singleton<CountedRegistry>::Instance(), &Singleton<CountedRegistry>::Instance());
    EXPECT_EQ(g_constructions, 1);
}

}  // namespace
}  // namespace hueleaf

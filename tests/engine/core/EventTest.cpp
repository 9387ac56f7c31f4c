/*
 * Exercises a list of callbacks that may be changed while it is being called. Listeners append to
 * a log, and some add or remove listeners from inside their own call; the log then shows who ran
 * and in which order. Removal counts immediately, even within the current raise, whereas an added
 * listener waits for the next one. Handles returned on joining are the means of removing a single
 * listener, and copying an event does not copy its listeners.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hueleaf {
namespace {

using Log = std::vector<std::string>;

TEST(EventTest, ListenersRunInJoiningOrderWithTheRaisedArguments) {
    Event<int, const std::string&> event;
    Log log;
    // The digit and the letter in the entry come from the raise, so "a7x" proves both the order
    // and the arguments.
    event.AddListener([&](int n, const std::string& s) { log.push_back("a" + std::to_string(n) + s); });
    event.AddListener([&](int n, const std::string& s) { log.push_back("b" + std::to_string(n) + s); });
    event.AddListener([&](int n, const std::string& s) { log.push_back("c" + std::to_string(n) + s); });
    event.Invoke(7, "x");
    EXPECT_EQ(log, (Log{"a7x", "b7x", "c7x"}));
}

TEST(EventTest, RemovalDuringARaiseTakesEffectAtOnce) {
    struct Case {
        const char* name;
        bool removeSelf;  // otherwise "b" removes the listener after it
        Log firstRaise;
        Log secondRaise;
    };
    const Case cases[] = {
        {"listener removes itself", true, {"a", "b", "c"}, {"a", "c"}},
        {"listener removes a later one", false, {"a", "b"}, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event<> event;
        Log log;
        // Declared ahead because the second listener captures both by reference before either is
        // assigned. They are read during the raise, when both have been set.
        Event<>::Handle self = 0;
        Event<>::Handle later = 0;
        event.AddListener([&] { log.push_back("a"); });
        self = event.AddListener([&] {
            log.push_back("b");
            // When b removes the later listener, it runs again in the second raise and removes the
            // same handle once more. That must change nothing, so two listeners remain in both
            // cases.
            event.RemoveListener(c.removeSelf ? self : later);
        });
        later = event.AddListener([&] { log.push_back("c"); });
        event.Invoke();
        EXPECT_EQ(log, c.firstRaise);
        log.clear();
        event.Invoke();
        EXPECT_EQ(log, c.secondRaise);
        EXPECT_EQ(event.ListenerCount(), 2u);
    }
}

TEST(EventTest, ListenerAddedDuringARaiseIsCalledFromTheNextRaiseOn) {
    Event<> event;
    Log log;
    bool added = false;
    event.AddListener([&] {
        log.push_back("a");
        // Without the flag every raise would add one more listener, and the count of "new" entries
        // would keep growing.
        if (!added) {
            added = true;
            event.AddListener([&] { log.push_back("new"); });
        }
    });
    event.Invoke();
    EXPECT_EQ(log, (Log{"a"}));
    event.Invoke();
    EXPECT_EQ(log, (Log{"a", "a", "new"}));
}

TEST(EventTest, RemovingEveryListenerDuringARaiseStopsTheRest) {
    Event<> event;
    Log log;
    event.AddListener([&] {
        log.push_back("a");
        // Also drops the listener that is running at this moment; it may finish, but b is no
        // longer called.
        event.RemoveAllListeners();
    });
    event.AddListener([&] { log.push_back("b"); });
    event.Invoke();
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(EventTest, CopiesCarryNoListeners) {
    Event<> original;
    Log log;
    original.AddListener([&] { log.push_back("original's"); });
    Event<> copied(original);
    copied.Invoke();
    EXPECT_TRUE(log.empty());

    // Assignment brings none over either; the assigned event keeps the listeners that joined it.
    Event<> assigned;
    assigned.AddListener([&] { log.push_back("assigned's"); });
    // The listener in assigned was added before this line and has to survive it.
    assigned = original;
    assigned.Invoke();
    EXPECT_EQ(log, (Log{"assigned's"}));

    log.clear();
    original.Invoke();
    EXPECT_EQ(log, (Log{"original's"}));
}

TEST(EventTest, HandlesStayUniqueAfterRemovals) {
    Event<> event;
    Log log;
    const auto first = event.AddListener([&] { log.push_back("first"); });
    event.RemoveListener(first);
    const auto second = event.AddListener([&] { log.push_back("second"); });
    EXPECT_NE(first, second);
    // The number must not have been given out again, or this call would remove the second
    // listener.
    event.RemoveListener(first);  // stale handle: must not remove the new listener
    event.Invoke();
    EXPECT_EQ(log, (Log{"second"}));
}

}  // namespace
}  // namespace hueleaf

/*
 * Puts a journal in front of another activity bridge. It owns the wrapped bridge and asks it
 * directly whether an activity can start, but only borrows the journal, which must outlive it.
 */
#pragma once
#include <memory>

#include "platform/ActivityBridge.h"
#include "platform/Journal.h"

namespace hueleaf {

class JournaledActivityBridge final : public ActivityBridge {
public:
    JournaledActivityBridge(std::unique_ptr<ActivityBridge> inner, Journal& journal);
    bool StartActivity(const std::string& intentAction) override;
    [[nodiscard]] bool CanStartActivity(const std::string& intentAction) const override {
        return _inner->CanStartActivity(intentAction);
    }

private:
    std::unique_ptr<ActivityBridge> _inner;
    Journal& _journal;
};

}  // namespace hueleaf

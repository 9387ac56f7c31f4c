/*
 * A Toast that owns another one and adds a journal entry to each message on its way through.
 */
#pragma once
#include <memory>

#include "platform/Journal.h"
#include "platform/Toast.h"

namespace hueleaf {

class JournaledToast final : public Toast {
public:
    JournaledToast(std::unique_ptr<Toast> inner, Journal& journal);
    void ShowToast(const std::string& message) override;

private:
    std::unique_ptr<Toast> _inner;
    Journal& _journal;
};

}  // namespace hueleaf

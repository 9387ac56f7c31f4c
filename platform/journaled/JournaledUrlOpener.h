/*
 * A UrlOpener that owns another one and notes each address in the journal before handing it over.
 */
#pragma once
#include <memory>

#include "platform/Journal.h"
#include "platform/UrlOpener.h"

namespace hueleaf {

class JournaledUrlOpener final : public UrlOpener {
public:
    JournaledUrlOpener(std::unique_ptr<UrlOpener> inner, Journal& journal);
    bool OpenUrl(const std::string& url) override;

private:
    std::unique_ptr<UrlOpener> _inner;
    Journal& _journal;
};

}  // namespace hueleaf

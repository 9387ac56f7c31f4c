/*
 * Journals the address before the wrapped opener tries it, and returns that opener's answer
 * without recording it.
 */
#include "platform/journaled/JournaledUrlOpener.h"

#include <nlohmann/json.hpp>

namespace hueleaf {

JournaledUrlOpener::JournaledUrlOpener(std::unique_ptr<UrlOpener> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {}

bool JournaledUrlOpener::OpenUrl(const std::string& url) {
    _journal.Record("url", "OpenUrl", {url});
    return _inner->OpenUrl(url);
}

}  // namespace hueleaf

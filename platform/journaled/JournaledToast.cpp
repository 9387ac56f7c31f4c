/*
 * Writes the message of a toast to the journal and then has the wrapped toast show it.
 */
#include "platform/journaled/JournaledToast.h"

#include <nlohmann/json.hpp>

namespace hueleaf {

JournaledToast::JournaledToast(std::unique_ptr<Toast> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {}

void JournaledToast::ShowToast(const std::string& message) {
    _journal.Record("toast", "ShowToast", {message});
    _inner->ShowToast(message);
}

}  // namespace hueleaf

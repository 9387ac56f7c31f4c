/*
 * Journals vibration requests and cancellations, then forwards them; the duration is recorded and
 * passed on exactly as given, with no check on its range.
 */
#include "platform/journaled/JournaledVibrator.h"

#include <nlohmann/json.hpp>

namespace hueleaf {

JournaledVibrator::JournaledVibrator(std::unique_ptr<Vibrator> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {}

void JournaledVibrator::Vibrate(long milliseconds) {
    _journal.Record("vibrator", "Vibrate", {milliseconds});
    _inner->Vibrate(milliseconds);
}

void JournaledVibrator::Cancel() {
    _journal.Record("vibrator", "Cancel");
    _inner->Cancel();
}

}  // namespace hueleaf

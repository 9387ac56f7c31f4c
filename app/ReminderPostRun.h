#pragma once
#include <iosfwd>

#include "app/AppOptions.h"

namespace hueleaf {

// `hueleaf --post-reminder ID`, what a reminder's timer runs: puts that recorded reminder on
// the desktop now, and stays until it is closed or opened. Opening it starts the game with
// --from-notification. A reminder that was cancelled, or reminders switched off, post nothing.
class ReminderPostRun {
public:
    static int Run(const AppOptions& options, std::ostream& errors);
};

}  // namespace hueleaf

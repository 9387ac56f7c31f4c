/*
 * Turns the process arguments into either a filled AppOptions or one error message, and passes the
 * options on to AppRunner. Parse walks the arguments once from left to right and looks them up in
 * a table of plain flags and a table of options that take a value; import and --events have
 * branches of their own because what follows them varies. The parse helpers report a bad text by
 * returning false, which the handlers turn into a complaint. Checks that involve two options wait
 * until the walk is over, so the order in which those were given does not matter.
 */
#include "app/CommandLine.h"

#include "app/AppRunner.h"
#include "engine/core/InstallLayout.h"
#include "platform/LocalCalendar.h"

#include <cctype>
#include <charconv>
#include <iostream>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

namespace hueleaf {

namespace {

// Whole-string number parses: "12abc" is a mistake, not 12.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    // from_chars skips no leading spaces and takes no plus sign, and a number too large for T sets
    // the error code, so 70000000000 is refused for an int. For "12abc" it succeeds but stops at
    // the "a", which the comparison with the end catches.
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && !text.empty();
}

bool ParseFloat(const std::string& text, float& value) {
    std::istringstream in(text);
    in >> value;
    // The stream must be tested before peek: after a number that runs to the end of the text, peek
    // itself sets the fail bit, and a good "12" would be refused. peek skips no spaces, so "12 "
    // is refused too.
    return !text.empty() && in && in.peek() == std::char_traits<char>::eof() && std::isfinite(value);
}

// An empty folder name is a mistake (an unset variable in a script), never "the default".
std::string SetFolder(std::string& option, const std::string& value) {
    if (value.empty()) return "expects a folder, not an empty text";
    option = value;
    return "";
}

std::vector<std::string> SplitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // getline gives no empty part after a final separator, so it is added here. Without it
    // "0,0,10,20," would give four parts and pass as a correct area; with it there are five.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// A number from 0 to `most`.
bool ParseAmount(const std::string& text, double most, double& value) {
    std::istringstream in(text);
    double parsed = 0.0;
    in >> parsed;
    // Both ends of the range are allowed. The stream is tested before peek for the same reason as
    // in ParseFloat.
    if (text.empty() || !in || in.peek() != std::char_traits<char>::eof() || !std::isfinite(parsed) || parsed < 0.0 ||
        parsed > most)
        return false;
    // Written only after all the checks, so a refused text leaves the caller's default as it was.
    value = parsed;
    return true;
}

bool ParseShare(const std::string& text, double& value) { return ParseAmount(text, 1.0, value); }

}  // namespace

bool CommandLine::ParseSize(const std::string& text, int& width, int& height) {
    const auto parts = SplitOn(text, 'x');
    // The number parse lets "-5" and "0" through, so the lower bound is tested here. That a width
    // is at least 1 also lets Parse use 0 to mean that no size was given.
    return parts.size() == 2 && ParseNumber(parts[0], width) && ParseNumber(parts[1], height) && width > 0 &&
           height > 0 && width <= 16384 && height <= 16384;
}

bool CommandLine::ParseSafeArea(const std::string& text, Rect& area) {
    const auto parts = SplitOn(text, ',');
    if (parts.size() != 4) return false;
    float values[4];
    for (std::size_t i = 0; i < 4; ++i)
        if (!ParseFloat(parts[i], values[i])) return false;
    area = {values[0], values[1], values[2], values[3]};
    // Tests only what can be known without the screen; whether the area fits inside it is checked
    // at the end of Parse, once the size is settled.
    return area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0;
}

bool CommandLine::ParseCountry(const std::string& text, AppOptions& options) {
    // The casts are needed because isalpha and toupper are undefined for negative values, which a
    // plain char can hold for bytes outside ASCII.
    if (text.size() != 2 || !std::isalpha(static_cast<unsigned char>(text[0])) ||
        !std::isalpha(static_cast<unsigned char>(text[1])))
        return false;
    // Stored in capitals however it was typed, so "de" and "DE" give the same region.
    options.ConsentRegion = std::string{static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))),
                                        static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])))};
    return true;
}

bool CommandLine::ParseSeed(const std::string& text, std::uint64_t& seed) { return ParseNumber(text, seed); }

std::variant<AppOptions, CommandLine::Error> CommandLine::Parse(const std::vector<std::string>& arguments) {
    AppOptions options;
    using ValueHandler = std::function<std::string(const std::string&)>;  // returns a complaint or ""
    // Flags take no value and just set a field, so giving one twice changes nothing. The closures
    // write to the local options above, so they must not outlive this call.
    const std::map<std::string, std::function<void()>> flags{
        {"--headless", [&] { options.Headless = true; }},
        {"--log", [&] { options.Log = true; }},
        {"--help", [&] { options.Help = true; }},
        {"--from-notification", [&] { options.FromNotification = true; }},
        {"--rearm-reminders", [&] { options.RearmReminders = true; }},
        {"-h", [&] { options.Help = true; }},
    };
    // A handler stores its value and returns an empty text, or returns a complaint. The loop puts
    // the option's name before the complaint and the rejected text after it, so a complaint has to
    // read on from the name, as in "--ads expects house or off". When an option is repeated, the
    // last value wins.
    const std::map<std::string, ValueHandler> valued{
        {"--script", [&](const std::string& v) { options.ScriptFile = v; return std::string(); }},
        {"--data-dir", [&](const std::string& v) { return SetFolder(options.DataDir, v); }},
        {"--album-dir", [&](const std::string& v) { return SetFolder(options.AlbumDir, v); }},
        {"--remote-config-url", [&](const std::string& v) { options.RemoteConfigUrl = v; return std::string(); }},
        {"--analytics-url", [&](const std::string& v) { options.AnalyticsUrl = v; return std::string(); }},
        {"--analytics-key", [&](const std::string& v) { options.AnalyticsKey = v; return std::string(); }},
        {"--consent-region", [&](const std::string& v) {
             if (!ParseCountry(v, options)) return "expects a two-letter country code (for example DE)";
             return "";
         }},
        {"--frame-times", [&](const std::string& v) { options.FrameTimesFile = v; return std::string(); }},
        {"--kv-get", [&](const std::string& v) { options.KvGetKey = v; return std::string(); }},
        {"--seed", [&](const std::string& v) {
             std::uint64_t seed = 0;
             if (!ParseSeed(v, seed)) return "expects a whole number from 0 to 18446744073709551615";
             options.Seed = seed;
             return "";
         }},
        {"--post-reminder", [&](const std::string& v) {
             int id = 0;
             // The whole-number parse also accepts zero and negative numbers, so the lower bound
             // is tested separately.
             if (!ParseNumber(v, id) || id < 1) return "expects the reminder's number (1 or more)";
             options.PostReminderId = id;
             return "";
         }},
        {"--now", [&](const std::string& v) {
             // A failed parse leaves Now empty, which is the sign tested on the next line.
             options.Now = LocalCalendar::Parse(v);
             if (!options.Now) return "expects a local date and time as YYYY-MM-DDTHH:MM (for example 2026-03-07T16:00)";
             return "";
         }},
        {"--size", [&](const std::string& v) {
             if (!ParseSize(v, options.Width, options.Height))
                 return "expects WIDTHxHEIGHT in pixels, each from 1 to 16384 (for example 1080x1920)";
             options.SizeGiven = true;
             return "";
         }},
        {"--ads", [&](const std::string& v) {
             if (v != "house" && v != "off") return "expects house or off";
             // "off" stores false, which differs from leaving the option out: only an empty Ads
             // lets the kind of run decide.
             options.Ads = v == "house";
             return "";
         }},
        {"--ad-fill", [&](const std::string& v) {
             double share = 0.0;
             if (!ParseShare(v, share)) return "expects a share from 0 to 1";
             // Giving 0.9 here is not the same as leaving the option out, although the share is
             // equal: AdNetworkSetup also looks at whether a value is present when it makes the
             // fill policy.
             options.AdFill = share;
             return "";
         }},
        {"--ad-latency", [&](const std::string& v) {
             if (!ParseAmount(v, 60.0, options.AdLatency)) return "expects seconds from 0 to 60";
             return "";
         }},
        {"--ad-ecpm", [&](const std::string& v) {
             if (!ParseAmount(v, 1000.0, options.AdEcpm)) return "expects US dollars per thousand impressions, 0 to 1000";
             return "";
         }},
        {"--safe-area", [&](const std::string& v) {
             Rect area;
             if (!ParseSafeArea(v, area))
                 return "expects X,Y,WIDTH,HEIGHT in screen pixels with a positive size (for example 0,0,1080,1840)";
             options.SafeArea = area;
             return "";
         }},
    };

    // The tests run from the most particular to the most general: flags, import, --events, options
    // with a value, then file names. What is left after these is an unknown argument.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (const auto flag = flags.find(argument); flag != flags.end()) {
            flag->second();
            continue;
        }
        if (argument == "import") {
            // Every argument after it is a file to import, or one of the import's own choices.
            static const std::map<std::string, int> kDetails{{"low", 0}, {"medium", 1}, {"high", 2}};
            // Options for the whole game, such as --data-dir, must stand before import; after it
            // they would be taken as file names.
            for (std::size_t j = i + 1; j < arguments.size(); ++j) {
                const std::string& item = arguments[j];
                if (item == "--photo") {
                    options.ImportPhotos = true;
                } else if (item == "--join-smallest") {
                    options.ImportJoinSmallest = true;
                } else if (item == "--detail") {
                    // The bounds test comes first, so a --detail at the very end gives the same
                    // message as a wrong word after it.
                    const auto detail = j + 1 < arguments.size() ? kDetails.find(arguments[j + 1]) : kDetails.end();
                    if (detail == kDetails.end()) return Error{"import --detail expects low, medium or high"};
                    options.ImportDetail = detail->second;
                    // Steps over the word just read, which would otherwise be added to the files.
                    ++j;
                } else {
                    options.ImportFiles.push_back(item);
                }
            }
            if (options.ImportFiles.empty()) return Error{"import needs at least one PNG, JPEG or SVG file"};
            // The inner loop has used up the remaining arguments, so the outer one must not look
            // at them again.
            break;
        }
        if (argument == "--events") {
            // The count is optional: a following whole number is taken as it.
            int count = kDefaultEventCount;
            if (i + 1 < arguments.size() && ParseNumber(arguments[i + 1], count)) {
                if (count < 1 || count > kMostEventCount)
                    return Error{"--events expects a count from 1 to " + std::to_string(kMostEventCount) + ", got \"" +
                                 arguments[i + 1] + "\""};
                // Skips the count. Without this step "--events 50" would go on to treat "50" as a
                // file to open.
                ++i;
            }
            options.EventsCount = count;
            continue;
        }
        const auto handler = valued.find(argument);
        // A word that does not start with a dash is a file to open. An empty argument is left out
        // of this, and the emptiness test also guards the look at its first character; it ends as
        // an unknown argument.
        if (handler == valued.end() && !argument.empty() && argument[0] != '-') {
            options.OpenFiles.push_back(argument);
            continue;
        }
        if (handler == valued.end()) return Error{"unknown argument \"" + argument + "\""};
        // Checked before the index moves on, so an option at the very end gives a message and not
        // a read past the list.
        if (i + 1 >= arguments.size()) return Error{argument + " needs a value"};
        const std::string& value = arguments[++i];
        // "--kv-get --data-dir DIR" is a missing key, not a key named "--data-dir".
        if (flags.count(value) != 0 || valued.count(value) != 0) return Error{argument + " needs a value before " + value};
        // For "--ad-fill 2" the message becomes: --ad-fill expects a share from 0 to 1, got "2".
        // The first mistake ends the parse, and the partly filled options are dropped.
        if (const std::string complaint = handler->second(value); !complaint.empty())
            return Error{argument + " " + complaint + ", got \"" + value + "\""};
    }
    // These rules compare options with each other, so they wait for the end of the walk: "--script
    // FILE --headless" is as good as the other order.
    if (!options.ScriptFile.empty() && !options.Headless)
        return Error{"--script runs only with --headless (scripts drive the virtual clock)"};
    if (!options.FrameTimesFile.empty() && !options.Headless) return Error{"--frame-times runs only with --headless"};
    if (!options.OpenFiles.empty() && options.Headless)
        return Error{"files to open need the window; \"import FILE...\" imports them without one"};
    // ParseSize refuses zero and sets both sides together, so a width of 0 alone shows that no
    // size was given.
    if (options.Width == 0) {
        // The size each mode uses when none is given: the reference layout headless, a window
        // that fits a laptop screen otherwise.
        options.Width = options.Headless ? 1080 : 540;
        options.Height = options.Headless ? 1920 : 960;
    }
    // Has to follow the default size above: without --size, an area for a window is held to 540 x
    // 960. It also has to come before the flip below, while y still counts from the top. On a
    // 1080x1920 screen, 0,0,1080,1840 ends at 1840 and fits; the flip then gives y = 1920 - 1840 =
    // 80, the strip left free under the area.
    if (options.SafeArea && (options.SafeArea->xMax() > static_cast<float>(options.Width) ||
                             options.SafeArea->yMax() > static_cast<float>(options.Height)))
        return Error{"--safe-area must lie inside the screen (" + std::to_string(options.Width) + "x" +
                     std::to_string(options.Height) + ")"};
    // Given from the top-left corner, as every other position the game takes; the screen counts
    // from the lower left.
    if (options.SafeArea)
        options.SafeArea->y = static_cast<float>(options.Height) - options.SafeArea->yMax();
    // --help is let through, since it prints the usage and runs nothing.
    if (options.Headless && options.ScriptFile.empty() && !options.Help)
        return Error{"--headless needs --script FILE (a headless run is driven by a script; \"-\" reads standard input)"};
    return options;
}

// The defaults and limits in this text are typed by hand, so a change to kDefaultEventCount, the
// default sizes or the ad defaults has to be repeated here. The asset folder is looked up at the
// time of the call.
std::string CommandLine::Usage() {
    return "Usage: hueleaf [options]\n"
           "       hueleaf [--data-dir DIR] import [--photo [--detail low|medium|high]] [--join-smallest] FILE...\n"
           "\n"
           "  import FILE...        make colourable pictures of PNG, JPEG or SVG line art, add them to\n"
           "                        \"My pictures\" and print each one's ID and number of regions\n"
           "    --photo             the files are photos: make colouring pages of them (--detail: about\n"
           "                        40, 100 or 180 regions; medium unless told)\n"
           "    --join-smallest     a drawing with more than 1000 areas keeps 1000, its smallest\n"
           "                        joined into their neighbours, instead of being refused\n"
           "  --headless            run without a window on the virtual clock (1/61 s per frame)\n"
           "  --script FILE         run the driver script FILE (with --headless; \"-\" reads standard input)\n"
           "  --data-dir DIR        keep saved data in DIR instead of the default data folder\n"
           "  --kv-get KEY          print the value stored under KEY and exit (exit 1 when absent)\n"
           "  --seed N              seed every random draw of the game, so a run repeats\n"
           "  --log                 write the game's diagnostic log to standard error\n"
           "  --size WxH            headless: screen pixels (default 1080x1920); window: its size\n"
           "                        (default: its size when last closed, else 540x960; it also\n"
           "                        opens where it was, if a display still shows that place);\n"
           "                        wider than 4:3 lays the colouring screen and gallery in landscape\n"
           "  --safe-area X,Y,W,H   safe area in screen pixels: X,Y its top-left corner from the\n"
           "                        screen's top-left (for example 0,80,1080,1760)\n"
           "  --album-dir DIR       save exported pictures under DIR (headless runs too)\n"
           "  --events [N]          print the last N recorded analytics events as JSON lines (default 20) and exit\n"
           "  --remote-config-url URL  fetch the remote configuration from URL (empty: none)\n"
           "  --analytics-url URL   upload analytics events to the collector at URL (empty: only record them)\n"
           "  --analytics-key KEY   the analytics project's ingestion key\n"
           "  --consent-region CC   apply the consent rules of country CC instead of the locale's\n"
           "  --frame-times FILE    headless: write each frame's wall time to FILE as CSV (frame,wall_ms)\n"
           "  --ads house|off       ads from the game's own house network, or none (window: house,\n"
           "                        headless: off)\n"
           "  --ad-fill SHARE       share of ad requests answered with an ad, 0 to 1 (default 0.9, with\n"
           "                        no full-screen ad at a first launch, in the first 10 minutes of play\n"
           "                        or past 4 an hour; given, every request is drawn against SHARE)\n"
           "  --ad-latency SECONDS  time an ad request takes to answer (default 0.5)\n"
           "  --ad-ecpm DOLLARS     what a thousand house ad impressions earn (default 0)\n"
           "  --now YYYY-MM-DDTHH:MM  the local date and time the game sees (tests, the driver)\n"
           "  --from-notification   started from one of the game's reminders\n"
           "  --post-reminder ID    post recorded reminder ID now and exit (run by its timer)\n"
           "  --rearm-reminders     make the timers of the reminders still ahead and exit (run at login)\n"
           "  --help                show this text\n"
           "\n"
           "Controls:\n"
           "  click or tap          paint the region under the pointer; press a button\n"
           "  drag                  pan the picture (scroll lists and rows)\n"
           "  Ctrl + mouse wheel    zoom the picture (pinch on a touch screen)\n"
           "  Ctrl+Z                undo the last paint\n"
           "  Ctrl+Shift+Z, Ctrl+Y  redo the last undone paint\n"
           "  Esc                   close the topmost dialog or go back one screen\n"
           "\n"
           "Assets are read from " +
           InstallLayout::AssetDirectory().string() + "\n";
}

int RunApp(int argc, char** argv) {
    // Leaves out the program name in argv[0], so argc must be at least 1; with exactly 1 the list
    // is empty and Parse returns the defaults for a window.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = CommandLine::Parse(arguments);
    if (const auto* error = std::get_if<CommandLine::Error>(&parsed)) {
        std::cerr << "hueleaf: " << error->Message << "\nTry \"hueleaf --help\" for the options.\n";
        // A mistake on the command line has a status of its own, apart from the 1 that AppRunner
        // gives when a query finds nothing or an import fails.
        return 2;
    }
    return AppRunner::Run(std::get<AppOptions>(parsed), std::cout, std::cerr);
}

}  // namespace hueleaf

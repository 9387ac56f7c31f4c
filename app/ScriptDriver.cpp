/*
 * Reads a script line by line, looks up the first word in a table of commands and calls what it
 * finds with the split line. A command answers with a complaint or an empty text, and the first
 * complaint ends the run. The constructor fills the table, and later additions go into the same
 * one. Time and input commands all advance the game through Frame, which checks for a stop before
 * it steps the engine. Once the run is closed, Frame does nothing and no further line is run. The
 * expect commands read a JSON dump of the current state and run no frame.
 */
#include "app/ScriptDriver.h"

#include "app/FrameTimeLog.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <cmath>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/DumpQuery.h"
#include "app/ObjectPath.h"
#include "app/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIRaycaster.h"
#include "platform/doubles/RecordingDevice.h"
#include "platform/services/Services.h"

namespace hueleaf {

namespace {

// '\r' counts as blank, so a script with CRLF line ends gives the same words as one with LF. Text
// that is all blank comes back empty.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The whole text must be one finite number: after the read the stream has to be at its end, so
// "5s" is refused, and so is an empty text. `value` may have been changed even when this returns
// false.
bool ParseDouble(const std::string& text, double& value) {
    std::istringstream in(text);
    in >> value;
    return !text.empty() && in && in.peek() == std::char_traits<char>::eof() && std::isfinite(value);
}

// std::from_chars takes no leading blank or '+' and reports a number too large for long, so "+5"
// and an overflow both fail. Comparing `ptr` with the end refuses "12x", where the parse stops
// early.
bool ParseInt(const std::string& text, long& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Whether `object` is `target` or lies under it.
bool IsWithin(const GameObject* object, const GameObject* target) {
    // The walk goes up from `object` to the root, so its cost is the depth of the hierarchy, and a
    // null `object` gives false.
    for (; object != nullptr; object = object->GetParent())
        if (object == target) return true;
    return false;
}

// The part of a world rectangle that lies on the screen; none when nothing of it does.
std::optional<Rect> OnScreen(const Rect& world) {
    const float left = std::max(world.x, 0.0f);
    const float bottom = std::max(world.y, 0.0f);
    const float right = std::min(world.xMax(), static_cast<float>(Screen::Width()));
    const float top = std::min(world.yMax(), static_cast<float>(Screen::Height()));
    // A rectangle that only touches the screen's edge has no area left and counts as off screen.
    // On a screen 1000 wide, x 900 with width 200 is cut to 900..1000, so Tap aims at 950 and not
    // at 1000.
    if (right <= left || top <= bottom) return std::nullopt;
    return Rect{left, bottom, right - left, top - bottom};
}

// Where a comment begins: a '#' that starts the line, or a '#' standing alone after a blank
// ("advance 1  # wait"); a '#' inside a word (a colour such as #FF0000) is part of it.
std::size_t CommentStart(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first != std::string::npos && text[first] == '#') return first;
    // Starting at 1 keeps text[i - 1] valid; a '#' at index 0 was already handled above. Quotes
    // mean nothing here, so a '#' between blanks ends the line inside a quoted value too.
    for (std::size_t i = 1; i < text.size(); ++i) {
        const bool afterBlank = text[i - 1] == ' ' || text[i - 1] == '\t';
        const bool beforeBlank = i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\t';
        if (text[i] == '#' && afterBlank && beforeBlank) return i;
    }
    // The size means "no comment", and Run can pass it straight to erase, which then removes
    // nothing.
    return text.size();
}

// Splits off the first word of `text`; the remainder is trimmed.
std::pair<std::string, std::string> FirstWord(const std::string& text) {
    // Expects text without leading blanks; with one, the first word would be empty. Blanks inside
    // the remainder are kept as typed.
    const auto space = text.find_first_of(" \t");
    if (space == std::string::npos) return {text, ""};
    return {text.substr(0, space), Trim(text.substr(space))};
}

// Plenty for any scenario; stops a mistyped "advance 70000" from running for hours.
constexpr double kLongestAdvance = 3600.0;
// 219600 frames, the limit that the `frames` command checks and prints in its complaint.
constexpr long kMostFrames = 61L * 3600L;

}  // namespace

// The commands capture `this`, so the driver must stay where it was built: commands in a copy
// would still act on the original. The engine, services and device are held by reference and must
// outlive it.
ScriptDriver::ScriptDriver(Engine& engine, Services& services, RecordingDevice& device)
    : _engine(engine), _services(services), _device(device) {
    AddTimeCommands();
    AddInputCommands();
    AddStateCommands();
    AddExpectCommands();
}

void ScriptDriver::AddCommand(const std::string& name, Command command) { _commands[name] = std::move(command); }

// Asking for a stop here as well as in Run lets a long "advance" end partway. Its loop still
// counts to the end, but each remaining call returns at once. The callback is tested first because
// calling an empty std::function throws.
void ScriptDriver::Frame() {
    if (!_closed && _stopRequested && _stopRequested()) Close();
    if (_closed) return;
    // The virtual clock does not run ahead of a server's answer, so a script sees the same
    // remote configuration at the same frame every time.
    _services.RemoteConfig().AwaitOutstanding();
    if (_frameTimes == nullptr) {
        _engine.Frame(Engine::kHeadlessStep);
        return;
    }
    _frameTimes->Time([this] { _engine.Frame(Engine::kHeadlessStep); });
}

void ScriptDriver::Close() {
    if (_closed) return;
    // Set before the engine is told to quit, so a Close or Frame reached from a quit handler
    // returns at once instead of quitting twice or running another frame.
    _closed = true;
    _engine.ApplicationQuit();
}

nlohmann::ordered_json ScriptDriver::Dump() const { return StateDump::Make(_engine, _services); }

nlohmann::ordered_json ScriptDriver::DumpFor(const std::string& pointer) const {
    return StateDump::MakeFor(_engine, _services, pointer);
}

ScriptDriver::Line ScriptDriver::Parse(int number, const std::string& text) {
    Line line;
    line.number = number;
    std::istringstream words(text);
    for (std::string word; words >> word;) line.words.push_back(word);
    // `rest` is cut from the text and not joined from the words, so inner spacing survives: "echo
    // a   b" has three words, and its rest is "a   b".
    if (!line.words.empty()) line.rest = FirstWord(Trim(text)).second;
    return line;
}

// True means that no command complained, which includes a run that was closed before the script's
// end. Blank and comment lines are counted, so the number in a message matches the line in the
// script.
bool ScriptDriver::Run(std::istream& script, const std::string& name, std::ostream& errors) {
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        if (!_closed && _stopRequested && _stopRequested()) Close();
        if (_closed) break;
        // The comment goes before the trim, so the blanks in front of the '#' are removed as well.
        text.erase(CommentStart(text));
        const Line line = Parse(number, Trim(text));
        if (line.words.empty()) continue;
        const auto command = _commands.find(line.words[0]);
        const std::string complaint =
            command == _commands.end() ? "unknown command" : command->second(line);
        if (!complaint.empty()) {
            errors << name << ":" << number << ": " << line.words[0] << ": " << complaint << "\n";
            return false;
        }
    }
    return true;
}

void ScriptDriver::AddTimeCommands() {
    AddCommand("advance", [this](const Line& line) -> std::string {
        double seconds = 0;
        if (line.words.size() != 2 || !ParseDouble(line.words[1], seconds) || seconds < 0 || seconds > kLongestAdvance)
            return "expects one number of seconds from 0 to 3600, got \"" + line.rest + "\"";
        // Whole frames of the fixed step, enough to cover the time asked for (the step is a float,
        // so "advance 1" must not turn into 62 frames by its rounding).
        const long frames = static_cast<long>(std::ceil(seconds / Engine::kHeadlessStep - 1e-3));
        for (long i = 0; i < frames; ++i) Frame();
        return "";
    });
    AddCommand("frames", [this](const Line& line) -> std::string {
        long count = 0;
        if (line.words.size() != 2 || !ParseInt(line.words[1], count) || count < 0 || count > kMostFrames)
            return "expects one whole number of frames from 0 to " + std::to_string(kMostFrames) + ", got \"" +
                   line.rest + "\"";
        for (long i = 0; i < count; ++i) Frame();
        return "";
    });
}

std::string ScriptDriver::Tap(const std::string& path) {
    const std::vector<GameObject*> matches = ObjectPath::Resolve(_engine.Scenes(), path);
    // Inactive matches are dropped before counting, so a path shared by one active object and
    // several inactive ones is still a valid target. The separate checks below tell a wrong path
    // from an object that is merely hidden.
    std::vector<GameObject*> active;
    for (GameObject* object : matches)
        if (object->ActiveInHierarchy()) active.push_back(object);
    if (matches.empty()) return "no object at \"" + path + "\"";
    if (active.empty()) return "\"" + path + "\" is not active";
    if (active.size() > 1)
        return "\"" + path + "\" names " + std::to_string(active.size()) + " active objects (" + active[0]->Path() +
               ", " + active[1]->Path() + ", ...); pick one with Name[k]";
    GameObject* target = active.front();
    const std::optional<Rect> visible = UIRaycaster::VisibleWorldRect(*target);
    const std::optional<Rect> shown = visible ? OnScreen(*visible) : std::nullopt;
    if (!shown) return "\"" + target->Path() + "\" is not visible on screen";
    // The centre of the visible part on screen, not of the whole object, so a half-scrolled item
    // can still be tapped.
    const Vector2 centre{shown->x + shown->width / 2.0f, shown->y + shown->height / 2.0f};

    // The tap goes through real hit testing, so something drawn on top would take it: say so
    // rather than report a tap that never reached the object.
    const auto hits = UIRaycaster::RaycastAll(centre);
    // A hit on a child, such as a label on a button, counts as reaching the target. Only the first
    // hit is considered.
    if (hits.empty() || !IsWithin(hits.front().gameObject, target)) {
        const Vector2 at = Screen::ToReferenceTopLeft(centre);
        std::ostringstream where;
        where << "(" << at.x << ", " << at.y << ")";
        return "the centre of \"" + target->Path() + "\" at " + where.str() + " is covered by " +
               (hits.empty() ? std::string("nothing that takes taps") : "\"" + hits.front().gameObject->Path() + "\"");
    }
    EventSystem& events = EventSystem::Current();
    // Down and up are both queued before the single frame, so one "tap" costs one frame. `target`
    // is not used after that frame, whose handlers may change the scene.
    events.PointerDown(0, centre);
    events.PointerUp(0, centre);
    Frame();
    return "";
}

std::string ScriptDriver::Pointer(const Line& line, const std::function<void(int, Vector2)>& send) {
    double x = 0, y = 0;
    long pointer = 0;
    // The word count is checked first, so words[3] is read only when it exists; without it the
    // pointer stays 0. X and Y are not limited to the screen.
    const bool ok = (line.words.size() == 3 || line.words.size() == 4) && ParseDouble(line.words[1], x) &&
                    ParseDouble(line.words[2], y) && (line.words.size() == 3 || ParseInt(line.words[3], pointer)) &&
                    pointer >= 0 && pointer <= 10;
    if (!ok) return "expects X Y [POINTER] in reference pixels (pointer 0 to 10), got \"" + line.rest + "\"";
    send(static_cast<int>(pointer), Screen::FromReferenceTopLeft({static_cast<float>(x), static_cast<float>(y)}));
    Frame();
    return "";
}

void ScriptDriver::AddInputCommands() {
    AddCommand("tap", [this](const Line& line) -> std::string {
        if (line.rest.empty()) return "expects the path of an object";
        return Tap(line.rest);
    });
    // A press stays down across lines until a release with the same pointer number, so a swipe is
    // written as press, one or more drags, then release, each taking one frame.
    AddCommand("press", [this](const Line& line) {
        return Pointer(line, [](int id, Vector2 at) { EventSystem::Current().PointerDown(id, at); });
    });
    AddCommand("drag", [this](const Line& line) {
        return Pointer(line, [](int id, Vector2 at) { EventSystem::Current().PointerMove(id, at); });
    });
    AddCommand("release", [this](const Line& line) {
        return Pointer(line, [](int id, Vector2 at) { EventSystem::Current().PointerUp(id, at); });
    });
    // scroll PATH X Y: puts a scroll view at a normalized position (0 0 is the bottom left end),
    // as a long fling would, and runs one frame.
    AddCommand("scroll", [this](const Line& line) -> std::string {
        double x = 0, y = 0;
        // PATH is a single word here, because X and Y follow it; `tap` takes the rest of its line
        // and so accepts a path with blanks.
        if (line.words.size() != 4 || !ParseDouble(line.words[2], x) || !ParseDouble(line.words[3], y))
            return "expects PATH X Y";
        const std::vector<GameObject*> matches = ObjectPath::Resolve(_engine.Scenes(), line.words[1]);
        // Unlike `tap`, this does not filter out inactive objects, so an inactive one with the
        // same path makes the match ambiguous and the command fails.
        ScrollRect* scroll = matches.size() == 1 ? matches.front()->GetComponent<ScrollRect>() : nullptr;
        if (scroll == nullptr) return "\"" + line.words[1] + "\" is not one scroll view";
        scroll->SetNormalizedPosition({static_cast<float>(x), static_cast<float>(y)});
        Frame();
        return "";
    });
}

void ScriptDriver::AddStateCommands() {
    // A caller feeding lines on standard input learns from this answer that the lines before it ran.
    AddCommand("echo", [](const Line& line) -> std::string {
        // std::endl flushes, so a caller reading through a pipe gets the answer at once and not
        // when the buffer fills.
        std::cout << line.rest << std::endl;
        return "";
    });
    AddCommand("dump", [this](const Line& line) -> std::string {
        if (line.rest.empty()) return "expects a file name";
        std::ofstream out(line.rest, std::ios::trunc);
        out << DumpQuery::Text(Dump(), 2) << "\n";
        // Closed before the check so that an error in the final flush is seen; a file that could
        // not be opened fails the same check.
        out.close();
        if (!out) return "cannot write \"" + line.rest + "\"";
        return "";
    });
    AddCommand("screenshot", [](const Line& line) -> std::string {
        if (line.rest.empty()) return "expects a file name";
        std::string error;
        if (!RenderSystem::Current().SaveScreenshot(line.rest, error)) return error;
        return "";
    });
    AddCommand("kv-set", [this](const Line& line) -> std::string {
        const auto [key, value] = FirstWord(line.rest);
        if (key.empty() || line.words.size() < 3) return "expects KEY VALUE";
        // A whole number is stored as an integer; "quoted" stores the text inside the quotes.
        long number = 0;
        // A number outside the 32-bit range falls through and is stored as text. "007" is stored
        // as the integer 7, so digits that must stay text need quotes.
        if (ParseInt(value, number) && number >= INT32_MIN && number <= INT32_MAX) {
            _services.Store().SetInt(key, static_cast<int>(number));
        } else if (value.size() >= 2 && value.front() == '"') {
            // Parsed without exceptions: bad JSON gives a discarded value, which becomes a
            // complaint. Escapes are resolved, so "a\tb" in quotes stores a real tab.
            const auto text = nlohmann::ordered_json::parse(value, nullptr, false);
            if (text.is_discarded() || !text.is_string()) return "the quoted value is not a valid JSON string";
            _services.Store().SetString(key, text.get<std::string>());
        } else {
            _services.Store().SetString(key, value);
        }
        return "";
    });
    AddCommand("close", [this](const Line& line) -> std::string {
        if (line.words.size() != 1) return "expects nothing after it";
        Close();
        return "";
    });
    AddCommand("kv-del", [this](const Line& line) -> std::string {
        if (line.words.size() != 2) return "expects one KEY";
        _services.Store().DeleteKey(line.words[1]);
        return "";
    });
    AddCommand("network", [this](const Line& line) -> std::string {
        static const std::map<std::string, NetworkReachability> kinds{
            {"none", NetworkReachability::NotReachable},
            {"wifi", NetworkReachability::ReachableViaLocalAreaNetwork},
            {"carrier", NetworkReachability::ReachableViaCarrierDataNetwork},
        };
        // A wrong number of words is turned into the same end iterator as an unknown name, so one
        // check answers both.
        const auto kind = line.words.size() == 2 ? kinds.find(line.words[1]) : kinds.end();
        if (kind == kinds.end()) return "expects none, wifi or carrier, got \"" + line.rest + "\"";
        _device.SetReachability(kind->second);
        return "";
    });
}

void ScriptDriver::AddExpectCommands() {
    AddCommand("expect", [this](const Line& line) -> std::string {
        const auto [pointer, valueText] = FirstWord(line.rest);
        if (pointer.empty() || valueText.empty()) return "expects POINTER VALUE";
        // The value is the rest of the line read as JSON, so objects may contain blanks and a
        // string needs its quotes: abc is refused, "abc" is compared as text.
        const auto expected = nlohmann::ordered_json::parse(valueText, nullptr, false);
        if (expected.is_discarded()) return "the expected value is not JSON: " + valueText;
        std::string problem;
        // DumpFor builds just the section that the pointer names where it can, which keeps many
        // checks in one script cheap.
        const auto actual = DumpQuery::Find(DumpFor(pointer), pointer, problem);
        if (!actual) return pointer + ": " + problem;
        if (!DumpQuery::Matches(*actual, expected))
            return pointer + ": expected " + DumpQuery::Text(expected) + ", got " + DumpQuery::Text(*actual);
        return "";
    });
    // A key not stored, an object not there.
    AddCommand("expect-absent", [this](const Line& line) -> std::string {
        if (line.rest.empty()) return "expects POINTER";
        std::string problem;
        // Any failure of Find counts as absent, so `problem` is not reported. The pointer is the
        // whole rest of the line and may contain blanks, unlike in `expect`.
        const auto actual = DumpQuery::Find(Dump(), line.rest, problem);
        if (actual) return line.rest + ": expected nothing there, got " + DumpQuery::Text(*actual);
        return "";
    });
    AddCommand("expect-contains", [this](const Line& line) -> std::string {
        const auto [pointer, text] = FirstWord(line.rest);
        if (pointer.empty() || text.empty()) return "expects POINTER TEXT";
        std::string problem;
        const auto actual = DumpQuery::Find(DumpFor(pointer), pointer, problem);
        if (!actual) return pointer + ": " + problem;
        // The text is passed on as typed and not parsed as JSON, so quotes around it would be part
        // of what is looked for.
        if (!DumpQuery::Contains(*actual, text))
            return pointer + ": expected to contain \"" + text + "\", got " + DumpQuery::Text(*actual);
        return "";
    });
}

}  // namespace hueleaf

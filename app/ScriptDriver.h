#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace hueleaf {

class Engine;
class FrameTimeLog;
class Services;
class RecordingDevice;

// Runs a driver script against a headless game: one command a line, '#' starts a comment. The
// first failing command stops the run; its message names the line and what was wrong.
// Input commands queue their pointer events and run one frame, so the event is dispatched (and
// its effect visible to the next command) when the command returns.
class ScriptDriver {
public:
    // One command line, split into words; `rest` is everything after the command word.
    struct Line {
        int number = 0;
        std::vector<std::string> words;
        std::string rest;
    };
    // Returns a complaint, or an empty text when the command succeeded.
    using Command = std::function<std::string(const Line&)>;

    ScriptDriver(Engine& engine, Services& services, RecordingDevice& device);

    // Adds (or replaces) a command: later features bring their own (pictures, screenshots, ads).
    void AddCommand(const std::string& name, Command command);
    // Runs the script; false after the first failure, which is written to `errors` as
    // "<name>:<line>: <command>: <what was wrong>".
    bool Run(std::istream& script, const std::string& name, std::ostream& errors);

    // The dump of the current state (what `dump` writes and `expect` reads).
    [[nodiscard]] nlohmann::ordered_json Dump() const;
    // The part of the dump that `pointer` reads (StateDump::MakeFor).
    [[nodiscard]] nlohmann::ordered_json DumpFor(const std::string& pointer) const;
    // Runs one frame on the virtual clock (none once the run is closed).
    void Frame();
    // Every frame from now on is timed into the log (none: frames are not timed).
    void SetFrameTimes(FrameTimeLog* log) { _frameTimes = log; }

    // Ends the run as the window's close button ends the desktop game: the running components
    // hear that the app quits, and no later frame or line runs. The `close` command calls it, and
    // so does a stop request, which is asked before every line and frame. The end of the script
    // is not a close: the game is left as the script left it.
    void Close();
    [[nodiscard]] bool IsClosed() const { return _closed; }
    void SetStopRequest(std::function<bool()> stopRequested) { _stopRequested = std::move(stopRequested); }

private:
    void AddTimeCommands();
    void AddInputCommands();
    void AddStateCommands();
    void AddExpectCommands();

    [[nodiscard]] std::string Tap(const std::string& path);
    [[nodiscard]] std::string Pointer(const Line& line, const std::function<void(int, Vector2)>& send);
    [[nodiscard]] static Line Parse(int number, const std::string& text);

    Engine& _engine;
    Services& _services;
    RecordingDevice& _device;
    std::map<std::string, Command> _commands;
    std::function<bool()> _stopRequested;
    bool _closed = false;
    FrameTimeLog* _frameTimes = nullptr;
};

}  // namespace hueleaf

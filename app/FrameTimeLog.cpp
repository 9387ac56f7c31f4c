/*
 * Writes the CSV header on opening, then one row per frame, numbered from 1.
 */
#include "app/FrameTimeLog.h"

namespace hueleaf {

FrameTimeLog::FrameTimeLog(const std::string& file) : _out(file, std::ios::trunc) { _out << "frame,wall_ms\n"; }

void FrameTimeLog::Write(double milliseconds) {
    _out << ++_frames << ',' << milliseconds << '\n';
}

}  // namespace hueleaf

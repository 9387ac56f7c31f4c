/*
 * Writes each value into the caller's JSON object and lets the library choose the JSON kind from
 * the C++ type. Setting a key again replaces its value. Integers arrive through the two 64-bit
 * functions, which keep signed and unsigned apart.
 */
#include "engine/core/StateWriter.h"

#include <nlohmann/json.hpp>

namespace hueleaf {

void StateWriter::Set(const std::string& key, bool value) { _target[key] = value; }
void StateWriter::Set(const std::string& key, double value) { _target[key] = value; }
void StateWriter::Set(const std::string& key, const char* value) { _target[key] = value; }
void StateWriter::Set(const std::string& key, const std::string& value) { _target[key] = value; }
void StateWriter::Set(const std::string& key, const std::vector<float>& value) { _target[key] = value; }
void StateWriter::Set(const std::string& key, std::nullptr_t) { _target[key] = nullptr; }
void StateWriter::SetSigned(const std::string& key, std::int64_t value) { _target[key] = value; }
void StateWriter::SetUnsigned(const std::string& key, std::uint64_t value) { _target[key] = value; }

}  // namespace hueleaf

#include "engine/core/StateWriter.h"

#include <nlohmann/json.hpp>

namespace hueleaf {

void StateWriter::Set(const std::string& key, bool value) { _target[key] = value; }
void StateWriter::Set(const std::string& key, int value) { _target[key] = value; }
void StateWriter::Set(const std::string& key, long value) { _target[key] = value; }
void StateWriter::Set(const std::string& key, unsigned long value) { _target[key] = value; }
void StateWriter::Set(const std::string& key, float value) { _target[key] = value; }
void StateWriter::Set(const std::string& key, double value) { _target[key] = value; }
void StateWriter::Set(const std::string& key, const char* value) { _target[key] = value; }
void StateWriter::Set(const std::string& key, const std::string& value) { _target[key] = value; }
void StateWriter::Set(const std::string& key, const std::vector<float>& value) { _target[key] = value; }
void StateWriter::Set(const std::string& key, std::nullptr_t) { _target[key] = nullptr; }

}  // namespace hueleaf

#pragma once
#include <optional>
#include <utility>

#include "engine/async/TaskCore.h"

namespace hueleaf {

// The shared state of a Task that produces a value.
template <class T>
class TaskValueCore final : public TaskCore {
public:
    void SetValue(T value) { _value.emplace(std::move(value)); }
    [[nodiscard]] const T& Value() const { return *_value; }

private:
    std::optional<T> _value;
};

template <>
class TaskValueCore<void> final : public TaskCore {};

}  // namespace hueleaf

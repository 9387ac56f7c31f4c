#include "game/content/PictureTemplate.h"

#include <deque>

#include "engine/core/GameObject.h"

namespace hueleaf {

struct PictureTemplate::State {
    Builder builder;
    ReadAhead readAhead;
    std::unique_ptr<GameObject> trees[2];
    // A build that failed is not retried: it logged its reason once and would fail the same way.
    bool attempted[2] = {false, false};
};

namespace {

std::size_t Slot(PictureTemplate::Detail detail) { return detail == PictureTemplate::Detail::Full ? 0 : 1; }

// Full-detail trees cost megabytes each. Only the most recently used few stay built; an older one
// is dropped and rebuilt if it is asked for again. Live copies keep their sprites (the pixels are
// shared), so dropping a template never takes anything off the screen.
constexpr std::size_t kKeptFullTrees = 2;

std::deque<std::weak_ptr<PictureTemplate::State>>& RecentFullTrees() {
    static std::deque<std::weak_ptr<PictureTemplate::State>> recent;
    return recent;
}

}  // namespace

PictureTemplate::PictureTemplate(Builder builder, ReadAhead readAhead) : _state(std::make_shared<State>()) {
    _state->builder = std::move(builder);
    _state->readAhead = std::move(readAhead);
}

void PictureTemplate::ReadAheadFull() const {
    if (_state && _state->readAhead && !_state->attempted[Slot(Detail::Full)]) _state->readAhead();
}

PictureTemplate PictureTemplate::FromTree(std::unique_ptr<GameObject> tree) {
    PictureTemplate result;
    result._state = std::make_shared<State>();
    result._state->trees[0] = std::move(tree);
    result._state->attempted[0] = true;
    return result;
}

void PictureTemplate::KeepRecent(const std::shared_ptr<State>& state) {
    auto& recent = RecentFullTrees();
    std::erase_if(recent, [](const auto& weak) { return weak.expired(); });
    recent.push_back(state);
    while (recent.size() > kKeptFullTrees) {
        if (auto oldest = recent.front().lock()) {
            oldest->trees[Slot(Detail::Full)].reset();
            oldest->attempted[Slot(Detail::Full)] = false;
        }
        recent.pop_front();
    }
}

bool PictureTemplate::IsBuilt(Detail detail) const { return _state && _state->trees[Slot(detail)] != nullptr; }

const GameObject* PictureTemplate::Resolve(Detail detail) const {
    if (!_state) return nullptr;
    // A template made from one tree shows it at every detail.
    if (!_state->builder) detail = Detail::Full;
    const std::size_t slot = Slot(detail);
    if (!_state->attempted[slot]) {
        _state->attempted[slot] = true;
        _state->trees[slot] = _state->builder(detail);
        if (detail == Detail::Full && _state->trees[slot]) KeepRecent(_state);
    }
    return _state->trees[slot].get();
}

}  // namespace hueleaf

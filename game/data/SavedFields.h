#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <tuple>

#include "game/data/GameData.h"

namespace hueleaf {

// One field of a saved record: its key in the document and the member that keeps it.
template <class Record, class Value>
struct SavedField {
    std::string_view Key;
    Value Record::*Member;
};
template <class Record, class Value>
SavedField(std::string_view, Value Record::*) -> SavedField<Record, Value>;

// The fields of each saved record, in the order they are written. The writer, the tree reader, the
// fast reader and the written-form reader all walk these tables, so a new field is one line here
// (and, when it is of a kind no field had before, that kind's reading and writing).
template <class Record>
struct SavedFields;

template <>
struct SavedFields<LayerData> {
    static constexpr std::tuple kAll{SavedField{"ID", &LayerData::ID}, SavedField{"Color", &LayerData::Color},
                                     SavedField{"ColorType", &LayerData::ColorType},
                                     SavedField{"OverlayType", &LayerData::OverlayType}};
};

template <>
struct SavedFields<PictureData> {
    static constexpr std::tuple kAll{SavedField{"ConfigID", &PictureData::ConfigID},
                                     SavedField{"IsComplete", &PictureData::IsComplete},
                                     SavedField{"IsUnlock", &PictureData::IsUnlock},
                                     SavedField{"LayerDatas", &PictureData::LayerDatas}};
};

template <>
struct SavedFields<MyWorkData> {
    static constexpr std::tuple kAll{SavedField{"ID", &MyWorkData::ID}, SavedField{"ConfigID", &MyWorkData::ConfigID},
                                     SavedField{"LayerDatas", &MyWorkData::LayerDatas}};
};

// The document itself.
template <>
struct SavedFields<GameData> {
    static constexpr std::tuple kAll{SavedField{"PictureDatas", &GameData::PictureDatas},
                                     SavedField{"MyWorkDatas", &GameData::MyWorkDatas},
                                     SavedField{"IsMusicOn", &GameData::IsMusicOn},
                                     SavedField{"IsSoundOn", &GameData::IsSoundOn},
                                     SavedField{"IsVibrationOn", &GameData::IsVibrationOn},
                                     SavedField{"IsCompleteTutorial", &GameData::IsCompleteTutorial},
                                     SavedField{"IsFirstOpen", &GameData::IsFirstOpen}};
};

template <class Record>
inline constexpr std::size_t kSavedFieldCount = std::tuple_size_v<decltype(SavedFields<Record>::kAll)>;

// The keys of Record's fields, in order.
template <class Record>
inline constexpr std::array<std::string_view, kSavedFieldCount<Record>> kSavedKeys =
    std::apply([](const auto&... field) { return std::array<std::string_view, sizeof...(field)>{field.Key...}; },
               SavedFields<Record>::kAll);

// Calls visit(field) for each field of Record in order, while it returns true; true when every
// call did.
template <class Record, class Visit>
bool EverySavedField(Visit&& visit) {
    return std::apply([&](const auto&... field) { return (visit(field) && ...); }, SavedFields<Record>::kAll);
}

// Calls visit(field) for the field at `index` of Record's.
template <class Record, class Visit>
void VisitSavedField(std::size_t index, Visit&& visit) {
    std::size_t at = 0;
    std::apply([&](const auto&... field) { (void)((at++ == index && (visit(field), true)) || ...); },
               SavedFields<Record>::kAll);
}

// The record an element of a saved list holds: the element itself, or a new record it now owns
// (the lists of pictures and works share their records).
template <class Record>
Record& RecordIn(Record& element) {
    return element;
}
template <class Record>
Record& RecordIn(std::shared_ptr<Record>& element) {
    element = std::make_shared<Record>();
    return *element;
}

}  // namespace hueleaf

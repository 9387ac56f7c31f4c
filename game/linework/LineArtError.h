#pragma once
#include <stdexcept>
#include <string>

namespace hueleaf {

// A file that cannot become a colourable picture. The message is for the player: it says what is
// wrong with the file and, where it helps, what to try instead. The brief is the same in a few
// words, for a toast.
class LineArtError : public std::runtime_error {
public:
    enum class Kind { Unreadable, NotAnImage, Damaged, TooBig, Empty, AllInk, Photo, TooManyRegions, NotSaved };

    LineArtError(Kind kind, const std::string& message) : std::runtime_error(message), _kind(kind) {}

    [[nodiscard]] Kind WhatKind() const { return _kind; }
    [[nodiscard]] const char* Brief() const {
        switch (_kind) {
        case Kind::Unreadable:
            return "That file cannot be opened";
        case Kind::NotAnImage:
            return "That is not a PNG, JPEG or SVG";
        case Kind::Damaged:
            return "That file is damaged";
        case Kind::TooBig:
            return "That picture is too big";
        case Kind::Empty:
            return "That page is empty";
        case Kind::AllInk:
            return "That page is all ink";
        case Kind::Photo:
            return "That looks like a photo";
        case Kind::TooManyRegions:
            return "That has too many areas";
        case Kind::NotSaved:
            return "The picture cannot be saved";
        }
        return "That file cannot be imported";
    }

private:
    Kind _kind;
};

}  // namespace hueleaf

#pragma once

#include "engine/ui/LayoutGroup.h"

namespace hueleaf {

// A row or column: children one after another at their own sizes with `Spacing` between them;
// the block and each child across it placed by the child alignment.
class LinearLayoutGroup : public LayoutGroup {
public:
    [[nodiscard]] float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    [[nodiscard]] Vector2 PreferredSize() const override;

protected:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}
    LinearLayoutGroup(const LinearLayoutGroup&) = default;
    void Arrange(const std::vector<RectTransform*>& children) override;

private:
    [[nodiscard]] Vector2 BlockSize(const std::vector<RectTransform*>& children) const;

    bool _vertical;
    float _spacing = 0.0f;
};

}  // namespace hueleaf

#pragma once

#include "engine/ui/LayoutGroup.h"

namespace hueleaf {

// Cells of one size in rows, left to right, then top to bottom. Every child is given the cell
// size. With a fixed column count the rows have that many cells; flexible fits as many columns as
// the width allows (at least one).
class GridLayoutGroup final : public LayoutGroup {
    HUELEAF_COMPONENT(GridLayoutGroup)
public:
    enum class Constraint { Flexible, FixedColumnCount };

    [[nodiscard]] Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    [[nodiscard]] Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    [[nodiscard]] Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint);
    [[nodiscard]] int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count);

    // Columns used for `childCount` children at the current width.
    [[nodiscard]] int ColumnCount(int childCount) const;
    [[nodiscard]] Vector2 PreferredSize() const override;

protected:
    void Arrange(const std::vector<RectTransform*>& children) override;

private:
    [[nodiscard]] Vector2 BlockSize(int columns, int rows) const;

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing{};
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace hueleaf

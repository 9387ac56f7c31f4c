/*
 * Arranges children in equal cells, row by row. ColumnCount decides the columns for both
 * PreferredSize and Arrange, so the measured height and the placed rows agree. Changing a setting
 * only calls SetDirty; no child is moved at that point.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"

namespace hueleaf {

void GridLayoutGroup::SetCellSize(Vector2 size) {
    _cellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    _spacing = spacing;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
    _constraint = constraint;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // At least 1, because the row count is found by dividing by the column count.
    _constraintCount = std::max(1, count);
    SetDirty();
}

int GridLayoutGroup::ColumnCount(int childCount) const {
    if (_constraint == Constraint::FixedColumnCount) return _constraintCount;
    const RectTransform* rect = GetRectTransform();
    const float width = (rect ? rect->Size().x : 0.0f) - Padding().Horizontal();
    // The last column has no gap after it, so one spacing is added to the width: cells of 100 with
    // gaps of 10 in a width of 320 give 330 / 110 = 3. A pitch of zero or less puts all children
    // in one row.
    const float pitch = _cellSize.x + _spacing.x;
    // A small tolerance: a width made for exactly n cells must hold n despite float rounding.
    const int fit = pitch > 0.0f ? static_cast<int>(std::floor((width + _spacing.x + 0.001f) / pitch)) : childCount;
    return std::max(1, fit);
}

Vector2 GridLayoutGroup::BlockSize(int columns, int rows) const {
    return {columns * _cellSize.x + std::max(0, columns - 1) * _spacing.x,
            rows * _cellSize.y + std::max(0, rows - 1) * _spacing.y};
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int count = static_cast<int>(LayoutChildren().size());
    const int columns = ColumnCount(count);
    // Rounds up: 7 children in 3 columns take 3 rows. No children give 0 rows.
    const int rows = (count + columns - 1) / columns;
    const Vector2 block = BlockSize(columns, rows);
    const RectTransform* rect = GetRectTransform();
    // Flexible columns are derived from the current width, so that width is returned unchanged.
    const float width = _constraint == Constraint::FixedColumnCount || rect == nullptr
                            ? block.x + Padding().Horizontal()
                            : rect->Size().x;
    return {width, block.y + Padding().Vertical()};
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children) {
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const int columns = ColumnCount(count);
    const int rows = (count + columns - 1) / columns;
    // A single short row is aligned by the cells it really has, not by the empty columns after
    // them.
    const Vector2 start = AlignedStart(BlockSize(std::min(columns, count), rows));
    for (int i = 0; i < count; ++i) {
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child.SetSizeDelta(_cellSize);
        PlaceTopLeft(child, start.x + static_cast<float>(i % columns) * (_cellSize.x + _spacing.x),
                     start.y + static_cast<float>(i / columns) * (_cellSize.y + _spacing.y));
    }
}

}  // namespace hueleaf

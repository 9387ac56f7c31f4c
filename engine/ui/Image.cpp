/*
 * Draws a sprite or a plain tinted rectangle, whole, tiled or partly filled, and answers which
 * points it covers. DrawRect and TileSize give the geometry that drawing, masking and hit probes
 * share. A partial fill is described twice in unit-square coordinates, as an outline by
 * FillPolygon and as a point test by FillContains, and the two must be changed together.
 * MakeHitProbe copies the geometry once, so that many points can be tested without working it out
 * again.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/UIGradient.h"

namespace hueleaf {

namespace {

constexpr float kPi = 3.14159265358979f;

bool InUnitSquare(Vector2 p) { return p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f; }

// Where a ray from the square's centre at `degrees` leaves the unit square.
Vector2 SquareEdgePoint(float degrees) {
    const float radians = degrees * kPi / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    // Stretches the direction until its longer component is 0.5. At 45 degrees reach is 0.5 /
    // 0.7071 = 0.7071, which lands on the corner (1, 1). Sine and cosine are never both zero, so
    // the division holds.
    const float reach = 0.5f / std::max(std::abs(cs), std::abs(sn));
    return {0.5f + cs * reach, 0.5f + sn * reach};
}

// fmod keeps the sign of its input, so negative results are shifted: -90 becomes 270.
float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

float PositiveFraction(float x) { return x - std::floor(x); }

}  // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    MarkChanged();
}

void Image::SetType(ImageType type) {
    if (type == _type) return;
    _type = type;
    MarkChanged();
}

void Image::SetFillAmount(float amount) {
    // std::clamp would let NaN through, so it is turned into an empty fill first.
    const float clamped = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    if (clamped == _fillAmount) return;
    _fillAmount = clamped;
    MarkChanged();
}

void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    MarkChanged();
}

void Image::SetFillOrigin(int origin) {
    _fillOrigin = origin;
    MarkChanged();
}

void Image::SetFillClockwise(bool clockwise) {
    _fillClockwise = clockwise;
    MarkChanged();
}

void Image::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    MarkChanged();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // TileSize divides by this value, so zero, negatives and NaN fall back to 1.
    _pixelsPerUnitMultiplier = multiplier > 0.0f ? multiplier : 1.0f;
    MarkChanged();
}

Rect Image::DrawRect() const {
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return {};
    const Rect full = rect->GetRect();
    if (!_preserveAspect || !_sprite || _type == ImageType::Tiled || full.width <= 0.0f || full.height <= 0.0f)
        return full;
    const float spriteAspect = static_cast<float>(_sprite->Width()) / static_cast<float>(_sprite->Height());
    float w = full.width, h = full.height;
    // The sprite is fitted inside the rectangle and centred: a square sprite in 200 x 100 is drawn
    // 100 x 100, moved 50 to the right.
    if (w / h > spriteAspect)
        w = h * spriteAspect;
    else
        h = w / spriteAspect;
    return {full.x + (full.width - w) * 0.5f, full.y + (full.height - h) * 0.5f, w, h};
}

Vector2 Image::TileSize() const {
    if (!_sprite) {
        const Rect r = DrawRect();
        return {r.width, r.height};
    }
    // A 64-pixel sprite with a multiplier of 2 makes tiles 32 units wide.
    return {static_cast<float>(_sprite->Width()) / _pixelsPerUnitMultiplier,
            static_cast<float>(_sprite->Height()) / _pixelsPerUnitMultiplier};
}

std::vector<Vector2> Image::FillPolygon() const {
    const std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (_type != ImageType::Filled || _fillAmount >= 1.0f) return square;
    if (_fillAmount <= 0.0f) return {};
    const float a = _fillAmount;
    switch (_fillMethod) {
        case FillMethod::Horizontal:
            // Origin 1 fills from the far side: an amount of 0.25 covers x from 0.75 to 1. Any
            // other origin fills from 0.
            return _fillOrigin == 1 ? std::vector<Vector2>{{1 - a, 0}, {1, 0}, {1, 1}, {1 - a, 1}}
                                    : std::vector<Vector2>{{0, 0}, {a, 0}, {a, 1}, {0, 1}};
        case FillMethod::Vertical:
            return _fillOrigin == 1 ? std::vector<Vector2>{{0, 1 - a}, {1, 1 - a}, {1, 1}, {0, 1}}
                                    : std::vector<Vector2>{{0, 0}, {1, 0}, {1, a}, {0, a}};
        case FillMethod::Radial360:
            return RadialPolygon();
    }
    return square;
}

float Image::RadialStartDegrees() const {
    switch (_fillOrigin) {
        case 1: return 0.0f;    // right
        case 2: return 90.0f;   // top
        case 3: return 180.0f;  // left
        default: return 270.0f; // bottom
    }
}

std::vector<Vector2> Image::RadialPolygon() const {
    // Walk counter-clockwise from the sweep's counter-clockwise-most edge, so the polygon winds
    // the same way whichever direction the fill grows in.
    const float sweep = _fillAmount * 360.0f;
    // A clockwise sweep is walked from its end back to its start. A quarter fill clockwise from
    // the top runs from 0 to 90 degrees: centre, (1, 0.5), the corner (1, 1), then (0.5, 1).
    const float from = _fillClockwise ? RadialStartDegrees() - sweep : RadialStartDegrees();
    std::vector<Vector2> points{{0.5f, 0.5f}, SquareEdgePoint(from)};
    // Corners lie at 45 degrees plus multiples of 90; this is the first one at or after the start.
    // Without them the outline would cut straight across the square's corners. A corner exactly at
    // either end is skipped, as the end points already add it.
    const float firstCorner = 45.0f + 90.0f * std::ceil((from - 45.0f) / 90.0f);
    for (float corner = firstCorner; corner < from + sweep; corner += 90.0f)
        if (corner > from) points.push_back(SquareEdgePoint(corner));
    points.push_back(SquareEdgePoint(from + sweep));
    return points;
}

bool Image::FillContains(Vector2 n) const {
    if (!InUnitSquare(n)) return false;
    if (_type != ImageType::Filled || _fillAmount >= 1.0f) return true;
    if (_fillAmount <= 0.0f) return false;
    const float a = _fillAmount;
    switch (_fillMethod) {
        case FillMethod::Horizontal: return _fillOrigin == 1 ? n.x >= 1.0f - a : n.x <= a;
        case FillMethod::Vertical: return _fillOrigin == 1 ? n.y >= 1.0f - a : n.y <= a;
        case FillMethod::Radial360: {
            // The centre has no direction, yet it belongs to every non-empty sweep.
            if (n.x == 0.5f && n.y == 0.5f) return true;
            const float angle = std::atan2(n.y - 0.5f, n.x - 0.5f) * 180.0f / kPi;
            const float fromStart = _fillClockwise ? RadialStartDegrees() - angle : angle - RadialStartDegrees();
            // Wrapping makes the angle comparable with the sweep. For a quarter fill clockwise
            // from the top, a point at 30 degrees is 60 from the start and inside; one at -30 is
            // 120 away and outside.
            return Wrap360(fromStart) <= a * 360.0f;
        }
    }
    return true;
}

Image::HitProbe Image::MakeHitProbe() const {
    HitProbe probe;
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return probe;
    const Affine2D toWorld = rect->LocalToWorld();
    probe._rect = rect->GetRect();
    // A zero determinant means the transform has no inverse. The probe's methods check _valid
    // before they use the matrix.
    probe._valid = toWorld.a * toWorld.d - toWorld.b * toWorld.c != 0.0f && probe._rect.width > 0.0f &&
                   probe._rect.height > 0.0f;
    probe._screenToLocal = toWorld.Inverse();
    probe._threshold = _alphaHitThreshold;
    // Borrowed, not owned: the sprite must stay alive for as long as the probe is used. Later
    // changes to the image do not reach an existing probe.
    probe._sprite = _sprite.get();
    // Where the sprite lies, for its alpha (without a sprite the whole rectangle counts).
    if (_sprite) {
        probe._tiled = _type == ImageType::Tiled;
        if (probe._tiled)
            probe._tile = TileSize();
        else
            probe._drawn = DrawRect();
    }
    return probe;
}

float Image::HitProbe::SpriteAlphaAt(Vector2 screenPoint) const {
    if (!_valid) return 0.0f;
    const Vector2 local = _screenToLocal.Apply(screenPoint);
    // Points outside the rectangle count as fully transparent, and so do the margins left by a
    // preserved aspect further down.
    if (!InUnitSquare({(local.x - _rect.x) / _rect.width, (local.y - _rect.y) / _rect.height})) return 0.0f;
    if (_sprite == nullptr) return 1.0f;
    Vector2 uv;
    if (_tiled) {
        if (_tile.x <= 0.0f || _tile.y <= 0.0f) return 0.0f;
        // Only the position within one tile matters: 80 units into tiles of 32 is 2.5 tiles, so u
        // is 0.5.
        uv = {PositiveFraction((local.x - _rect.x) / _tile.x), PositiveFraction((local.y - _rect.y) / _tile.y)};
    } else {
        if (_drawn.width <= 0.0f || _drawn.height <= 0.0f) return 0.0f;
        uv = {(local.x - _drawn.x) / _drawn.width, (local.y - _drawn.y) / _drawn.height};
        if (!InUnitSquare(uv)) return 0.0f;
    }
    return _sprite->AlphaAtUV(uv.x, uv.y);
}

bool Image::HitProbe::Hits(Vector2 screenPoint) const {
    // With no threshold the whole rectangle is hit, including transparent pixels and aspect
    // margins.
    if (_threshold > 0.0f) return SpriteAlphaAt(screenPoint) >= _threshold;
    if (!_valid) return false;
    const Vector2 local = _screenToLocal.Apply(screenPoint);
    return InUnitSquare({(local.x - _rect.x) / _rect.width, (local.y - _rect.y) / _rect.height});
}

void Image::EmitDraw(const Affine2D& world, float alpha, DrawList& out) const {
    const Rect rect = DrawRect();
    DrawCommand& command = out.AddImage(world, rect, _sprite, GetColor().Faded(alpha));
    command.gradient = UIGradient::PaintOn(*GetGameObject());
    if (_type == ImageType::Tiled && _sprite) {
        const Vector2 tile = TileSize();
        // The uv extent is the number of repeats: a width of 320 with tiles of 64 gives 5.
        if (tile.x > 0.0f && tile.y > 0.0f) command.uv = {0.0f, 0.0f, rect.width / tile.x, rect.height / tile.y};
    }
    if (_type == ImageType::Filled && _fillAmount < 1.0f) {
        command.fillPolygon = FillPolygon();
        // An amount of 0 yields no points; the flag tells that apart from a full image, whose
        // polygon is not set here either.
        command.fillEmpty = command.fillPolygon.empty();
    }
}

void Image::PushMaskClip(const Affine2D& world, DrawList& out) const {
    // The mask uses DrawRect, so it lines up with the sprite as drawn, aspect included. The fill
    // amount plays no part in it.
    if (_sprite)
        out.PushMask(world, DrawRect(), _sprite);
    else
        Graphic::PushMaskClip(world, out);
}

void Image::DescribeState(StateWriter& writer) const {
    writer.Set("enabled", IsEnabled());
    // A missing sprite is written as null, so the key is present either way.
    if (_sprite)
        writer.Set("sprite", _sprite->Name());
    else
        writer.Set("sprite", nullptr);
    writer.Set("color", ColorUtility::ToHtmlStringRGBA(GetColor()));
    writer.Set("fill", _fillAmount);
}

}  // namespace hueleaf

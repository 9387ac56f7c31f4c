#include "engine/render/CommandGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextRasterizer.h"

namespace hueleaf {

namespace {

// Frame pixels kept clear of an opaque entry's edges before it counts as hiding what is below.
constexpr int kOpaqueMargin = 3;

// The frame pixels around points mapped by a matrix, gathered one point at a time (no list).
class PointBounds {
public:
    explicit PointBounds(const cairo_matrix_t& m) : _m(m) {}
    void Add(double x, double y) {
        cairo_matrix_transform_point(&_m, &x, &y);
        _left = std::min(_left, x);
        _top = std::min(_top, y);
        _right = std::max(_right, x);
        _bottom = std::max(_bottom, y);
        _any = true;
    }
    [[nodiscard]] PixelRect Pixels() const {
        if (!_any) return {};
        // Far-off geometry is clamped before the conversion to int; the frame cuts it anyway.
        auto clampPixel = [](double v) { return static_cast<int>(std::clamp(v, -1e8, 1e8)); };
        const int x0 = clampPixel(std::floor(_left)) - 1, y0 = clampPixel(std::floor(_top)) - 1;
        return {x0, y0, clampPixel(std::ceil(_right)) + 1 - x0, clampPixel(std::ceil(_bottom)) + 1 - y0};
    }

private:
    const cairo_matrix_t& _m;
    double _left = 1e30, _top = 1e30, _right = -1e30, _bottom = -1e30;
    bool _any = false;
};

PixelRect CornerBounds(const cairo_matrix_t& m, double x0, double y0, double x1, double y1) {
    PointBounds bounds(m);
    bounds.Add(x0, y0);
    bounds.Add(x1, y0);
    bounds.Add(x0, y1);
    bounds.Add(x1, y1);
    return bounds.Pixels();
}

}  // namespace

cairo_matrix_t CommandGeometry::DeviceMatrix(const Affine2D& t, int frameHeight) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, -t.b, t.c, -t.d, t.tx, frameHeight - t.ty);
    return m;
}

cairo_matrix_t CommandGeometry::QuadMatrix(const cairo_matrix_t& device, const Rect& rect) {
    cairo_matrix_t placement;
    cairo_matrix_init(&placement, rect.width, 0.0, 0.0, rect.height, rect.x, rect.y);
    cairo_matrix_t quad;
    cairo_matrix_multiply(&quad, &placement, &device);
    return quad;
}

cairo_matrix_t CommandGeometry::UnitToLevel(const Rect& uv, int width, int height) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, uv.width * width, 0.0, 0.0, -uv.height * height, uv.x * width, (1.0 - uv.y) * height);
    return m;
}

PixelRect CommandGeometry::Bounds(const cairo_matrix_t& device, const Rect& rect) {
    return CornerBounds(device, rect.x, rect.y, rect.xMax(), rect.yMax());
}

bool CommandGeometry::IsUpright(const cairo_matrix_t& device) {
    return device.yx == 0.0 && device.xy == 0.0 && device.xx > 0.0 && device.yy < 0.0;
}

double CommandGeometry::Scale(const cairo_matrix_t& device) {
    return std::sqrt(std::abs(device.xx * device.yy - device.xy * device.yx));
}

void CommandGeometry::Prepare(const DrawList& list, int frameHeight, TextRasterizer& text,
                              std::vector<PreparedCommand>& out, std::vector<std::size_t>& open) {
    const auto& commands = list.Commands();
    out.assign(commands.size(), PreparedCommand{});
    open.clear();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        PreparedCommand& prepared = out[i];
        prepared.device = DeviceMatrix(command.transform, frameHeight);
        switch (command.op) {
        case DrawOp::Image:
            prepared.bounds = FillBounds(command, prepared.device);
            prepared.hides = OpaqueInterior(command, prepared.device);
            break;
        case DrawOp::Text:
            PrepareText(command, text, prepared);
            break;
        case DrawOp::PushClip:
        case DrawOp::PushMask:
            prepared.bounds = Bounds(prepared.device, command.rect);
            prepared.pop = commands.size();  // until a Pop closes it
            open.push_back(i);
            break;
        case DrawOp::Pop:
            // A stray Pop (more Pops than Pushes) closes nothing.
            if (!open.empty()) {
                out[open.back()].pop = i;
                open.pop_back();
            }
            break;
        }
    }
}

PixelRect CommandGeometry::FillBounds(const DrawCommand& command, const cairo_matrix_t& device) {
    if (command.fillEmpty || command.color.a <= 0.0f) return {};
    if (command.fillPolygon.empty()) return Bounds(device, command.rect);
    PointBounds bounds(device);
    const Rect& r = command.rect;
    for (const Vector2& p : command.fillPolygon) bounds.Add(r.x + p.x * r.width, r.y + p.y * r.height);
    return bounds.Pixels();
}

PixelRect CommandGeometry::OpaqueInterior(const DrawCommand& command, const cairo_matrix_t& device) {
    if (command.fillEmpty || !command.fillPolygon.empty() || command.gradient.enabled || command.color.a < 1.0f ||
        !IsUpright(device))
        return {};
    Rect own = command.rect;
    if (command.sprite) {
        // The sprite's opaque part where the entry shows the whole sprite once; a sprite shown in
        // part or repeated counts only when it is opaque throughout.
        const Rect& opaque = command.sprite->OpaqueUV();
        const Rect unit{0.0f, 0.0f, 1.0f, 1.0f};
        if (opaque.width <= 0.0f || opaque.height <= 0.0f || (command.uv != unit && opaque != unit)) return {};
        if (command.uv == unit)
            own = {own.x + opaque.x * own.width, own.y + opaque.y * own.height, opaque.width * own.width,
                   opaque.height * own.height};
    }
    double left = own.x, top = own.yMax(), right = own.xMax(), bottom = own.y;
    cairo_matrix_transform_point(&device, &left, &top);
    cairo_matrix_transform_point(&device, &right, &bottom);
    // Pixels wholly inside, less a margin: a raster's edges are placed to an eighth of a pixel,
    // and resampling from a smaller level blends a level pixel or two further in.
    auto pixel = [](double v) { return static_cast<int>(std::clamp(v, -1e8, 1e8)); };
    const int x0 = pixel(std::ceil(left)) + kOpaqueMargin, y0 = pixel(std::ceil(top)) + kOpaqueMargin;
    const int x1 = pixel(std::floor(right)) - kOpaqueMargin, y1 = pixel(std::floor(bottom)) - kOpaqueMargin;
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

void CommandGeometry::PrepareText(const DrawCommand& command, TextRasterizer& text, PreparedCommand& prepared) {
    const double scale = Scale(prepared.device);
    if (command.text.empty() || command.color.a <= 0.0f || scale <= 0.0) return;
    TextRasterizer::Request request;
    request.text = command.text;
    request.pixelSize = std::max(1, static_cast<int>(std::lround(command.fontSize * scale)));
    request.bold = command.bold;
    request.wrapWidth = command.wrap ? std::max(1, static_cast<int>(std::floor(command.rect.width * scale))) : 0;
    request.alignX = command.alignX;
    prepared.textMask = text.Rasterize(request);
    if (!prepared.textMask) return;

    // The block of lines is placed in the rectangle by the alignment, in own-space units.
    const double width = prepared.textMask->Width() / scale, height = prepared.textMask->Height() / scale;
    const Rect& r = command.rect;
    const double left = r.x + (r.width - width) * command.alignX;
    const double top = r.yMax() - (r.height - height) * command.alignYFromTop;
    cairo_matrix_t maskToOwn;
    cairo_matrix_init(&maskToOwn, 1.0 / scale, 0.0, 0.0, -1.0 / scale, left, top);
    cairo_matrix_multiply(&prepared.textToDevice, &maskToOwn, &prepared.device);
    if (IsUpright(prepared.device)) {
        // Upright labels sit on whole pixels so the glyphs stay as crisp as they were rasterised.
        prepared.textToDevice.x0 = std::round(prepared.textToDevice.x0);
        prepared.textToDevice.y0 = std::round(prepared.textToDevice.y0);
    }
    prepared.bounds = CornerBounds(prepared.textToDevice, 0.0, 0.0, static_cast<float>(prepared.textMask->Width()),
                                   static_cast<float>(prepared.textMask->Height()));
}

}  // namespace hueleaf

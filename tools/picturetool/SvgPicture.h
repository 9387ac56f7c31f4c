#pragma once
#include <memory>
#include <string>
#include <vector>

#include <libxml/tree.h>

namespace hueleaf::tools {

// A picture's SVG as the tool reads it: checks the conventions the art follows (square 1000-unit
// viewBox, plain shapes, no gradients, images, text, filters, masks or clip paths, unique ids),
// sorts shapes into regions (a fill) and outline-only lines (fill="none"), and writes the two
// documents the rasterizer needs.
class SvgPicture {
public:
    // One fillable shape of a picture, in drawing order.
    struct Region {
        std::string Id;     // the element's id (one is given when the art has none)
        std::string Label;  // how messages name it: <path id="hat"> (line 12)
    };

    static constexpr double kViewBoxSize = 1000.0;

    // Reads and checks `file`; throws ToolError naming the file and element on any problem.
    explicit SvgPicture(const std::string& file);
    ~SvgPicture();
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    [[nodiscard]] const std::string& File() const { return _file; }
    [[nodiscard]] const std::vector<Region>& Regions() const { return _regions; }
    // The ink of the outline (RRGGBB): the stroke colour most elements use.
    [[nodiscard]] const std::string& Ink() const { return _ink; }

    // Every region filled white with no stroke, lines hidden: rendered one region at a time.
    [[nodiscard]] std::string RegionDocument() const;
    // Every region filled white and every stroke black, so ink coverage reads straight off the
    // pixels while later regions still hide the lines they cover.
    [[nodiscard]] std::string OutlineDocument() const;

private:
    // What the walk learnt about one shape, in document order.
    struct Shape {
        bool IsRegion;
        bool IsStroked;
    };
    // Paint inherited from the enclosing groups.
    struct Inherited {
        std::string Fill = "black";
        std::string Stroke = "none";
    };

    void CheckRoot(xmlNode* root) const;
    void Walk(xmlNode* node, const Inherited& inherited, std::vector<std::string>& strokes);
    void AddShape(xmlNode* node, const Inherited& paint, std::vector<std::string>& strokes);
    [[nodiscard]] std::string Label(xmlNode* node) const;
    [[nodiscard]] std::string Serialise(bool outline) const;

    std::string _file;
    xmlDoc* _doc = nullptr;
    std::vector<Shape> _shapes;
    std::vector<Region> _regions;
    std::vector<std::string> _ids;
    std::string _ink = "000000";
};

}  // namespace hueleaf::tools

/*
 * Reads an SVG with libxml2, checks it, and produces repainted copies for rendering. The
 * constructor parses the file, and Walk descends through the groups, carrying inherited paint down
 * to AddShape, which records each shape in document order. Serialise later copies the document and
 * matches its shapes to those records by position alone. Walk and ForEachDrawnElement must
 * therefore skip and descend in exactly the same way, or shapes would get each other's paint.
 */
#include "tools/picturetool/SvgPicture.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <libxml/parser.h>

#include "tools/picturetool/ToolError.h"

namespace hueleaf::tools {

namespace {

// Walk rejects any drawn element that is neither in this set nor in kContainers.
const std::set<std::string> kShapes = {"path", "circle", "ellipse", "rect", "polygon", "polyline", "line"};
// Shapes that enclose an area; a line never does.
const std::set<std::string> kAreaShapes = {"path", "circle", "ellipse", "rect", "polygon", "polyline"};
// Elements that are walked into and pass their paint on to their children.
const std::set<std::string> kContainers = {"svg", "g"};
// Content that draws nothing; skipped whole.
const std::set<std::string> kIgnored = {"title", "desc", "metadata"};
// Attributes that would make a region's shape differ from what the mask shows.
const std::set<std::string> kForbiddenAttributes = {"filter", "mask", "clip-path"};
// Paint properties the rasterizer sets itself on its copies.
const std::set<std::string> kPaintProperties = {"fill",    "fill-opacity", "stroke",    "stroke-opacity",
                                                "opacity", "display",      "visibility"};
constexpr const char* kGeneratedIdPrefix = "hueleaf-shape-";

std::string Name(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

// Keeps a missing attribute (nullopt) apart from an empty one. xmlGetProp returns an allocated
// copy, which is freed once the text is taken over.
std::optional<std::string> Attribute(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (value == nullptr) return std::nullopt;
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Splits at semicolons and then at the first colon, so "fill: red; stroke-width:4" gives two
// trimmed entries. A piece without a colon is dropped, and a repeated property keeps its last
// value.
std::map<std::string, std::string> StyleProperties(xmlNode* node) {
    std::map<std::string, std::string> properties;
    std::istringstream style(Attribute(node, "style").value_or(""));
    std::string declaration;
    while (std::getline(style, declaration, ';')) {
        const auto colon = declaration.find(':');
        if (colon != std::string::npos) properties[Trim(declaration.substr(0, colon))] = Trim(declaration.substr(colon + 1));
    }
    return properties;
}

// A style declaration beats the presentation attribute, as in any SVG renderer.
std::optional<std::string> Paint(xmlNode* node, const char* name) {
    const auto style = StyleProperties(node);
    if (auto found = style.find(name); found != style.end()) return found->second;
    return Attribute(node, name);
}

bool IsNone(const std::string& paint) { return paint == "none" || paint == "transparent"; }

// "#abc" / "#aabbcc" to upper-case RRGGBB; other paints to an empty text.
std::string HexColour(const std::string& paint) {
    if (paint.empty() || paint[0] != '#') return "";
    std::string digits = paint.substr(1);
    // Doubles each digit of the short form: "#1a2" becomes "11AA22" after the upper-casing below.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() != 6 || !std::all_of(digits.begin(), digits.end(), ::isxdigit)) return "";
    std::transform(digits.begin(), digits.end(), digits.begin(), ::toupper);
    return digits;
}

bool InSvgNamespace(const xmlNode* node) {
    // Elements without a namespace count as SVG. Those of another namespace, such as an editor's
    // own data, are skipped along with their contents.
    return node->ns == nullptr ||
           std::string(reinterpret_cast<const char*>(node->ns->href)) == "http://www.w3.org/2000/svg";
}

void SetAttribute(xmlNode* node, const char* name, const char* value) {
    xmlSetProp(node, reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(value));
}

// Drops the paint properties from the style attribute so the attributes set next take effect.
void StripPaintFromStyle(xmlNode* node) {
    // Returns early so that an element without a style does not gain an empty one. What is not
    // paint stays, because it can affect the shape: "fill:red;stroke-width:4" becomes
    // "stroke-width:4;".
    if (!Attribute(node, "style")) return;
    std::string kept;
    for (const auto& [key, value] : StyleProperties(node))
        if (!kPaintProperties.count(key)) kept += key + ":" + value + ";";
    SetAttribute(node, "style", kept.c_str());
}

// Calls `visit` on every SVG element of the drawn tree, in document order.
void ForEachDrawnElement(xmlNode* node, const std::function<void(xmlNode*)>& visit) {
    // The starting node itself is not visited, which is why Serialise treats the root separately.
    // Unsupported elements need no test here, since Walk has already refused them.
    for (xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || !InSvgNamespace(child) || kIgnored.count(Name(child))) continue;
        visit(child);
        if (kContainers.count(Name(child))) ForEachDrawnElement(child, visit);
    }
}

}  // namespace

SvgPicture::SvgPicture(const std::string& file) : _file(file) {
    // NONET keeps the parser off the network. The other two flags silence libxml2's own output, as
    // the error is reported through the exception instead.
    _doc = xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (_doc == nullptr) {
        const xmlError* error = xmlGetLastError();
        throw ToolError(file, error ? "not readable XML (line " + std::to_string(error->line) + ": " +
                                          Trim(error->message ? error->message : "") + ")"
                                    : "cannot be read");
    }
    xmlNode* root = xmlDocGetRootElement(_doc);
    // Must come before the root's paint is read, because it also rejects a document without a root
    // element.
    CheckRoot(root);
    std::vector<std::string> strokes;
    Inherited paint;
    // Without paint on the root, the defaults of Inherited apply: a black fill and no stroke.
    if (auto fill = Paint(root, "fill")) paint.Fill = *fill;
    if (auto stroke = Paint(root, "stroke")) paint.Stroke = *stroke;
    Walk(root, paint, strokes);
    if (_regions.empty()) throw ToolError(file, "has no fillable region (every shape has fill=\"none\")");
    // The most common stroke colour is the ink; ties go to the one seen first.
    std::map<std::string, int> counts;
    for (const auto& stroke : strokes) ++counts[stroke];
    int best = 0;
    // Goes through the strokes in document order rather than the map, which is sorted by colour.
    // With A, B, B, A both count 2, and A wins because B is not strictly greater. With no hex
    // stroke at all, the ink stays at its default.
    for (const auto& stroke : strokes)
        if (counts[stroke] > best) best = counts[stroke], _ink = stroke;
}

// The object is the sole owner of the parsed tree, and since it cannot be copied, the tree is
// freed once.
SvgPicture::~SvgPicture() { xmlFreeDoc(_doc); }

void SvgPicture::CheckRoot(xmlNode* root) const {
    if (root == nullptr || Name(root) != "svg") throw ToolError(_file, "the document is not an <svg>");
    std::istringstream viewBox(Attribute(root, "viewBox").value_or(""));
    // The starting values do not match the required box. A missing or incomplete viewBox also
    // leaves the stream in a failed state, which the test below catches.
    double x = -1, y = -1, w = 0, h = 0;
    viewBox >> x >> y >> w >> h;
    if (!viewBox || x != 0 || y != 0 || w != kViewBoxSize || h != kViewBoxSize)
        throw ToolError(_file, "<svg>", "the viewBox must be \"0 0 1000 1000\"");
}

std::string SvgPicture::Label(xmlNode* node) const {
    std::string label = "<" + Name(node);
    if (auto id = Attribute(node, "id")) label += " id=\"" + *id + "\"";
    return label + "> (line " + std::to_string(xmlGetLineNo(node)) + ")";
}

void SvgPicture::Walk(xmlNode* node, const Inherited& inherited, std::vector<std::string>& strokes) {
    for (xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || !InSvgNamespace(child) || kIgnored.count(Name(child))) continue;
        const std::string name = Name(child);
        if (!kContainers.count(name) && !kShapes.count(name))
            throw ToolError(_file, Label(child), "<" + name + "> is not supported in pictures (use plain shapes)");
        for (const auto& forbidden : kForbiddenAttributes)
            if (Attribute(child, forbidden.c_str()) || StyleProperties(child).count(forbidden))
                throw ToolError(_file, Label(child), "the " + forbidden + " attribute is not supported in pictures");
        // A fresh copy per child, so one element's paint reaches its descendants but not its
        // siblings.
        Inherited paint = inherited;
        if (auto fill = Paint(child, "fill")) paint.Fill = *fill;
        if (auto stroke = Paint(child, "stroke")) paint.Stroke = *stroke;
        // Tested after inheritance is resolved, so the paint checked is the one that would be
        // used. A region mask records coverage, which cannot express a gradient.
        for (const std::string* value : {&paint.Fill, &paint.Stroke})
            if (value->find("url(") != std::string::npos)
                throw ToolError(_file, Label(child), "gradients and patterns are not supported; use a flat colour");
        if (kContainers.count(name))
            Walk(child, paint, strokes);
        else
            AddShape(child, paint, strokes);
    }
}

void SvgPicture::AddShape(xmlNode* node, const Inherited& paint, std::vector<std::string>& strokes) {
    std::string id = Attribute(node, "id").value_or("");
    if (id.empty()) {
        // The number is the shape's position among all shapes, so a third shape without an id gets
        // the number 2. The id is written into the tree because the serialised copies must carry
        // it: the rasterizer picks out a region by its id.
        id = kGeneratedIdPrefix + std::to_string(_shapes.size());
        SetAttribute(node, "id", id.c_str());
    }
    // Ids must be unique for the same reason; with two alike, a lookup could not tell which region
    // is meant.
    if (std::find(_ids.begin(), _ids.end(), id) != _ids.end())
        throw ToolError(_file, Label(node), "the id \"" + id + "\" is used by an earlier element too");
    _ids.push_back(id);
    // A line never becomes a region, even when it inherits a fill.
    const bool region = kAreaShapes.count(Name(node)) && !IsNone(paint.Fill);
    const bool stroked = !IsNone(paint.Stroke);
    // Each stroked shape casts one vote for the ink, including a stroke inherited from a group. A
    // named colour such as "black" gives no hex value and does not vote, but the shape still
    // counts as stroked.
    if (stroked && !HexColour(paint.Stroke).empty()) strokes.push_back(HexColour(paint.Stroke));
    // Added for regions and plain lines alike, as Serialise steps through this list once per
    // shape.
    _shapes.push_back({region, stroked});
    if (region) _regions.push_back({id, Label(node)});
}

std::string SvgPicture::RegionDocument() const { return Serialise(false); }

std::string SvgPicture::OutlineDocument() const { return Serialise(true); }

std::string SvgPicture::Serialise(bool outline) const {
    // Works on a deep copy, so the original stays as parsed and both documents can be produced in
    // either order.
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> copy(xmlCopyDoc(_doc, 1), xmlFreeDoc);
    xmlNode* root = xmlDocGetRootElement(copy.get());
    // Without an intrinsic size the viewBox maps onto whatever viewport the rasterizer asks for,
    // for drawing and for measuring alike.
    xmlUnsetProp(root, reinterpret_cast<const xmlChar*>("width"));
    xmlUnsetProp(root, reinterpret_cast<const xmlChar*>("height"));
    StripPaintFromStyle(root);
    SetAttribute(root, "opacity", "1");
    std::size_t index = 0;
    ForEachDrawnElement(root, [&](xmlNode* node) {
        StripPaintFromStyle(node);
        // Groups are reset too: a group at half opacity would otherwise halve the coverage of the
        // shapes inside it.
        SetAttribute(node, "opacity", "1");
        if (!kShapes.count(Name(node))) return;
        // The n-th shape visited takes the n-th record. Containers return before this line, so
        // they do not advance the index.
        const Shape& shape = _shapes[index++];
        // Set on the shape itself, which overrides whatever its groups specify. White rather than
        // no fill matters in the outline document, where it hides the lines underneath; shapes
        // that are not regions stay see-through.
        SetAttribute(node, "fill", shape.IsRegion ? "#FFFFFF" : "none");
        SetAttribute(node, "fill-opacity", "1");
        SetAttribute(node, "stroke", outline && shape.IsStroked ? "#000000" : "none");
        SetAttribute(node, "stroke-opacity", "1");
    });
    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemory(copy.get(), &text, &length);
    // libxml2 allocates the text, so it is copied by its reported length and then released with
    // xmlFree.
    std::string result(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
    xmlFree(text);
    return result;
}

}  // namespace hueleaf::tools

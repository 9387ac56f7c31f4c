/*
 * Gives each class of regions a colour, then numbers the regions by their place in the sorted
 * palette. Classes are taken from the largest total area to the smallest, and each gets the first
 * candidate that is clear of the neighbours already coloured. Later choices therefore depend on
 * earlier ones, through the chosen colours and the palette that the steps share. A last pass adds
 * colours where the palette came out too small, and only then are numbers given.
 */
#include "tools/colouring/ColouringSuggester.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>

#include "tools/colouring/ColourDistance.h"
#include "tools/colouring/ColourRoles.h"
#include "tools/colouring/RegionGraph.h"

namespace hueleaf::tools {

namespace {

using Entry = Suggestion::Entry;

// Compares the place in the catalogue, not the colour: two shades with the same RGB are still two
// entries.
bool SameEntry(const Entry& a, const Entry& b) { return a.Group == b.Group && a.Shade == b.Shade; }

// One pass of choosing: the classes, their neighbours among other classes and what is chosen.
class Chooser {
public:
    // The graph must be built before the list of choices, which takes its size from it; members
    // are initialised in the order they are declared.
    Chooser(const RegionMap& map, const std::vector<ColourGroup>& groups)
        : _groups(groups), _subject(map.Subject), _graph(map), _chosen(_graph.ClassCount()) {
        for (std::size_t region = 0; region < _graph.Count(); ++region) {
            const std::size_t own = _graph.Classes()[region];
            _area.resize(_graph.ClassCount(), 0.0);
            _area[own] += _graph.AreaShare(region);
            _largest.resize(_graph.ClassCount(), 0.0);
            // Kept apart from the total because a background is judged by a single region: four
            // regions of 0.05 make an area of 0.2 but a largest of only 0.05.
            _largest[own] = std::max(_largest[own], _graph.AreaShare(region));
            _name.resize(_graph.ClassCount());
            // The first region with a name speaks for the whole class when roles are looked up.
            if (_name[own].empty()) _name[own] = map.Names[region];
        }
        _touching.resize(_graph.ClassCount());
        for (std::size_t region = 0; region < _graph.Count(); ++region)
            for (std::size_t other : _graph.Neighbours(region)) {
                const std::size_t a = _graph.Classes()[region], b = _graph.Classes()[other];
                // Regions of the same class are left out, or a class would have to be clear of its
                // own colour.
                if (a != b) _touching[a].push_back(b);
            }
        for (auto& list : _touching) {
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
        }
    }

    Suggestion Run() {
        std::vector<std::size_t> order(_graph.ClassCount());
        std::iota(order.begin(), order.end(), 0);
        // Large classes choose while there are few neighbours to avoid. The stable sort keeps
        // equal areas in class order, so the same picture gives the same result.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return _area[a] > _area[b]; });
        for (std::size_t c : order) _chosen[c] = Choose(c);
        // Has to wait until each class has a colour, since Sharing and Distinct read all the
        // choices without checking that they are set.
        TopUp(order);
        return Finish();
    }

private:
    // The shade of a group; for a background, the shade itself when it is light enough, else
    // the group's lightest (a gradient group's shades do not run light to dark).
    std::optional<Entry> Resolve(const ColourRoles::Shade& shade, bool background) const {
        for (const ColourGroup& group : _groups)
            if (group.Name == shade.Group && !group.Shades.empty()) {
                // An index past the end becomes the last shade: 7 in a group of five gives 4.
                // Empty groups are skipped above because they would make the upper bound -1.
                std::size_t index = static_cast<std::size_t>(std::clamp(shade.Index, 0, static_cast<int>(group.Shades.size()) - 1));
                if (background && ColourDistance::Lightness(group.Shades[index]) < ColouringSuggester::kBackgroundLightness)
                    index = static_cast<std::size_t>(
                        std::max_element(group.Shades.begin(), group.Shades.end(), [](std::uint32_t a, std::uint32_t b) {
                            return ColourDistance::Lightness(a) < ColourDistance::Lightness(b);
                        }) - group.Shades.begin());
                return Entry{group.Id, static_cast<int>(index), group.Shades[index]};
            }
        return std::nullopt;
    }

    // Every shade of the group, nearest to `index` first: where a part's own colour clashes
    // with a neighbour, a lighter or darker shade of it keeps the part recognisable.
    static std::vector<ColourRoles::Shade> ShadesAround(const ColourRoles::Shade& shade) {
        // The wanted shade itself is left out, as the caller already has it. Index 3 gives 4, 2,
        // 5, 1, 6, 0, 7.
        std::vector<ColourRoles::Shade> around;
        for (int step = 1; step <= 7; ++step)
            for (int index : {shade.Index + step, shade.Index - step})
                if (index >= 0 && index <= 7) around.push_back({shade.Group, index});
        return around;
    }

    // The least distance from `colour` to what the class's chosen neighbours have.
    double Clearance(std::size_t c, std::uint32_t colour) const {
        // Stays at the maximum while no neighbour has a colour, so the first candidate then
        // passes.
        double least = std::numeric_limits<double>::max();
        for (std::size_t other : _touching[c])
            if (_chosen[other]) least = std::min(least, ColourDistance::Between(colour, _chosen[other]->Rgb));
        return least;
    }

    bool InPalette(const Entry& entry) const {
        return std::any_of(_palette.begin(), _palette.end(), [&](const Entry& e) { return SameEntry(e, entry); });
    }

    std::vector<Entry> Candidates(std::size_t c, bool background) const {
        std::vector<ColourRoles::Shade> wanted = ColourRoles::For(_name[c], _subject);
        const bool hasRole = !wanted.empty();
        if (hasRole) {
            // Only the best role's group is widened; the companions follow as a last resort.
            const auto around = ShadesAround(wanted.front());
            wanted.insert(wanted.end(), around.begin(), around.end());
        }
        std::vector<Entry> entries;
        // Once the palette has its minimum size, a part without a role tries the colours in use
        // before any new one.
        if (!hasRole && _palette.size() >= ColouringSuggester::kMinPalette) entries = _palette;
        const auto& more = background && !hasRole ? ColourRoles::Tints() : ColourRoles::Companions();
        wanted.insert(wanted.end(), more.begin(), more.end());
        for (const auto& shade : wanted)
            if (auto entry = Resolve(shade, background)) entries.push_back(*entry);
        return entries;
    }

    static bool Light(const Entry& entry) {
        return ColourDistance::Lightness(entry.Rgb) >= ColouringSuggester::kBackgroundLightness;
    }

    bool IsBackground(std::size_t c) const { return _largest[c] >= ColouringSuggester::kBackgroundShare; }

    Entry Choose(std::size_t c) {
        const bool background = IsBackground(c);
        const bool full = _palette.size() >= ColouringSuggester::kMaxPalette;
        // A full palette takes no new colour, so even a part with a role has to pick from what is
        // there.
        std::vector<Entry> candidates = full ? _palette : Candidates(c, background);
        if (background) {
            std::vector<Entry> light;
            std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(light), Light);
            // Dark candidates stay only when there is no light one, as some colour must be chosen.
            if (!light.empty()) candidates = light;
        }
        if (candidates.empty()) throw std::invalid_argument("the colour groups offer no colour");
        for (const Entry& entry : candidates)
            if (Clearance(c, entry.Rgb) >= ColouringSuggester::kClearDifference) return Remember(entry);
        // Nothing is clear of every neighbour: the one that clashes least.
        const auto best = std::max_element(candidates.begin(), candidates.end(), [&](const Entry& a, const Entry& b) {
            return Clearance(c, a.Rgb) < Clearance(c, b.Rgb);
        });
        // This colour may still be closer to a neighbour than kClearDifference.
        return Remember(*best);
    }

    Entry Remember(const Entry& entry) {
        // Keeps the palette free of duplicates, so its size is the number of different colours
        // chosen.
        if (!InPalette(entry)) _palette.push_back(entry);
        return entry;
    }

    // How many classes have the colour of class `c`.
    std::size_t Sharing(std::size_t c) const {
        return static_cast<std::size_t>(std::count_if(_chosen.begin(), _chosen.end(),
                                                      [&](const std::optional<Entry>& e) { return SameEntry(*e, *_chosen[c]); }));
    }

    std::size_t Distinct() const {
        std::vector<Entry> seen;
        for (const auto& chosen : _chosen)
            if (std::none_of(seen.begin(), seen.end(), [&](const Entry& e) { return SameEntry(e, *chosen); })) seen.push_back(*chosen);
        return seen.size();
    }

    // A picture of many parts that came out with too few colours: the smallest parts without a
    // role of their own, whose colour other parts keep, take new colours until the palette is
    // large enough.
    void TopUp(const std::vector<std::size_t>& order) {
        for (auto it = order.rbegin(); it != order.rend() && Distinct() < ColouringSuggester::kMinPalette; ++it) {
            const std::size_t c = *it;
            // A class that is alone with its colour is skipped: changing it would swap one colour
            // for another and add none.
            if (!ColourRoles::For(_name[c], _subject).empty() || Sharing(c) < 2) continue;
            const auto& shades = IsBackground(c) ? ColourRoles::Tints() : ColourRoles::Companions();
            for (const auto& shade : shades) {
                const auto entry = Resolve(shade, IsBackground(c));
                // The new entry must be one that no class has yet, and clear of the neighbours. If
                // no shade qualifies, the class keeps its colour and the palette may stay below
                // the minimum.
                if (entry && Sharing(c) >= 2 && Distinct() < ColouringSuggester::kMinPalette &&
                    std::none_of(_chosen.begin(), _chosen.end(), [&](const std::optional<Entry>& e) { return SameEntry(*e, *entry); }) &&
                    Clearance(c, entry->Rgb) >= ColouringSuggester::kClearDifference) {
                    _chosen[c] = Remember(*entry);
                    break;
                }
            }
        }
    }

    // The palette in the game's own order (by group, then shade); numbers follow it.
    Suggestion Finish() {
        Suggestion suggestion;
        for (const auto& chosen : _chosen)
            if (!std::any_of(suggestion.Palette.begin(), suggestion.Palette.end(),
                             [&](const Entry& e) { return SameEntry(e, *chosen); }))
                suggestion.Palette.push_back(*chosen);
        // Must come before the numbering, because a number is a position in this order.
        std::sort(suggestion.Palette.begin(), suggestion.Palette.end(), [](const Entry& a, const Entry& b) {
            return a.Group != b.Group ? a.Group < b.Group : a.Shade < b.Shade;
        });
        for (std::size_t region = 0; region < _graph.Count(); ++region) {
            const Entry& chosen = *_chosen[_graph.Classes()[region]];
            const auto at = std::find_if(suggestion.Palette.begin(), suggestion.Palette.end(),
                                         [&](const Entry& e) { return SameEntry(e, chosen); });
            // Positions start at 0 and numbers at 1; the first palette entry is number 1.
            suggestion.Numbers.push_back(static_cast<int>(at - suggestion.Palette.begin()) + 1);
        }
        return suggestion;
    }

    // Held by reference, so the groups must outlive the Chooser.
    const std::vector<ColourGroup>& _groups;
    std::string _subject;
    RegionGraph _graph;
    std::vector<std::optional<Entry>> _chosen;
    std::vector<double> _area, _largest;
    std::vector<std::string> _name;
    std::vector<std::vector<std::size_t>> _touching;
    std::vector<Entry> _palette;
};

}  // namespace

Suggestion ColouringSuggester::Suggest(const RegionMap& map, const std::vector<ColourGroup>& groups) {
    if (map.Names.empty()) throw std::invalid_argument("the picture has no region");
    // Groups that are present but match none of the wanted names pass this check and make Choose
    // throw instead.
    if (groups.empty()) throw std::invalid_argument("there are no colour groups to choose from");
    return Chooser(map, groups).Run();
}

}  // namespace hueleaf::tools

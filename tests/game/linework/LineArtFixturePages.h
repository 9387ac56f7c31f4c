#pragma once
#include <vector>

#include "tests/game/linework/LineArtFixtures.h"

namespace hueleaf::testing {

// The pages the import must split right, each with the regions a player expects.
class LineArtFixturePages {
public:
    static constexpr int kSide = 512;

    struct Page {
        const char* name;
        LineArtFixtures::Draw drawing;
        // The same page without its gaps and noise: its paper's connected parts are the regions a
        // player expects.
        LineArtFixtures::Draw truth;
        int regions;
    };

    static std::vector<Page> All() {
        using F = LineArtFixtures;
        const F::Draw ring = F::Ring(256, 256, 160, 4, {});
        const F::Draw touching = F::All({F::Box(80, 80, 170, 170, 3), F::Box(251, 251, 170, 170, 3)});
        const F::Draw scanShapes = F::All({F::Ring(170, 256, 90, 5, {}), F::Box(290, 150, 170, 200, 5)});
        const F::Draw nested =
            F::All({F::Ring(256, 256, 60, 4, {}), F::Ring(256, 256, 130, 4, {}), F::Ring(256, 256, 200, 4, {})});
        const F::Draw text = F::Text(40, 320, 170, "ABO");
        return {
            // The gaps up to the limit are closed: inside and outside.
            {"RingWithGapsOf1And3And6Pixels", F::Ring(256, 256, 160, 4, {1, 3, 6}), ring, 2},
            // A gap far past the limit is an opening: one region.
            {"RingWithAWideOpening", F::Ring(256, 256, 160, 4, {40}), F::Ring(256, 256, 160, 4, {40}), 1},
            // Two squares meeting at one corner pixel: each inside stays its own.
            {"TwoShapesTouchingByOnePixel", touching, touching, 3},
            // A frame halved by a dotted line: the dots join into a wall.
            {"DottedLine", F::All({F::Box(60, 60, 392, 392, 4), F::Dots(256, 62, 256, 450, 4, 8)}),
             F::All({F::Box(60, 60, 392, 392, 4), F::Line(256, 60, 256, 452, 4)}), 3},
            // Grey paper brightening across the page, noise, grey ink.
            {"ScanWithGradientAndNoise", F::ScanPaper(150, 235, 18, 0.25, scanShapes), scanShapes, 3},
            // Rings inside rings: a disc, two bands and the outside.
            {"RegionInRegion", nested, nested, 4},
            // Letters: the paper around them and the holes of A, B (two) and O.
            {"TextStrokes", text, text, 5},
        };
    }
};

}  // namespace hueleaf::testing

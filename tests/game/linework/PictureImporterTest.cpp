/*
 * Imports generated drawings into a temporary player folder and checks what lands on disk, what is
 * refused and what the catalogue loader makes of the result. Source files are saved beside the
 * `pictures` folder that the importer fills, so a listing of that folder shows the importer's own
 * work. The tests then read the folder back through the user catalogue, the manifest or the
 * loader, and some damage it first to see what is skipped or cleared.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/core/Engine.h"
#include "game/content/CatalogueLoader.h"
#include "game/content/PictureConfigCollection.h"
#include "game/content/PictureManifest.h"
#include "game/content/UserCatalogue.h"
#include "game/linework/LineArtError.h"
#include "game/linework/PictureImporter.h"
#include "game/painting/PictureGenerator.h"
#include "platform/services/Services.h"
#include "tests/game/linework/LineArtFixtures.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

namespace fs = std::filesystem;
using testing::LineArtFixtures;

// The tests count on two regions from this drawing, both on a 400 by 400 page and on a 400 by 300
// one.
const LineArtFixtures::Draw kRing = LineArtFixtures::Ring(200, 200, 120, 4, {2});

// Binary mode keeps the image bytes from newline translation. The temporary stream closes at the
// end of the statement, so the file is complete before an import opens it.
void Save(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class PictureImporterTest : public ::testing::Test {
protected:
    fs::path Page(const std::string& name, const std::string& bytes) const {
        const fs::path file = folder / name;
        Save(file, bytes);
        return file;
    }
    // Directory iteration has no set order, so the names are sorted before they are compared with
    // a fixed list. A folder that does not exist yet gives an empty list instead of an exception.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        if (fs::exists(mine))
            for (const auto& item : fs::directory_iterator(mine)) names.push_back(item.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Must stay above `mine`, whose initialiser uses it: members are initialised in the order they
    // are declared.
    testing::TempFolder folder;
    // Just a path. The fixture does not create the folder, so the first import has to.
    fs::path mine = folder / "pictures";
};

TEST_F(PictureImporterTest, EachImportGetsTheNextIdAndAFolderTheLoaderReads) {
    const std::string png = LineArtFixtures::Png(400, 400, kRing);
    const auto first = PictureImporter::Import(Page("ring.png", png), mine);
    const auto second = PictureImporter::Import(Page("ring.jpg", LineArtFixtures::Jpeg(LineArtFixtures::Grey(400, 300, kRing))), mine);
    EXPECT_EQ(first.Id, UserCatalogue::kFirstId);
    EXPECT_EQ(second.Id, UserCatalogue::kFirstId + 1);
    EXPECT_EQ(first.Regions, 2);
    EXPECT_EQ(second.Regions, 2);
    const auto entries = UserCatalogue::Read(mine);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Name, "ring.jpg");
    const PictureManifest manifest = PictureManifest::Read(mine / (UserCatalogue::TemplateOf(second.Id) + ".json"));
    EXPECT_EQ(manifest.Canvas, 2048);
    EXPECT_EQ(manifest.Regions.size(), 2u);
    // A 4:3 page sits centred on the square canvas.
    EXPECT_GE(manifest.Outline.Box[1], (2048 - 1536) / 2);
    // Scaled to a width of 2048, a page of 400 by 300 is 1536 high. That leaves 256 rows above and
    // below, so the outline has to lie between rows 256 and 1792.
    EXPECT_LE(manifest.Outline.Box[1] + manifest.Outline.Box[3], (2048 + 1536) / 2);
    // The whole listing is compared, so a working folder left behind by an import would fail here
    // too.
    EXPECT_EQ(Names(), (std::vector<std::string>{"1000000", "1000001", "catalogue.json"}));
}

TEST_F(PictureImporterTest, AnSvgIsDrawnWithoutOpeningTheFilesItPointsAt) {
    // The ring exists only as a PNG the drawing points at; drawn, it would add a region.
    Save(folder / "ring.png", LineArtFixtures::Png(400, 400, kRing));
    // The frame alone makes two regions, its inside and the margin around it. The ring is pointed
    // at twice, as a plain path and as a file URL, so that both forms are covered.
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
        "width='400' height='400'><rect x='20' y='20' width='360' height='360' fill='none' "
        "stroke='black' stroke-width='4'/><image x='0' y='0' width='400' height='400' xlink:href='" +
        (folder / "ring.png").string() + "'/><image width='400' height='400' xlink:href='file://" +
        (folder / "ring.png").string() + "'/></svg>";
    EXPECT_EQ(PictureImporter::Import(Page("frame.svg", svg), mine).Regions, 2);
}

TEST_F(PictureImporterTest, ACutShortJpegIsRefusedNotShownHalfGrey) {
    const std::string jpeg = LineArtFixtures::Jpeg(LineArtFixtures::Grey(400, 400, kRing));
    try {
        (void)PictureImporter::Import(Page("cut.jpg", jpeg.substr(0, jpeg.size() / 2)), mine);
        ADD_FAILURE() << "accepted";
    } catch (const LineArtError& error) {
        EXPECT_STREQ(error.what(), "the file is damaged or cut short");
    }
}

// Hostile SVGs are refused with what is wrong with them, not as "damaged or cut short".
TEST_F(PictureImporterTest, HostileSvgsAreRefusedSayingWhatIsWrong) {
    const std::string open = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>";
    // Each entity from a1 to a9 names the one before it ten times. Fully expanded, a1 is 10 copies
    // of 'lol', a2 is 100 and a9 is 1,000,000,000, which is three billion characters from a text
    // of under a kilobyte.
    std::string laughs = "<!ENTITY a0 'lol'>";
    for (int i = 1; i < 10; ++i) {
        laughs += "<!ENTITY a" + std::to_string(i) + " '";
        for (int j = 0; j < 10; ++j) laughs += "&a" + std::to_string(i - 1) + ";";
        laughs += "'>";
    }
    const struct {
        const char* name;
        std::string svg;
        // A part of the message the refusal must contain; the rest of the wording is free to
        // change.
        const char* says;
    } cases[] = {
        {"xxe.svg", "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>" + open +
                        "<text>&x;</text></svg>",
         "declares entities"},
        {"laughs.svg", "<?xml version='1.0'?><!DOCTYPE svg [" + laughs + "]>" + open + "<text>&a9;</text></svg>",
         "declares entities"},
        {"deep.svg", open + [] {
             std::string g;
             for (int i = 0; i < 100000; ++i) g += "<g>";
             // Closing as many elements as were opened keeps the document well formed, so its
             // depth is what remains to be refused.
             for (int i = 0; i < 100000; ++i) g += "</g>";
             return g;
         }() + "</svg>",
         "nests its elements deeper"},
    };
    for (const auto& c : cases) {
        try {
            (void)PictureImporter::Import(Page(c.name, c.svg), mine);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const LineArtError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

TEST_F(PictureImporterTest, LeftoversOfAKilledImportAreClearedAndPicturesKept) {
    (void)PictureImporter::Import(Page("ring.png", LineArtFixtures::Png(400, 400, kRing)), mine);
    const auto before = Names();
    // One leftover is empty and the other holds a file in a subfolder, so clearing has to delete
    // whole trees. Their ids follow the 1000000 of the picture that must stay.
    std::filesystem::create_directories(mine / ".import-1000001");
    std::filesystem::create_directories(mine / ".import-1000002" / "part");
    std::ofstream(mine / ".import-1000002" / "part" / "mask.png") << "half";
    PictureImporter::ClearLeftovers(mine);
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(UserCatalogue::Read(mine).size(), 1u);
}

TEST_F(PictureImporterTest, ARefusedFileLeavesNothingBehind) {
    (void)PictureImporter::Import(Page("ring.png", LineArtFixtures::Png(400, 400, kRing)), mine);
    // Taken after one good import, so the refusals below are checked against a folder that already
    // holds a picture and a catalogue.
    const auto before = Names();
    EXPECT_THROW(
        (void)PictureImporter::Import(Page("empty.png", LineArtFixtures::Png(300, 300, [](cairo_t*) {})), mine),
        LineArtError);
    // A file that is not there raises the same exception type as a blank drawing, so a caller can
    // handle both in one place.
    EXPECT_THROW((void)PictureImporter::Import(folder / "missing.png", mine), LineArtError);
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(UserCatalogue::Read(mine).size(), 1u);
}

TEST_F(PictureImporterTest, TheLoaderListsThePlayersPicturesAfterTheShippedOnesAndSkipsDamagedOnes) {
    Services services;
    Engine engine;
    const auto ring = PictureImporter::Import(Page("ring.png", LineArtFixtures::Png(400, 400, kRing)), mine);
    const auto broken = PictureImporter::Import(Page("ring2.png", LineArtFixtures::Png(400, 400, kRing)), mine);
    // The catalogue still lists this picture after its pack and manifest are gone, which is the
    // mismatch the loader has to get past.
    fs::remove(mine / (UserCatalogue::TemplateOf(broken.Id) + ".full.pack"));
    fs::remove(mine / (UserCatalogue::TemplateOf(broken.Id) + ".json"));
    const auto configs = CatalogueLoader::LoadAll(PictureGenerator::Finish, CatalogueLoader::AssetDirectory(), mine);
    const auto pictures = std::dynamic_pointer_cast<const PictureConfigCollection>(configs.front());
    ASSERT_NE(pictures, nullptr);
    // The broken picture was imported after the ring, so finding the ring last shows both that the
    // player's pictures follow the shipped ones and that the broken one took no place.
    const PictureConfig& last = pictures->Configs.back();
    EXPECT_EQ(last.ID, ring.Id);
    EXPECT_EQ(last.Theme, PictureTheme::Mine);
    EXPECT_EQ(pictures->GetPicture(broken.Id), nullptr);
    // A catalogue that is not JSON at all is left out as a whole.
    Save(mine / "catalogue.json", "{ not json");
    // The ring's own files are untouched here; without a readable catalogue the loader does not
    // find them by looking through the folder.
    const auto again = CatalogueLoader::LoadAll(PictureGenerator::Finish, CatalogueLoader::AssetDirectory(), mine);
    EXPECT_EQ(std::dynamic_pointer_cast<const PictureConfigCollection>(again.front())->GetPicture(ring.Id), nullptr);
}

TEST_F(PictureImporterTest, RemovingAPictureDropsItsEntryAndFolder) {
    const auto ring = PictureImporter::Import(Page("ring.png", LineArtFixtures::Png(400, 400, kRing)), mine);
    EXPECT_TRUE(UserCatalogue::Remove(mine, ring.Id));
    // Removing an id that is already gone is reported by the result, not by an exception.
    EXPECT_FALSE(UserCatalogue::Remove(mine, ring.Id));
    // The catalogue file outlives its last entry and must still read as an empty list.
    EXPECT_EQ(Names(), (std::vector<std::string>{"catalogue.json"}));
    EXPECT_TRUE(UserCatalogue::Read(mine).empty());
}

}  // namespace
}  // namespace hueleaf

/*
 * Finds colours for a part of a picture by splitting its name, and the picture's subject, into
 * lower-case words and taking the first role in an ordered table whose words are all present. Rows
 * for animals and their parts stand ahead of the general ones, so the order of rows settles which
 * of several fitting roles counts. The table is built once, on the first lookup, and does not
 * change afterwards. Two fixed lists, also in order of preference, serve parts without a role and
 * parts whose own colours clash with a neighbour.
 */
#include "tools/colouring/ColourRoles.h"

#include <algorithm>
#include <cctype>

namespace hueleaf::tools {

namespace {

// One row of the table. Words are compared whole, so the role for "star" leaves "starfish" alone,
// and their order in the name plays no part: "trunk-tree" fits {"tree", "trunk"} as well as
// "tree-trunk" does.
struct Role {
    // Needs at least one word: all_of is true for an empty list, so such a row would match any
    // name in a fitting picture and hide the rows after it.
    std::vector<std::string> Words;  // all must appear among the name's words
    // Best first. A group name is not checked here; the suggester passes over a shade whose group
    // is not in the catalogue, so a misspelt name shows only as a colour that is never offered.
    std::vector<ColourRoles::Shade> Shades;
    // Compared with whole words of the subject: a "fish" role does not hold in a picture named
    // only "jellyfish", nor a "kittens" role in one named "kitten". The empty default lets a row
    // leave it out and hold in any picture.
    std::string Subject = "";  // when given, the role holds only in a picture of this
};

// The parts of an animal's body, coloured as the animal is.
const std::vector<std::string> kBodyParts = {"body", "head", "ear", "tail", "paw", "leg", "foot",
                                             "arm",  "haunch", "neck", "flipper", "snout"};

// One role per body part of `subject`, marked by `mark` when the picture has more than one
// animal ("body-a", "head-a").
void AddAnimal(std::vector<Role>& table, const std::string& subject, const std::string& mark,
               const std::vector<ColourRoles::Shade>& shades) {
    // All rows of one call carry the same shades, so a name with two body parts, such as
    // "head-ear", gets the same colours whichever row it meets first.
    for (const std::string& part : kBodyParts) {
        std::vector<std::string> words = {part};
        // The mark becomes a second required word. In a picture of kittens "body-a" fits {"body",
        // "a"} and "body-b" fits {"body", "b"}, while a plain "body" fits neither and is left
        // without a role.
        if (!mark.empty()) words.push_back(mark);
        table.push_back({words, shades, subject});
    }
}

std::vector<Role> AnimalRoles() {
    // These rows must stay ahead of the body parts added below, which ask for one word only. On a
    // unicorn, "tail" meets its own row here and gets Purple 2 instead of the body's Greys 0; on a
    // bunny, "ear-inner" gets Pink 1 because {"ear", "inner"} comes before {"ear"}. Within the
    // list the same holds for "blue-body" in a picture of fish, which has to meet {"blue", "body"}
    // before the plain {"blue"}.
    std::vector<Role> table = {
        {{"fish", "body"}, {{"Orange", 3}, {"Yellow", 3}}},
        {{"fish", "stripe"}, {{"Greys", 0}, {"Blue", 3}}},
        {{"fish", "fin"}, {{"Orange", 2}, {"Yellow", 2}}},
        {{"fish", "tail"}, {{"Orange", 2}, {"Yellow", 2}}},
        {{"fish", "cheek"}, {{"Pink", 1}}},
        {{"blue", "body"}, {{"Blue", 3}}, "fish"},
        {{"blue", "stripe"}, {{"Greys", 0}}, "fish"},
        {{"blue"}, {{"Blue", 2}}, "fish"},
        {{"angel", "body"}, {{"Yellow", 3}}, "fish"},
        {{"angel", "spot"}, {{"Orange", 3}}, "fish"},
        {{"angel"}, {{"Yellow", 2}, {"Orange", 2}}, "fish"},
        {{"little", "body"}, {{"Pink", 3}}, "fish"},
        {{"little"}, {{"Pink", 1}}, "fish"},
        {{"stripe"}, {{"Greys", 0}}, "fish"},
        {{"body"}, {{"Orange", 3}, {"Purple", 2}}, "fish"},
        {{"fin"}, {{"Orange", 2}, {"Yellow", 2}}, "fish"},
        {{"tail"}, {{"Orange", 2}, {"Yellow", 2}}, "fish"},
        {{"ear", "inner"}, {{"Pink", 1}}},
        {{"bib"}, {{"Greys", 0}}},
        {{"patch"}, {{"Orange", 3}, {"Brown", 2}}},
        {{"tail", "tip"}, {{"Greys", 0}}},
        {{"sucker"}, {{"Pink", 1}, {"Pastel", 0}}, "octopus"},
        {{"spot"}, {{"Purple", 1}}, "octopus"},
        {{"marginal"}, {{"Brown", 3}, {"Green", 5}}, "turtle"},
        {{"costal"}, {{"Green", 4}, {"Green", 3}}, "turtle"},
        {{"vertebral"}, {{"Yellow", 3}, {"Green", 2}}, "turtle"},
        {{"belly"}, {{"Yellow", 1}, {"Orange", 0}}, "seahorse"},
        {{"fin"}, {{"Orange", 1}, {"Yellow", 2}}, "seahorse"},
        {{"spike"}, {{"Orange", 3}}, "seahorse"},
        {{"hoof"}, {{"Purple", 3}, {"Greys", 3}}, "unicorn"},
        {{"tail"}, {{"Purple", 2}, {"Pink", 2}}, "unicorn"},
        {{"tail"}, {{"Teal", 3}, {"Purple", 3}}, "mermaid"},
        {{"fin"}, {{"Teal", 2}, {"Purple", 2}}, "mermaid"},
        {{"mom", "bell"}, {{"Pink", 1}}, "jellyfish"},
        {{"dad", "bell"}, {{"Blue", 1}}, "jellyfish"},
        {{"kid", "bell"}, {{"Yellow", 1}, {"Teal", 1}}, "jellyfish"},
        {{"tentacle"}, {{"Purple", 2}, {"Pink", 2}}, "jellyfish"},
        {{"arm"}, {{"Purple", 1}, {"Pink", 1}}, "jellyfish"},
        {{"band"}, {{"Pink", 2}, {"Purple", 2}}, "jellyfish"},
        {{"spot"}, {{"Pastel", 7}, {"Greys", 0}}, "jellyfish"},
        {{"bow"}, {{"Red", 3}}, "jellyfish"},
        {{"bird", "belly"}, {{"Yellow", 1}, {"Orange", 0}}},
        {{"bird", "crest"}, {{"Red", 3}, {"Orange", 3}}},
        {{"bird", "wing"}, {{"Blue", 4}, {"Teal", 4}}},
        {{"bird", "tail"}, {{"Blue", 4}, {"Teal", 4}}},
        {{"bird", "body"}, {{"Blue", 2}, {"Teal", 2}}},
    };
    // The body parts come last among the animal rows, as the fallback for names that no closer row
    // has caught. An animal added here needs its exceptions in the list above.
    AddAnimal(table, "bunny", "", {{"Greys", 0}, {"Pastel", 7}});
    // Two animals in one picture get different shades through their marks, so that each kitten is
    // coloured as a whole and the two can be told apart.
    AddAnimal(table, "kittens", "a", {{"Orange", 1}, {"Orange", 2}});
    AddAnimal(table, "kittens", "b", {{"Greys", 1}, {"Greys", 2}});
    AddAnimal(table, "cat", "", {{"Orange", 1}, {"Orange", 2}});
    AddAnimal(table, "octopus", "", {{"Purple", 2}, {"Orange", 2}});
    AddAnimal(table, "turtle", "", {{"Green", 2}, {"Green", 3}});
    AddAnimal(table, "seahorse", "", {{"Orange", 2}, {"Yellow", 3}});
    AddAnimal(table, "unicorn", "", {{"Greys", 0}, {"Pastel", 7}});
    return table;
}

// Most specific first: the first role whose words all appear in a name wins.
const std::vector<Role>& Table() {
    // Filled on the first call and reused by the later ones. C++ runs the initialiser of a local
    // static once, even when several threads arrive together.
    static const std::vector<Role> table = [] {
    std::vector<Role> roles = AnimalRoles();
    // Roles that hold whatever the picture shows, except the first "canopy" row, which asks for
    // "blossoms" and so must stand before the plain one. A row with more words goes before the
    // rows that need only part of them: "moon-crater" has to meet {"moon", "crater"} before
    // {"moon"}. Where two one-word rows fit, position decides as well: "eye-shine" takes the
    // colour of "shine", the first row, and "flower-centre" that of "centre", which stands above
    // "flower".
    const std::vector<Role> general = {
        {{"shine"}, {{"Greys", 0}}},
        {{"pupil"}, {{"Greys", 7}, {"Greys", 6}}},
        {{"lashes"}, {{"Greys", 7}, {"Greys", 6}}},
        {{"fish", "eye"}, {{"Greys", 6}, {"Greys", 7}}},
        {{"eye"}, {{"Blue", 4}, {"Brown", 5}, {"Teal", 5}}},
        {{"iris"}, {{"Blue", 4}, {"Brown", 5}}},
        {{"arm", "sucker"}, {{"Pink", 1}, {"Pastel", 0}}},
        {{"cheek"}, {{"Pink", 1}, {"Red", 0}}},
        {{"mouth"}, {{"Red", 3}, {"Pink", 3}}},
        {{"tongue"}, {{"Pink", 2}, {"Red", 2}}},
        {{"nose"}, {{"Pink", 2}, {"Pink", 1}}},
        {{"night", "sky"}, {{"Blue", 5}, {"Purple", 5}}},
        {{"sky"}, {{"Blue", 0}, {"Pastel", 5}, {"Teal", 0}}},
        {{"backdrop"}, {{"Pastel", 5}, {"Pastel", 6}}},
        {{"cloud"}, {{"Greys", 0}, {"Pastel", 5}}},
        {{"moon", "crater"}, {{"Yellow", 3}, {"Orange", 1}}},
        {{"moon"}, {{"Yellow", 1}, {"Yellow", 0}}},
        {{"sun"}, {{"Yellow", 3}, {"Orange", 2}}},
        {{"ray"}, {{"Orange", 2}, {"Yellow", 2}}},
        {{"sunburst"}, {{"Yellow", 1}, {"Orange", 1}}},
        {{"star"}, {{"Sparkle", 2}, {"Yellow", 2}}},
        {{"sparkle"}, {{"Sparkle", 1}, {"Yellow", 1}}},
        {{"rainbow"}, {{"Red", 3}, {"Orange", 3}, {"Yellow", 3}, {"Green", 3}, {"Blue", 3}, {"Purple", 3}}},
        {{"snow"}, {{"Snow", 0}}},
        {{"bubble"}, {{"Teal", 0}, {"Pastel", 4}, {"Blue", 0}}},
        {{"water"}, {{"Teal", 1}, {"Blue", 1}, {"Teal", 0}}},
        {{"sea"}, {{"Teal", 1}, {"Blue", 1}, {"Teal", 0}}},
        {{"pond"}, {{"Teal", 1}, {"Blue", 1}}},
        {{"river"}, {{"Teal", 1}, {"Blue", 1}}},
        {{"surface"}, {{"Teal", 1}, {"Blue", 1}}},
        {{"sand"}, {{"Yellow", 0}, {"Orange", 0}, {"Brown", 0}}},
        {{"ground"}, {{"Brown", 1}, {"Green", 1}}},
        {{"path"}, {{"Brown", 0}, {"Yellow", 0}}},
        {{"floor"}, {{"Brown", 1}, {"Orange", 0}}},
        {{"butterfly", "wing"}, {{"Butterfly", 2}, {"Butterfly", 1}}},
        {{"ladybug", "wing"}, {{"Red", 4}}},
        {{"ladybug", "spot"}, {{"Greys", 7}}},
        {{"lily", "pad"}, {{"Green", 3}, {"Meadow", 3}}},
        {{"rose", "leaf"}, {{"Green", 4}, {"Green", 5}}},
        {{"daisy", "petal"}, {{"Greys", 0}, {"Pastel", 2}}},
        {{"daisy", "centre"}, {{"Yellow", 3}, {"Orange", 3}}},
        {{"centre"}, {{"Yellow", 3}, {"Orange", 3}}},
        {{"petal"}, {{"Pink", 1}, {"Pink", 2}, {"Pastel", 0}}},
        {{"blossom"}, {{"Pink", 1}, {"Pastel", 0}}},
        {{"tulip"}, {{"Red", 3}, {"Pink", 3}}},
        {{"rose"}, {{"Red", 3}, {"Pink", 3}}},
        {{"lotus"}, {{"Pink", 1}, {"Pastel", 0}}},
        {{"bud"}, {{"Pink", 2}, {"Red", 2}}},
        {{"flower"}, {{"Purple", 2}, {"Pink", 2}, {"Red", 3}}},
        {{"grass"}, {{"Green", 2}, {"Meadow", 1}}},
        {{"meadow"}, {{"Green", 1}, {"Meadow", 0}}},
        {{"hill"}, {{"Green", 1}, {"Green", 2}, {"Meadow", 0}}},
        {{"hedge"}, {{"Green", 3}, {"Green", 4}}},
        {{"bush"}, {{"Green", 3}, {"Green", 4}}},
        {{"pine"}, {{"Green", 5}, {"Green", 4}}},
        {{"weed"}, {{"Green", 3}, {"Teal", 4}}},
        {{"reed"}, {{"Green", 4}, {"Green", 3}}},
        {{"cattail"}, {{"Brown", 4}}},
        {{"tree", "trunk"}, {{"Brown", 3}, {"Brown", 4}}},
        {{"trunk"}, {{"Brown", 3}, {"Brown", 4}}},
        {{"branch"}, {{"Brown", 3}, {"Brown", 4}}},
        {{"twig"}, {{"Brown", 3}, {"Brown", 4}}},
        {{"canopy"}, {{"Pink", 0}, {"Pastel", 0}}, "blossoms"},
        {{"canopy"}, {{"Green", 2}, {"Green", 3}}},
        {{"tree"}, {{"Green", 3}, {"Green", 2}}},
        {{"leaf"}, {{"Green", 4}, {"Green", 3}, {"Green", 5}}},
        {{"stem"}, {{"Green", 5}, {"Green", 4}}},
        {{"stalk"}, {{"Green", 5}, {"Green", 4}}},
        {{"apple"}, {{"Red", 4}, {"Red", 3}}},
        {{"strawberry"}, {{"Red", 4}, {"Red", 3}}},
        {{"rock"}, {{"Greys", 2}, {"Greys", 3}, {"Brown", 1}}},
        {{"stone"}, {{"Greys", 1}, {"Greys", 2}}},
        {{"pebble"}, {{"Greys", 2}, {"Brown", 1}}},
        {{"cobble"}, {{"Greys", 1}, {"Brown", 1}}},
        {{"roof"}, {{"Blue", 4}, {"Purple", 3}, {"Red", 4}}},
        {{"window"}, {{"Blue", 1}, {"Yellow", 1}}},
        {{"glass"}, {{"Blue", 1}, {"Teal", 0}}},
        {{"door"}, {{"Brown", 3}, {"Brown", 4}}},
        {{"wall"}, {{"Pastel", 1}, {"Greys", 1}, {"Pastel", 2}}},
        {{"castle"}, {{"Pastel", 1}, {"Greys", 1}}},
        {{"tower"}, {{"Pastel", 1}, {"Greys", 1}}},
        {{"turret"}, {{"Pastel", 1}, {"Greys", 1}}},
        {{"keep"}, {{"Pastel", 1}, {"Greys", 1}}},
        {{"house"}, {{"Pastel", 1}, {"Orange", 0}}},
        {{"flag"}, {{"Red", 3}, {"Pink", 3}, {"Blue", 3}}},
        {{"bunting"}, {{"Red", 3}, {"Yellow", 2}, {"Blue", 3}}},
        {{"heart"}, {{"Hearts", 3}, {"Red", 3}}},
        {{"gem"}, {{"Purple", 3}, {"Teal", 4}, {"Red", 4}, {"Blue", 4}}},
        {{"brooch"}, {{"Purple", 3}, {"Teal", 4}}},
        {{"pendant"}, {{"Purple", 3}, {"Teal", 4}}},
        {{"crown"}, {{"Sparkle", 3}, {"Yellow", 3}}},
        {{"tiara"}, {{"Sparkle", 3}, {"Yellow", 3}}},
        {{"coin"}, {{"Sparkle", 3}, {"Yellow", 3}}},
        {{"bell"}, {{"Sparkle", 3}, {"Yellow", 3}}},
        {{"pearl"}, {{"Pastel", 7}, {"Greys", 0}, {"Pastel", 0}}},
        {{"nacre"}, {{"Pastel", 7}, {"Pastel", 6}}},
        {{"shell"}, {{"Pink", 1}, {"Orange", 1}, {"Pastel", 1}}},
        {{"scallop"}, {{"Pink", 1}, {"Orange", 1}}},
        {{"starfish"}, {{"Orange", 3}, {"Pink", 3}}},
        {{"face"}, {{"Skin", 1}, {"Skin", 0}}},
        {{"hand"}, {{"Skin", 1}, {"Skin", 0}}},
        {{"neck"}, {{"Skin", 1}, {"Skin", 0}}},
        {{"skin"}, {{"Skin", 1}, {"Skin", 0}}},
        {{"thumb"}, {{"Skin", 1}, {"Skin", 0}}},
        {{"mane"}, {{"Purple", 2}, {"Pink", 2}}},
        {{"horn"}, {{"Sparkle", 2}, {"Yellow", 2}}},
        {{"hair"}, {{"Hair", 1}, {"Hair", 3}, {"Hair", 4}}},
        {{"fringe"}, {{"Hair", 1}, {"Hair", 3}, {"Hair", 4}}},
        {{"bangs"}, {{"Hair", 1}, {"Hair", 3}, {"Hair", 4}}},
        {{"forelock"}, {{"Hair", 1}, {"Hair", 3}}},
        {{"pigtail"}, {{"Hair", 1}, {"Hair", 3}}},
        {{"dress"}, {{"Pink", 2}, {"Purple", 2}, {"Blue", 2}}},
        {{"gown"}, {{"Pink", 2}, {"Purple", 2}}},
        {{"skirt"}, {{"Pink", 2}, {"Purple", 2}, {"Blue", 2}}},
        {{"bodice"}, {{"Pink", 3}, {"Purple", 3}}},
        {{"robe"}, {{"Blue", 2}, {"Purple", 2}, {"Teal", 2}}},
        {{"icing"}, {{"Pastel", 0}, {"Pastel", 7}}},
        {{"cream"}, {{"Greys", 0}, {"Pastel", 1}}},
        {{"cake"}, {{"Pastel", 1}, {"Pink", 1}}},
        {{"flame"}, {{"Orange", 3}, {"Yellow", 3}}},
        {{"candle"}, {{"Pastel", 0}, {"Blue", 1}}},
        {{"wheel"}, {{"Brown", 3}, {"Sparkle", 3}}},
        {{"swan"}, {{"Greys", 0}}},
        {{"cygnet"}, {{"Greys", 1}, {"Greys", 0}}},
        {{"beak"}, {{"Orange", 3}, {"Yellow", 3}}},
        {{"milk"}, {{"Greys", 0}}},
        {{"tea"}, {{"Brown", 2}}},
        {{"zed"}, {{"Blue", 3}, {"Purple", 3}}},
        {{"handle"}, {{"Brown", 3}, {"Brown", 2}}},
        {{"table"}, {{"Brown", 2}, {"Brown", 3}}},
        {{"basket"}, {{"Brown", 2}, {"Brown", 3}}},
    };
    // Appended after the animal rows so that those win. "neck" gives Green 2 in a picture of a
    // turtle and reaches the general Skin 1 only where no animal row has claimed it.
    roles.insert(roles.end(), general.begin(), general.end());
    return roles;
    }();
    return table;
}

// "tree-trunk-2" -> {"tree", "trunk"}, "arm-l1-sucker19" -> {"arm", "l", "sucker"}: lower case,
// counts dropped; a left or right eye ("eyel", "pupilr") is read as the eye itself.
std::vector<std::string> Words(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    // Ends the current word and clears it for the next. Only digits at the end are dropped, so
    // "sucker19" becomes "sucker" but "2a" stays as it is.
    const auto keep = [&] {
        while (!word.empty() && std::isdigit(static_cast<unsigned char>(word.back()))) word.pop_back();
        // A piece made only of digits is empty by now and is left out, as are the gaps between two
        // separators in a row.
        if (!word.empty()) words.push_back(word);
        // The full word is kept and the shortened one added, because the code cannot tell a side
        // mark from a normal ending: "eyel" gives "eyel" and "eye", but "flower" also gives
        // "flower" and "flowe". The length test leaves words of three letters, such as "ear", as
        // they are.
        if (word.size() > 3 && (word.back() == 'l' || word.back() == 'r')) words.push_back(word.substr(0, word.size() - 1));
        word.clear();
    };
    for (char c : name) {
        // The slash is a separator for the sake of subjects, which may carry a folder:
        // "mermaid/happy-sea-turtle" gives "mermaid", "happy", "sea" and "turtle".
        if (c == '-' || c == '_' || c == '/' || c == ' ')
            keep();
        else
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // No separator follows the last word, so it has to be ended here or it would be lost.
    keep();
    return words;
}

bool Has(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

// A "head" in "mermaid/happy-sea-turtle" passes the rows for other animals, whose subjects are not
// among its words, and stops at the turtle's body parts with Green 2, then Green 3. The shades are
// returned as a copy, so the caller may add to them without touching the table.
std::vector<ColourRoles::Shade> ColourRoles::For(const std::string& name, const std::string& subject) {
    // Each word of the subject counts, the folder's too, so a picture can satisfy the subject of
    // more than one role; the row that stands first then wins.
    const std::vector<std::string> words = Words(name), about = Words(subject);
    for (const Role& role : Table())
        if ((role.Subject.empty() || Has(about, role.Subject)) &&
            std::all_of(role.Words.begin(), role.Words.end(), [&](const std::string& w) { return Has(words, w); }))
            return role.Shades;
    // Also the result for a name without any word, such as "12", since each role asks for at least
    // one.
    return {};
}

const std::vector<ColourRoles::Shade>& ColourRoles::Companions() {
    // The suggester takes the first colour that is clear of the neighbours, so moving an entry
    // changes what pictures get. The first eight come from eight different groups, which gives
    // early picks different hues; further shades of those groups follow.
    static const std::vector<Shade> companions = {
        {"Teal", 2},   {"Purple", 1}, {"Yellow", 2}, {"Blue", 2},  {"Pink", 2},   {"Orange", 2}, {"Green", 2},
        {"Red", 2},    {"Purple", 3}, {"Teal", 4},   {"Blue", 4},  {"Orange", 4}, {"Pink", 4},   {"Green", 4},
        {"Pastel", 6}, {"Pastel", 3}, {"Brown", 2}, {"Greys", 5},
    };
    return companions;
}

const std::vector<ColourRoles::Shade>& ColourRoles::Tints() {
    // All eight indices of one group, in order of preference and not of lightness. For a
    // background the suggester swaps a shade that is too dark for the group's lightest.
    static const std::vector<Shade> tints = {{"Pastel", 5}, {"Pastel", 4}, {"Pastel", 1}, {"Pastel", 6},
                                             {"Pastel", 3}, {"Pastel", 0}, {"Pastel", 7}, {"Pastel", 2}};
    return tints;
}

}  // namespace hueleaf::tools

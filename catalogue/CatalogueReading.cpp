#include "catalogue/CatalogueFile.h"

#include "board/GradeSearch.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace vantrel {
namespace {

// The first fault found; it ends the reading.
struct Fault {
    int line;
    int column;
    std::string what;
};

[[noreturn]] void Fail(const toml::node& at, std::string what)
{
    throw Fault{static_cast<int>(at.source().begin.line), static_cast<int>(at.source().begin.column),
                std::move(what)};
}

std::string Quote(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

const toml::node& Need(const toml::table& table, std::string_view key, std::string_view where)
{
    const toml::node* node = table.get(key);
    if (!node)
        Fail(table, std::string(where) + " has no " + Quote(key));
    return *node;
}

const toml::table& NeedTable(const toml::table& table, std::string_view key, std::string_view where)
{
    const toml::node& node = Need(table, key, where);
    if (!node.is_table())
        Fail(node, Quote(key) + " of " + std::string(where) + " is not a table");
    return *node.as_table();
}

const toml::array& NeedArray(const toml::table& table, std::string_view key, std::string_view where)
{
    const toml::node& node = Need(table, key, where);
    if (!node.is_array())
        Fail(node, Quote(key) + " of " + std::string(where) + " is not a list");
    return *node.as_array();
}

std::string TextOf(const toml::node& node, std::string_view what)
{
    if (!node.is_string())
        Fail(node, std::string(what) + " is not a text in quotes");
    return std::string(*node.value<std::string_view>());
}

std::string NeedText(const toml::table& table, std::string_view key, std::string_view where)
{
    return TextOf(Need(table, key, where), Quote(key) + " of " + std::string(where));
}

std::string OptionalText(const toml::table& table, std::string_view key, std::string_view where)
{
    return table.get(key) ? NeedText(table, key, where) : std::string();
}

double NumberOf(const toml::node& node, std::string_view what)
{
    if (node.is_integer())
        return static_cast<double>(*node.value<std::int64_t>());
    if (node.is_floating_point()) {
        const double value = *node.value<double>();
        if (!std::isfinite(value))
            Fail(node, std::string(what) + " is not a finite number");
        return value;
    }
    Fail(node, std::string(what) + " is not a number");
}

// A number a strength is worked out from: above 0.
double PositiveOf(const toml::node& node, std::string_view what)
{
    const double value = NumberOf(node, what);
    if (!(value > 0))
        Fail(node, std::string(what) + " must be above 0");
    return value;
}

double NeedPositive(const toml::table& table, std::string_view key, std::string_view where)
{
    return PositiveOf(Need(table, key, where), Quote(key) + " of " + std::string(where));
}

double NeedNotNegative(const toml::table& table, std::string_view key, std::string_view where)
{
    const toml::node& node = Need(table, key, where);
    const double value = NumberOf(node, Quote(key) + " of " + std::string(where));
    if (value < 0)
        Fail(node, Quote(key) + " of " + std::string(where) + " must not be below 0");
    return value;
}

// A grammage or crush value, kept as the record keeps them: in 32 bits.
float Stored(const toml::node& node, double value, std::string_view what)
{
    if (value > 1e6)
        Fail(node, std::string(what) + " is too large");
    return static_cast<float>(value);
}

template <typename Each> void ForEachTable(const toml::array& list, std::string_view what, Each each)
{
    for (const toml::node& node : list) {
        if (!node.is_table())
            Fail(node, "an entry of " + std::string(what) + " is not a table");
        each(*node.as_table());
    }
}

std::vector<double> Coefficients(const toml::table& strength, std::string_view key, std::size_t count)
{
    const toml::array& list = NeedArray(strength, key, "[strength]");
    if (list.size() != count)
        Fail(list, Quote(key) + " has " + std::to_string(list.size()) + " coefficients where it needs " +
                       std::to_string(count));
    std::vector<double> values;
    for (const toml::node& node : list)
        values.push_back(NumberOf(node, "a coefficient of " + Quote(key)));
    return values;
}

void ReadTables(const toml::table& root, Catalogue& catalogue,
                std::map<std::string, const GradeTable*>& byName)
{
    ForEachTable(NeedArray(root, "tables", "the catalogue"), "tables", [&](const toml::table& entry) {
        const std::string name = NeedText(entry, "name", "a table");
        const std::string where = "table " + Quote(name);
        if (byName.contains(name))
            Fail(entry, where + " is named twice");
        GradeTable table;
        table.title = NeedText(entry, "title", where);
        table.abbreviation = NeedText(entry, "abbreviation", where);
        if (const toml::node* ends = entry.get("ends_with_line_break")) {
            if (!ends->is_boolean())
                Fail(*ends, "\"ends_with_line_break\" of " + where + " is not true or false");
            table.endsWithLineBreak = *ends->value<bool>();
        }
        if (entry.get("alias")) {
            const toml::table& alias = NeedTable(entry, "alias", where);
            table.alias =
                GrammageAlias{static_cast<float>(NeedPositive(alias, "from", "the alias of " + where)),
                              static_cast<float>(NeedPositive(alias, "to", "the alias of " + where))};
        }
        const toml::array& grades = NeedArray(entry, "grades", where);
        if (grades.empty())
            Fail(grades, where + " has no grades");
        ForEachTable(grades, "the grades of " + where, [&](const toml::table& row) {
            PaperGrade grade;
            grade.key = NeedText(row, "key", "a grade of " + where);
            const std::string what = "grade " + Quote(grade.key) + " of " + where;
            if (grade.key.empty())
                Fail(row, "a grade of " + where + " has an empty key");
            if (std::ranges::any_of(table.grades,
                                    [&](const PaperGrade& other) { return other.key == grade.key; }))
                Fail(row, "the key " + Quote(grade.key) + " stands twice in " + where);
            const toml::node& grammage = Need(row, "grammage", what);
            grade.grammage = Stored(grammage, PositiveOf(grammage, "the grammage of " + what), what);
            if (!table.grades.empty() && !(grade.grammage > table.grades.back().grammage))
                Fail(row, "the crush table of " + where + " is not in rising grammage at " + what);
            if (const toml::node* crush = row.get("crush"))
                grade.crush = Stored(*crush, PositiveOf(*crush, "the crush value of " + what), what);
            grade.abbreviation = OptionalText(row, "abbreviation", what);
            table.grades.push_back(std::move(grade));
        });
        catalogue.tables.push_back(std::make_unique<const GradeTable>(std::move(table)));
        byName[name] = catalogue.tables.back().get();
    });
}

void ReadFamilies(const toml::table& root, Catalogue& catalogue,
                  const std::map<std::string, const GradeTable*>& byName)
{
    ForEachTable(NeedArray(root, "families", "the catalogue"), "families", [&](const toml::table& entry) {
        GradeFamily family;
        family.code = NeedText(entry, "code", "a family");
        const std::string where = "family " + Quote(family.code);
        if (family.code.empty())
            Fail(entry, "a family has an empty code");
        if (std::ranges::any_of(catalogue.families,
                                [&](const GradeFamily& other) { return other.code == family.code; }))
            Fail(entry, where + " stands twice");
        const std::string tableName = NeedText(entry, "table", where);
        const auto table = byName.find(tableName);
        if (table == byName.end())
            Fail(Need(entry, "table", where),
                 where + " names the table " + Quote(tableName) + ", which is not there");
        family.table = table->second;
        family.promptTitle = OptionalText(entry, "prompt_title", where);
        catalogue.families.push_back(std::move(family));
    });
}

void ReadFlutes(const toml::table& root, Catalogue& catalogue)
{
    ForEachTable(NeedArray(root, "flutes", "the catalogue"), "flutes", [&](const toml::table& entry) {
        FluteEntry flute;
        flute.code = NeedText(entry, "code", "a flute");
        const std::string where = "flute " + Quote(flute.code);
        if (std::ranges::any_of(catalogue.flutes,
                                [&](const FluteEntry& other) { return other.code == flute.code; }))
            Fail(entry, where + " stands twice");
        flute.constants = {NeedPositive(entry, "caliper_cm", where), NeedPositive(entry, "take_up", where),
                           NeedNotNegative(entry, "side_allowance_mm", where),
                           NeedNotNegative(entry, "depth_allowance_mm", where)};
        catalogue.flutes.push_back(std::move(flute));
    });
    const toml::table& wall = NeedTable(root, "double_wall", "the catalogue");
    const auto isFlute = [&catalogue](const std::string& code) {
        return std::ranges::any_of(catalogue.flutes,
                                   [&](const FluteEntry& flute) { return flute.code == code; });
    };
    catalogue.doubleWallFlute = NeedText(wall, "flute", "[double_wall]");
    if (!isFlute(catalogue.doubleWallFlute))
        Fail(Need(wall, "flute", "[double_wall]"),
             "the double-wall flute " + Quote(catalogue.doubleWallFlute) + " is not among the flutes");
    catalogue.otherFlute = NeedText(wall, "other_codes_as", "[double_wall]");
    if (!isFlute(catalogue.otherFlute))
        Fail(Need(wall, "other_codes_as", "[double_wall]"),
             "the flute " + Quote(catalogue.otherFlute) +
                 " that other codes read as is not among the flutes");
    const toml::array& takeUps = NeedArray(wall, "take_up", "[double_wall]");
    if (takeUps.size() != 2)
        Fail(takeUps, "\"take_up\" of [double_wall] needs the two walls' take-up factors");
    for (std::size_t wallIndex = 0; wallIndex < 2; ++wallIndex)
        catalogue.doubleWallTakeUps[wallIndex] =
            PositiveOf(*takeUps.get(wallIndex), "a double-wall take-up factor");
}

// A grammage the search looks up must have a crush value in its family.
void NeedGrade(const Catalogue& catalogue, const std::string& familyCode, float grammage,
               const toml::node& at, const std::string& what)
{
    const GradeFamily* family = FindGradeFamily(familyCode, catalogue);
    if (!family)
        Fail(at, what + " names the family " + Quote(familyCode) + ", which is not there");
    float weight = grammage;
    float crush = 0;
    if (!LookupCct(*family->table, weight, crush))
        Fail(at, what + " names " + std::to_string(static_cast<int>(grammage)) + " g/m2, which the family " +
                     Quote(familyCode) + " lacks");
}

void ReadSearch(const toml::table& root, Catalogue& catalogue)
{
    const toml::table& search = NeedTable(root, "search", "the catalogue");
    catalogue.flutingFamily = NeedText(search, "fluting", "[search]");
    catalogue.centreFamily = NeedText(search, "centre_liner", "[search]");
    const toml::node& centre = Need(search, "centre_grammage", "[search]");
    catalogue.centreWeight =
        Stored(centre, PositiveOf(centre, "\"centre_grammage\" of [search]"), "the centre liner");
    NeedGrade(catalogue, catalogue.centreFamily, catalogue.centreWeight, centre, "the centre liner");
    const toml::array& ladder = NeedArray(search, "ladder", "[search]");
    if (ladder.empty())
        Fail(ladder, "the ladder of [search] has no steps");
    for (const toml::node& node : ladder) {
        const toml::array* step = node.as_array();
        if (!step || step->size() != 3)
            Fail(node, "a ladder step is not three grammages: outer liner, inner liner, fluting");
        float grammages[3];
        for (std::size_t at = 0; at < 3; ++at)
            grammages[at] =
                Stored(*step->get(at), PositiveOf(*step->get(at), "a ladder grammage"), "a ladder step");
        NeedGrade(catalogue, catalogue.flutingFamily, grammages[2], node, "a ladder step");
        catalogue.ladder.push_back({grammages[0], grammages[1], grammages[2]});
    }
}

NumberedMenu ReadMenu(const toml::table& menus, std::string_view key, const Catalogue& catalogue, bool flutes)
{
    const std::string where = "[menus." + std::string(key) + "]";
    const toml::table& table = NeedTable(menus, key, "[menus]");
    NumberedMenu menu;
    menu.heading = OptionalText(table, "heading", where);
    menu.firstIndent = static_cast<int>(std::clamp(NeedNotNegative(table, "first_indent", where), 0.0, 20.0));
    menu.indent = static_cast<int>(std::clamp(NeedNotNegative(table, "indent", where), 0.0, 20.0));
    ForEachTable(NeedArray(table, "entries", where), "the entries of " + where, [&](const toml::table& row) {
        MenuEntry entry{NeedText(row, "key", "an entry of " + where),
                        NeedText(row, "text", "an entry of " + where),
                        OptionalText(row, "code", "an entry of " + where)};
        if (!entry.code.empty()) {
            const bool known =
                flutes ? std::ranges::any_of(catalogue.flutes,
                                             [&](const FluteEntry& f) { return f.code == entry.code; })
                       : FindGradeFamily(entry.code, catalogue) != nullptr;
            if (!known)
                Fail(row, "the entry " + Quote(entry.key) + " of " + where + " chooses " + Quote(entry.code) +
                              ", which is not there");
        }
        menu.entries.push_back(std::move(entry));
    });
    return menu;
}

Catalogue ReadRoot(const toml::table& root)
{
    Catalogue catalogue;
    const toml::table& about = NeedTable(root, "catalogue", "the file");
    catalogue.name = NeedText(about, "name", "[catalogue]");
    if (catalogue.name.empty())
        Fail(Need(about, "name", "[catalogue]"), "the catalogue's name is empty");
    catalogue.date = OptionalText(about, "date", "[catalogue]");

    const toml::table& strength = NeedTable(root, "strength", "the catalogue");
    catalogue.mcKeeConstant = NeedPositive(strength, "mckee_constant", "[strength]");
    const std::vector<double> liner = Coefficients(strength, "liner_conversion", 4);
    const std::vector<double> fluting = Coefficients(strength, "fluting_conversion", 3);
    std::copy(liner.begin(), liner.end(), catalogue.linerConversion.begin());
    std::copy(fluting.begin(), fluting.end(), catalogue.flutingConversion.begin());

    ReadFlutes(root, catalogue);
    std::map<std::string, const GradeTable*> byName;
    ReadTables(root, catalogue, byName);
    ReadFamilies(root, catalogue, byName);
    ReadSearch(root, catalogue);

    ForEachTable(NeedArray(root, "reference_grades", "the catalogue"), "reference_grades",
                 [&](const toml::table& entry) {
                     const std::string label = NeedText(entry, "label", "a reference grade");
                     const std::string where = "reference grade " + Quote(label);
                     catalogue.referenceGrades.push_back({label, NeedPositive(entry, "ect", where),
                                                          NeedPositive(entry, "caliper_cm", where)});
                 });
    if (catalogue.referenceGrades.size() != 3)
        Fail(NeedArray(root, "reference_grades", "the catalogue"), "the chart needs three reference grades");

    const toml::table& menus = NeedTable(root, "menus", "the catalogue");
    catalogue.fluteMenu = ReadMenu(menus, "flute", catalogue, true);
    catalogue.linerMenu = ReadMenu(menus, "liner", catalogue, false);
    catalogue.flutingMenu = ReadMenu(menus, "fluting", catalogue, false);
    return catalogue;
}

} // namespace

std::string CatalogueProblem::Text() const
{
    if (line == 0)
        return file + ": " + what;
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what;
}

CatalogueReading ReadCatalogue(std::string_view text, const std::string& file)
{
    try {
        const toml::table root = toml::parse(text, file);
        Catalogue catalogue = ReadRoot(root);
        PrepareLadderPapers(catalogue);
        return {std::move(catalogue), std::nullopt};
    } catch (const toml::parse_error& error) {
        return {std::nullopt, CatalogueProblem{file, static_cast<int>(error.source().begin.line),
                                               static_cast<int>(error.source().begin.column),
                                               std::string(error.description())}};
    } catch (const Fault& fault) {
        return {std::nullopt, CatalogueProblem{file, fault.line, fault.column, fault.what}};
    }
}

CatalogueReading ReadCatalogueFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {std::nullopt,
                CatalogueProblem{path, 0, 0, std::string("cannot be read: ") + std::strerror(errno)}};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return {std::nullopt, CatalogueProblem{path, 0, 0, "cannot be read"}};
    CatalogueReading reading = ReadCatalogue(text.str(), path);
    if (reading.catalogue)
        reading.catalogue->file = path;
    return reading;
}

} // namespace vantrel

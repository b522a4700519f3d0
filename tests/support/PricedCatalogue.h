#pragma once

#include "catalogue/CatalogueFile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vantrel::test {

// The built-in catalogue with a mill's prices: each table its price a
// tonne, one grade its own below its table's, a conversion cost and the
// carbon figure.
inline std::string PricedCatalogueText()
{
    std::string text = CatalogueText(BuiltInCatalogue());
    const struct {
        const char* table;
        const char* price;
    } prices[] = {{"T1", "600"},  {"T2", "550"},  {"T3", "500"},  {"K", "700"},
                  {"MWK", "650"}, {"MWT", "580"}, {"WTK", "620"}, {"WTT", "560"},
                  {"FBK", "800"}, {"C", "300"},   {"FR", "400"},  {"S/C", "450"}};
    for (const auto& [table, price] : prices) {
        const std::string name = std::string("name = \"") + table + "\"\n";
        text.insert(text.find(name) + name.size(), std::string("price_per_tonne = ") + price + "\n");
    }
    const std::string grade = "{ key = \"6\", grammage = 200, crush = 300 }";
    text.replace(text.find(grade), grade.size(),
                 "{ key = \"6\", grammage = 200, crush = 300, price_per_tonne = 420 }");
    const std::string name = "name = \"Built-in corrugator\"";
    text.replace(text.find(name), name.size(), "name = \"Priced mill\"\ndate = \"2026-12\"");
    text.erase(text.find("date = \"\"\n"), std::string("date = \"\"\n").size());
    text += "\n[prices]\ncurrency = \"EUR\"\nconversion_per_m2 = 0.12\ncarbon_kg_per_tonne = 491\n";
    return text;
}

// The tests and the benchmark share it, so a fixture that no longer reads
// stops the run rather than a test.
inline Catalogue PricedCatalogue()
{
    CatalogueReading reading = ReadCatalogue(PricedCatalogueText(), "priced.toml");
    if (reading.problem) {
        std::fprintf(stderr, "%s\n", reading.problem->Text().c_str());
        std::abort();
    }
    return std::move(*reading.catalogue);
}

} // namespace vantrel::test

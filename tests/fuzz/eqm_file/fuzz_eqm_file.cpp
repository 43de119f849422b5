// The ".EQM" loader of an equation set. A failed load leaves the set as it
// was; a loaded set saves, loads again to the same lines and saves the same bytes.
#include "FuzzCheck.h"
#include "sidedocs/equations/CEquationDoc.h"
#include "sidedocs/equations/EqmFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace rt::equations;
    CEquationDoc document;
    document.assign("before", true, {CEquation::newLine()});
    const std::vector<CEquation> before = document.lines();
    std::string error;
    if (!EqmFile::load({data, size}, document, "fuzz.EQM", error)) {
        rt::fuzz::check(!error.empty(), "a failed load says why");
        rt::fuzz::check(document.lines() == before && document.name() == "before", "a failed load changes nothing");
        return 0;
    }
    const std::vector<std::uint8_t> saved = EqmFile::store(document);
    CEquationDoc again;
    rt::fuzz::check(EqmFile::load(saved, again, "saved.EQM", error), "a saved set loads");
    rt::fuzz::check(again.lines() == document.lines(), "a saved set loads the same lines");
    rt::fuzz::check(EqmFile::store(again) == saved, "a reloaded set saves the same bytes");
    return 0;
}

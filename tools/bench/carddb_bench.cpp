// carddb_bench [COUNT] [FOLDER]: times a card database of COUNT records (5000 by
// default) through what a user does with it: loading its ".DDM" file, adding
// records one by one in sorted place, sorting a whole list, saving, and making
// and reading its controller image. Prints one "name<TAB>milliseconds" line per
// step; the files go in FOLDER (the temporary folder by default).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "sidedocs/carddb/CDatabase.h"
#include "sidedocs/carddb/CardImage.h"
#include "sidedocs/carddb/CardRecord.h"
#include "sidedocs/carddb/DdmFile.h"
#include "sidedocs/carddb/HidCode.h"
#include "util/AtomicFile.h"

namespace {

using namespace rt::carddb;
using Clock = std::chrono::steady_clock;

std::vector<std::string> randomRecords(int count)
{
    // A fixed seed gives the same records on every run, so timings from different runs compare
    // like with like.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::uint32_t> card(0, 65535);
    std::uniform_int_distribution<int> pin(0, 9999);
    std::vector<std::string> records;
    records.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Each card takes three draws, reduced to 0..4095 and 0..255, with the third left in the
        // full 0..65535 range, before it is encoded.
        const std::string id = HidCode::encode({card(random) % 4096, card(random) % 256, card(random)});
        records.push_back(CardRecord::check({id, std::to_string(pin(random)), "Driver " + std::to_string(i),
                                             "Carrier " + std::to_string(i % 40), "Products " + std::to_string(i % 7)})
                              .record);
    }
    return records;
}

// Runs step once and prints its steady-clock wall time in milliseconds with two decimals.
template <typename Step>
void timed(const char* name, Step step)
{
    const Clock::time_point start = Clock::now();
    step();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("%s\t%.2f\n", name, ms);
}

} // namespace

int main(int argc, char** argv)
{
    // A COUNT that is not a number, or is zero or negative, becomes 1, since atoi gives 0 or less
    // for it.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
    const char* tmp = std::getenv("TMPDIR");
    // FOLDER falls back to TMPDIR, then to /tmp.
    const std::string folder = argc > 2 ? argv[2] : (tmp != nullptr ? tmp : "/tmp");
    const std::string ddmPath = folder + "/carddb_bench.DDM";
    const std::string savedPath = folder + "/carddb_bench_saved.DDM";

    std::vector<std::string> records = randomRecords(count);
    const std::string text = DdmFile::store(records);
    std::string error;
    // The input file is written before any step is timed, so load_ddm_ms measures only the
    // reading.
    if (!rt::writeFileAtomically(ddmPath, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, &error)) {
        std::fprintf(stderr, "carddb_bench: %s\n", error.c_str());
        return 1;
    }
    std::printf("records\t%d\n", count);

    CDatabase loaded;
    bool ok = true;
    // A failed load leaves ok false. The && then skips the save, and the error is printed at the
    // end, after the files are removed.
    timed("load_ddm_ms", [&] { ok = loaded.load(ddmPath, error); });
    // Each step builds a fresh database, so its time does not depend on the loaded one.
    timed("insert_one_by_one_ms", [&] {
        CDatabase database;
        for (const std::string& record : records)
            database.insert(record);
    });
    timed("sort_all_ms", [&] {
        CDatabase database;
        database.assign(records);
    });
    timed("save_ddm_ms", [&] { ok = ok && loaded.save(savedPath, error); });
    std::vector<std::uint8_t> image;
    // The image is built from the loaded records and kept, both for the read step and for the size
    // line printed afterwards.
    timed("make_image_ms", [&] { image = CardImage::build(loaded.records()); });
    timed("read_image_ms", [&] {
        CardImageRead read = CardImage::read(image);
        CDatabase database;
        database.assign(std::move(read.records));
    });
    std::printf("image_bytes\t%zu\n", image.size());
    // Both files are removed whether or not a step failed.
    std::remove(ddmPath.c_str());
    std::remove(savedPath.c_str());
    if (!ok) {
        std::fprintf(stderr, "carddb_bench: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

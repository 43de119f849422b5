// The reader of a card database's ".DDM" file. An accepted file gives records
// that are not empty, hold no line break or zero and are at most 255 long, and
// saving them reads back to the same records; a refused one says why.
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "sidedocs/carddb/CDatabase.h"
#include "sidedocs/carddb/DdmFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace rt::carddb;
    std::vector<std::string> records{"untouched"};
    std::string error;
    if (!DdmFile::parse({reinterpret_cast<const char*>(data), size}, records, error)) {
        rt::fuzz::check(!error.empty() && records.size() == 1, "a refused file says why and changes nothing");
        return 0;
    }
    for (const std::string& record : records) {
        rt::fuzz::check(!record.empty() && record.size() <= DdmFile::kMaxLine, "records are 1 to 255 long");
        rt::fuzz::check(record.find_first_of(std::string("\r\n\0", 3)) == std::string::npos,
                        "no record holds a line break or a zero");
    }
    std::vector<std::string> again;
    rt::fuzz::check(DdmFile::parse(DdmFile::store(records), again, error) && again == records,
                    "saved records read back the same");
    CDatabase database;
    database.assign(records);
    for (std::size_t i = 1; i < database.size(); ++i)
        rt::fuzz::check(!CDatabase::sortsBefore(database.record(i), database.record(i - 1)), "records are sorted");
    return 0;
}

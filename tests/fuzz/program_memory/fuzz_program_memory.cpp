// The simulator's state-file parser, which reads its file by path. Every text
// must also come back unchanged through the escaping that writes the file.
#include <string>

#include "FuzzCheck.h"
#include "ScratchFile.h"
#include "sim/ProgramMemory.h"
#include "sim/TextEscape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static rt::fuzz::ScratchFile file(".state");
    file.write({data, size});
    rt::sim::ProgramMemory memory(file.path());
    std::string error;
    memory.load(error);

    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string back;
    rt::fuzz::check(rt::sim::unescapeText(rt::sim::escapeText(text), back) && back == text,
                    "escaping is undone by unescaping");
    return 0;
}

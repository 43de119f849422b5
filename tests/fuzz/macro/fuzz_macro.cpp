// The macro loader and its line fetch. The macro runs until it ends, for a
// bounded number of fetched lines (a label loop runs until the user cancels).
// A LOG line would create a file wherever it names, so its first letter is
// changed before the file is written: the harness must not write outside its
// scratch file.
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "ScratchFile.h"
#include "support/FakePlatform.h"
#include "terminal/CMacro.h"
#include "terminal/LineText.h"

namespace {

std::vector<std::uint8_t> withoutLogLines(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> text(data, data + size);
    for (std::size_t start = 0; start < text.size();) {
        const std::string_view line(reinterpret_cast<const char*>(text.data()) + start, text.size() - start);
        if (rt::StartsWithNoCase(line, "LOG"))
            text[start] = '_';
        const auto end = line.find('\n');
        start = end == std::string_view::npos ? text.size() : start + end + 1;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using rt::CMacro;
    static rt::fuzz::ScratchFile file(".MAC");
    file.write(withoutLogLines(data, size));
    rt::test::FakePlatform fake;
    rt::TerminalLog log(fake.clock);
    rt::MacroServices services{log, fake.shell};

    auto macro = CMacro::Load(file.path(), nullptr);
    rt::fuzz::check(macro->state() == CMacro::kRunning && macro->error() == CMacro::kNoError, "the macro runs");
    const std::size_t fetchLimit = 2 * macro->lines().size() + 2;
    for (std::size_t fetched = 0; fetched < fetchLimit && macro->state() == CMacro::kRunning; ++fetched) {
        macro->NextLine(services);
        rt::fuzz::check(macro->nextIndex() >= 0
                            && static_cast<std::size_t>(macro->nextIndex()) <= macro->lines().size(),
                        "the next line is inside the macro");
    }
    rt::fuzz::check(!log.IsOpen(), "no log was opened");
    return 0;
}

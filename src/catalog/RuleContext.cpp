/*
 * Answers what validation rules ask of a configuration image: the numeric or text value of an
 * "SY", "CF" or recipe code, and an "SY" code's security-level byte. Each directory's codes are
 * found through a number-to-descriptor map built from its folders on first use. A value is
 * rendered from the image by ValueText and, for numbers, parsed back into a double. A missing
 * code, a text code read as a number, or a bad recipe index reads as 0 or empty text rather than
 * failing.
 */
#include "catalog/RuleContext.h"

#include <charconv>
#include <map>

#include "catalog/Catalogue.h"
#include "catalog/Folders.h"
#include "catalog/ValueText.h"

namespace rt::catalog {
namespace {

using CodeIndex = std::map<int, const CodeDescriptor*>;

// The codes of folders first to last by number, the first of equal numbers:
// the "CF" codes lie in folders 1 to 4, the "SY" codes in folders 5 to 12.
CodeIndex indexFolders(int firstFolder, int lastFolder)
{
    CodeIndex index;
    for (int folder = firstFolder; folder <= lastFolder; ++folder) {
        for (const CodeDescriptor* descriptor : folderCodes(folder))
            index.emplace(CodeNumber(*descriptor), descriptor);
    }
    return index;
}

const CodeDescriptor* lookUp(const CodeIndex& index, int code)
{
    const auto it = index.find(code);
    return it == index.end() ? nullptr : it->second;
}

// The catalogue is constant, so each directory is indexed once.
const CodeDescriptor* findSystemCode(int code)
{
    static const CodeIndex kIndex = indexFolders(5, 12);
    return lookUp(kIndex, code);
}
const CodeDescriptor* findIoCode(int code)
{
    static const CodeIndex kIndex = indexFolders(1, 4);
    return lookUp(kIndex, code);
}
const CodeDescriptor* findRecipeCode(int code)
{
    static const CodeIndex kIndex = indexFolders(kRecipeFolder, kRecipeFolder);
    return lookUp(kIndex, code);
}

double parseNumber(const std::string& text)
{
    // Leading spaces are skipped; empty or all-blank text reads as 0.
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return 0.0;
    const char* first = text.data() + start;
    // std::from_chars does not accept a leading '+', so it is stepped over here.
    if (*first == '+')
        ++first;
    double value = 0.0;
    // The result is ignored: on a parse error from_chars leaves value at 0, and characters after
    // the number are dropped, so " 12.5 kg" reads as 12.5.
    std::from_chars(first, text.data() + text.size(), value);
    return value;
}

} // namespace

RuleContext::RuleContext(std::span<const std::uint8_t> configurationImage, int accessLevel)
    : m_image(configurationImage), m_accessLevel(accessLevel)
{
}

double RuleContext::number(const CodeDescriptor& descriptor, int instance) const
{
    // Type 0 is the text form (systemText reads only type 0), so a text code has no numeric value.
    if (descriptor.type == 0)
        return 0.0;
    return parseNumber(ValueText(descriptor, instance, m_image));
}

double RuleContext::system(int code) const
{
    const CodeDescriptor* descriptor = findSystemCode(code);
    return descriptor ? number(*descriptor, 0) : 0.0;
}

double RuleContext::io(int code) const
{
    const CodeDescriptor* descriptor = findIoCode(code);
    return descriptor ? number(*descriptor, 0) : 0.0;
}

double RuleContext::recipe(int code, int recipeIndex) const
{
    const CodeDescriptor* descriptor = findRecipeCode(code);
    if (!descriptor || recipeIndex < 0 || recipeIndex >= kRecipeCount)
        return 0.0;
    return number(*descriptor, recipeIndex);
}

std::string RuleContext::systemText(int code) const
{
    const CodeDescriptor* descriptor = findSystemCode(code);
    if (!descriptor || descriptor->type != 0)
        return {};
    std::string text = ValueText(*descriptor, 0, m_image);
    // For all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole string
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

int RuleContext::systemLevel(int code) const
{
    const CodeDescriptor* descriptor = findSystemCode(code);
    // The byte is read only when the level lives in this configuration image and its offset lies
    // inside the span; any other case gives 0.
    if (!descriptor || descriptor->securityLevel.image != ImageKind::Configuration
        || descriptor->securityLevel.offset >= m_image.size())
        return 0;
    return m_image[descriptor->securityLevel.offset];
}

} // namespace rt::catalog

/*
 * Maps a controller's firmware signature to a revision. SignatureOfAnswer pulls the hexadecimal
 * number out of a "GP" answer, and RevisionOfSignature looks that number up in a fixed table by
 * exact match.
 */
#include "comm/FirmwareRevision.h"

#include <array>
#include <cctype>

namespace rt {

namespace {

struct SignatureRevision {
    std::uint32_t signature;
    float revision;
};

constexpr std::array<SignatureRevision, 10> kSignatures = {{
    {0x4FCA0B99u, 0.00f},
    {0x4FE14A4Bu, 0.01f},
    {0xD194BBF7u, 0.02f},
    {0x5DB1EA51u, 0.03f},
    {0x6F3844A0u, 0.04f},
    {0x60C17259u, 0.05f},
    {0xC587E3E5u, 0.06f},
    {0x14427BCDu, 0.07f},
    {0xFB17784Du, 0.08f},
    {0xDB104AE8u, 0.09f},
}};

// Index 3 skips the echo "GP" and one separator character; any further blanks or tabs are skipped
// below.
constexpr std::size_t kSignatureStart = 3;

} // namespace

std::optional<float> RevisionOfSignature(std::uint32_t signature)
{
    // A linear search by exact match; an unmatched signature gives nothing rather than the nearest
    // revision.
    for (const SignatureRevision& entry : kSignatures) {
        if (entry.signature == signature)
            return entry.revision;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> SignatureOfAnswer(const std::string& answer)
{
    std::size_t i = kSignatureStart;
    while (i < answer.size() && (answer[i] == ' ' || answer[i] == '\t'))
        ++i;
    // A "0x" or "0X" prefix is skipped only when a hex digit follows it; otherwise the '0' is read
    // as the value, so "GP 0x" gives 0.
    if (i + 1 < answer.size() && answer[i] == '0' && (answer[i + 1] == 'x' || answer[i + 1] == 'X') &&
        i + 2 < answer.size() && std::isxdigit(static_cast<unsigned char>(answer[i + 2])))
        i += 2;
    if (i >= answer.size() || !std::isxdigit(static_cast<unsigned char>(answer[i])))
        return std::nullopt;
    // Too many digits saturate, as the standard conversion does, so that no
    // longer number passes for a known signature.
    std::uint32_t value = 0;
    for (; i < answer.size() && std::isxdigit(static_cast<unsigned char>(answer[i])); ++i) {
        // A value above 0x0FFFFFFF already fills the top nibble and would lose bits on the next
        // shift, so a ninth significant digit saturates: "123456789" returns 0xFFFFFFFF.
        if (value > 0x0FFFFFFFu)
            return 0xFFFFFFFFu;
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(answer[i])));
        value = (value << 4) | static_cast<std::uint32_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    return value;
}

} // namespace rt

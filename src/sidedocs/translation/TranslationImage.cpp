/*
 * Builds the controller's translation image and reads one back. build writes the name in a fixed
 * field, the character set as 16 bits, each text up to its first zero byte followed by a zero, an
 * end byte and the CRC. parse reads the bytes through a CrcReader, which folds every byte it
 * consumes into a running CRC. After readHead, readTexts and the end byte, that CRC covers
 * everything before the stored value, and checkTail compares the two. take changes the translation
 * only after parse has succeeded.
 */
#include "sidedocs/translation/TranslationImage.h"

#include <algorithm>

#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/CodePage.h"
#include "util/Crc32.h"
#include "util/Format.h"
#include "util/ImageReader.h"
#include "util/ImageWriter.h"

namespace rt {
namespace {

constexpr const char* kProcessing = "Processing translation strings ...";
constexpr const char* kBuilding = "Building translation image...";
constexpr const char* kCorrupt1 = "Error processing returned translation... data appears corrupt (1)";
constexpr const char* kCorrupt2 = "Error processing returned translation... data appears corrupt (2)";
constexpr const char* kCorrupt3 = "Error processing returned translation... data appears corrupt (3)";
constexpr const char* kBadCrc = "CRC of returned translation does not match expected value.";
constexpr const char* kTooLarge =
    "Error processing returned translation... its texts exceed the controller's 65,000 bytes; nothing was kept";
constexpr const char* kCancelled = "Reading of the returned translation was cancelled; nothing of it was kept";
constexpr const char* kUnknownCharSet =
    "Error processing returned translation... it names character set %1, which is not one of the five";

// Reads one byte into the running CRC.
class CrcReader {
public:
    // Each byte returned by next is added to the CRC, while rest hands out the unread bytes
    // without adding them.
    explicit CrcReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool next(std::uint8_t& byte)
    {
        if (m_position >= m_bytes.size())
            return false;
        byte = m_bytes[m_position++];
        m_crc.update(byte);
        return true;
    }
    std::uint32_t crc() const { return m_crc.value(); }
    std::span<const std::uint8_t> rest() const { return m_bytes.subspan(m_position); }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    Crc32 m_crc;
};

bool readHead(CrcReader& reader, TranslationImage::Contents& contents)
{
    std::string name;
    bool nameEnded = false;
    // The full kNameBytes are always consumed and counted in the CRC, but bytes after the first
    // zero are dropped. For example, "ABC\0..." gives "ABC".
    for (std::size_t i = 0; i < TranslationImage::kNameBytes; ++i) {
        std::uint8_t byte = 0;
        if (!reader.next(byte))
            return false;
        nameEnded = nameEnded || byte == 0;
        if (!nameEnded)
            name.push_back(static_cast<char>(byte));
    }
    std::uint8_t high = 0, low = 0;
    if (!reader.next(high) || !reader.next(low))
        return false;
    contents.name = std::move(name);
    // The set is big-endian: a high byte of 1 and a low byte of 2 give 258.
    contents.charSet = (high << 8) | low;
    return true;
}

enum class TextsResult { Read, Ended, TooLarge, Cancelled };

TextsResult readTexts(CrcReader& reader, std::vector<std::string>& texts, Progress& progress)
{
    // `used` counts every text byte including the zero ends. The 65,001st byte gives TooLarge
    // before it is stored.
    std::size_t used = 0;
    std::string text;
    // Reading stops after kTextCount texts, so the bytes that follow are left for checkTail.
    while (static_cast<int>(texts.size()) < CTranslation::kTextCount) {
        std::uint8_t byte = 0;
        if (!reader.next(byte))
            return TextsResult::Ended;
        if (++used > TranslationImage::kTextBufferBytes)
            return TextsResult::TooLarge;
        if (byte != 0) {
            text.push_back(static_cast<char>(byte));
            continue;
        }
        texts.push_back(std::move(text));
        text.clear();
        progress.step();
        if (progress.checkCancelled())
            return TextsResult::Cancelled;
    }
    return TextsResult::Read;
}

// The end byte and the CRC after the texts; the message of what is wrong, or
// nothing.
const char* checkTail(CrcReader& reader)
{
    std::uint8_t end = 0;
    // Only the end byte's presence is checked, not its value. It is still folded into the CRC.
    if (!reader.next(end))
        return kCorrupt2;
    // The computed CRC is taken before the stored one is read, because the CRC does not cover
    // itself.
    const std::uint32_t computed = reader.crc();
    // Any bytes after the four CRC bytes are ignored.
    ImageReader tail(reader.rest());
    std::uint32_t stored = 0;
    if (!tail.readU32(stored))
        return kCorrupt3;
    return stored == computed ? nullptr : kBadCrc;
}

} // namespace

std::optional<std::vector<std::uint8_t>> TranslationImage::build(const CTranslation& translation, Progress& progress)
{
    progress.setText(kBuilding);
    progress.setRange(0, CTranslation::kTextCount);
    ImageWriter writer;
    // The name is cut to kImageNameChars and written into the 30-byte field.
    writer.writeFixedText(std::string_view(translation.name()).substr(0, CTranslation::kImageNameChars), kNameBytes);
    writer.writeU16(static_cast<std::uint16_t>(translation.charSet()));
    for (int slot = 0; slot < CTranslation::kTextCount; ++slot) {
        // A zero byte ends a text on the controller: whatever follows one inside
        // a text would shift every later text.
        const std::string& text = translation.text(slot);
        // find returns npos when the text has no zero byte, so the min keeps the whole text.
        const std::string_view sent(text.data(), std::min(text.size(), text.find('\0')));
        writer.writeBytes({reinterpret_cast<const std::uint8_t*>(sent.data()), sent.size()});
        writer.writeU8(0);
        progress.step();
        if (progress.checkCancelled())
            return std::nullopt;
    }
    // The end byte that parse expects after the last text.
    writer.writeU8(0);
    writer.appendCrc();
    return writer.bytes();
}

std::optional<TranslationImage::Contents> TranslationImage::parse(std::span<const std::uint8_t> bytes,
                                                                  Progress& progress, std::string& failure)
{
    progress.setText(kProcessing);
    progress.setRange(0, CTranslation::kTextCount);
    CrcReader reader(bytes);
    Contents contents;
    if (!readHead(reader, contents)) {
        failure = kCorrupt1;
        return std::nullopt;
    }
    switch (readTexts(reader, contents.texts, progress)) {
    case TextsResult::Read:
        break;
    case TextsResult::Ended:
        failure = kCorrupt1;
        return std::nullopt;
    case TextsResult::TooLarge:
        failure = kTooLarge;
        return std::nullopt;
    case TextsResult::Cancelled:
        failure = kCancelled;
        return std::nullopt;
    }
    if (const char* fault = checkTail(reader)) {
        failure = fault;
        return std::nullopt;
    }
    // The character set is checked only after the CRC, so damaged data is reported as a CRC fault
    // first.
    if (CodePage::info(contents.charSet) == nullptr) {
        failure = formatMessage(kUnknownCharSet, {std::to_string(contents.charSet)});
        return std::nullopt;
    }
    return contents;
}

std::string TranslationImage::take(CTranslation& translation, std::span<const std::uint8_t> bytes, Progress& progress)
{
    std::string failure;
    std::optional<Contents> contents = parse(bytes, progress, failure);
    if (!contents)
        return failure;
    translation.setName(std::move(contents->name));
    translation.setCharSet(contents->charSet);
    translation.setTexts(std::move(contents->texts));
    // Marked modified because the texts now differ from the file on disk.
    translation.setModified(true);
    return {};
}

} // namespace rt

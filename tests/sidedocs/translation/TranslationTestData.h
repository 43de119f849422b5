#pragma once
// Texts the translation tests share: a Cyrillic and a Greek sentence as UTF-8
// and the bytes of .LGM files written by hand, byte by byte, as an older
// program revision would have written them.
#include <cstdint>
#include <string>
#include <vector>

#include "util/ArchiveWriter.h"

namespace rt::test {

// "Press START" in Bulgarian and in Greek.
inline const std::string kCyrillicText = "\xD0\x9D\xD0\xB0\xD1\x82\xD0\xB8\xD1\x81\xD0\xBD\xD0\xB5\xD1\x82\xD0\xB5 "
                                         "\xD0\xA1\xD0\xA2\xD0\x90\xD0\xA0\xD0\xA2";
// The same in code page 1251, as the controller keeps it.
inline const std::string kCyrillic1251 = "\xCD\xE0\xF2\xE8\xF1\xED\xE5\xF2\xE5 \xD1\xD2\xC0\xD0\xD2";
inline const std::string kGreekText = "\xCE\xA0\xCE\xB1\xCF\x84\xCE\xAE\xCF\x83\xCF\x84\xCE\xB5 "
                                      "\xCE\x95\xCE\x9D\xCE\x91\xCE\xA1\xCE\x9E\xCE\x97";
inline const std::string kGreek1253 = "\xD0\xE1\xF4\xDE\xF3\xF4\xE5 \xC5\xCD\xC1\xD1\xCE\xC7";

// An .LGM file as laid out on disk: header, character set, name, texts.
inline std::vector<std::uint8_t> handMadeLgm(std::int32_t identifier, float version, std::int32_t charSet,
                                             const std::string& name, const std::vector<std::string>& texts)
{
    ArchiveWriter writer;
    writer.writeI32(identifier);
    writer.writeF32(version);
    writer.writeFixedText("RigTender Translation (.LGM)", 43);
    writer.writeFixedText("made by hand", 43);
    writer.writeI32(charSet);
    writer.writeFixedText(name, 43);
    writer.writeStringArray(texts);
    return writer.bytes();
}

// Texts "T0", "T1", ... in the numbering of an older file.
inline std::vector<std::string> numberedTexts(int count)
{
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back("T" + std::to_string(i));
    return texts;
}

} // namespace rt::test

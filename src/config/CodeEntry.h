#pragma once
// One program code of one instance in a configuration document: where it stands
// in its folder, whether its value is known, and the catalogue's description of it.
#include <cstdint>

#include "catalog/CodeDescriptor.h"

namespace rt {

struct CodeEntry {
    std::int32_t folder = 0;        // folder number; the first recipe folder for every recipe
    std::int32_t position = 0;      // position within the folder, from 0
    std::int32_t instance = 0;      // recipe 1 = 0, else 0
    std::int32_t folderCount = 0;   // number of codes in the folder
    std::uint8_t known = 0;         // 1 once read, loaded or edited
    const catalog::CodeDescriptor* descriptor = nullptr;
    std::int32_t codeNumber = 0;    // the number that starts the description
    CodeEntry* next = nullptr;      // the following entry of the chain, or none

    bool hasSecurityLevel() const
    {
        return descriptor->securityLevel.image == catalog::ImageKind::Configuration;
    }
    // The folder this entry is shown in: each recipe instance has a folder of its own.
    std::int32_t shownFolder() const { return folder + instance; }
};

} // namespace rt

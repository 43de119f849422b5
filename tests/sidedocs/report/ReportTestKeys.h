#pragma once
// Catalogue keys of entries with the traits a report test needs, found in the
// catalogue itself rather than written down as numbers.
#include <gtest/gtest.h>

#include <functional>

#include "catalog/Catalogue.h"

namespace rt::test {

inline const catalog::CodeDescriptor& entryWhere(const std::function<bool(const catalog::CodeDescriptor&)>& wanted)
{
    for (const catalog::CodeDescriptor& entry : catalog::allDescriptors()) {
        if (wanted(entry))
            return entry;
    }
    ADD_FAILURE() << "no catalogue entry with the wanted traits";
    return catalog::allDescriptors().front();
}

inline std::uint32_t keyWhere(const std::function<bool(const catalog::CodeDescriptor&)>& wanted,
                              std::uint8_t element = 0)
{
    return catalog::CatalogueKey(entryWhere(wanted), element);
}

inline bool isPlainNumber(const catalog::CodeDescriptor& e)
{
    return e.optionText == catalog::kNoText && e.type != 0;
}

// A key that names no entry: type table 1 does not exist.
constexpr std::uint32_t kNoSuchKey = 0x01000000u;

} // namespace rt::test

#pragma once
// The compiled-in tables behind Catalogue.h: every descriptor in key order with
// its value places laid out, the group table, and where each group's run lies.
#include <cstdint>
#include <span>
#include <string_view>

#include "catalog/CodeDescriptor.h"

namespace rt::catalog::tables {

struct GroupRow {
    std::string_view name;
    bool runData; // 1 in the group table: run data rather than configuration
};

// Where the descriptors of one group of one type table lie in descriptors().
struct GroupRun {
    std::uint16_t first;
    std::uint16_t count;
};

std::span<const CodeDescriptor> descriptors();
std::span<const GroupRow> groups();
GroupRun groupRun(unsigned type, unsigned group);
bool typeTableExists(unsigned type);

} // namespace rt::catalog::tables

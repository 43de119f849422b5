#pragma once
// The folders in which a configuration document shows its program codes, the
// directory mnemonic that goes into every command, and the chain of program-code
// entries in folder order that every document is built from.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/CodeDescriptor.h"

namespace rt::catalog {

constexpr int kFolderCount = 26;
// The first recipe folder stands for all twelve recipes.
constexpr int kRecipeFolder = 14;
constexpr int kRecipeCount = 12;

// One row of the folder table.
struct FolderInfo {
    std::string_view name;      // e.g. "Pulse Outputs"
    std::int32_t groupKeyLow;   // groupKey range, both ends included
    std::int32_t groupKeyHigh;
    int instances;              // 12 for the recipe folder, else 1
};

// The folder table row of folders 0 to 25 (14 to 25 share the recipe range);
// nullptr outside.
const FolderInfo* folderInfo(int folder);

// The folder whose groupKey range holds the descriptor's groupKey; -1 when none
// does. Every recipe code reports kRecipeFolder.
int FolderOf(const CodeDescriptor& descriptor);

// "CF" below folder 5, "SY" for folders 5 to 12, else the instance number plus
// one with two digits ("01" to "12").
std::string DirectoryMnemonic(int folder, int instance);

// The configuration codes shown in a folder, sorted by code number (stable, so
// equal numbers keep catalogue order). The three access codes that head group 4
// of every table never enter a folder.
std::vector<const CodeDescriptor*> folderCodes(int folder);

// The code of a folder with the given number; nullptr when the folder has none.
const CodeDescriptor* findFolderCode(int folder, int codeNumber);

// The configuration code of the "SY" directory (folders 5 to 12, the access
// codes included) with the given number; nullptr when none.
const CodeDescriptor* systemCode(int codeNumber);

// Where one program-code entry stands in a document.
struct EntryPlace {
    std::int32_t folder;       // kRecipeFolder for every recipe instance
    std::int32_t position;     // position within the folder, from 0
    std::int32_t instance;     // recipe 1 = 0, else 0
    std::int32_t folderCount;  // number of codes in the folder
    const CodeDescriptor* descriptor;
    std::int32_t codeNumber;
};

// Every entry of a document, in chain order: folder by folder, each recipe
// instance one after another.
std::vector<EntryPlace> buildEntryChain();

} // namespace rt::catalog

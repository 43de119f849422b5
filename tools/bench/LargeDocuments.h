#pragma once
// The documents the benchmark works with, each made in memory at a chosen
// number of records and kept behind its own load and save (the calls the
// windows make). One row per kind; a kind that is not built yet has no maker,
// and the benchmark reports its rows as such.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
struct Platform;
}

namespace rt::bench {

// One document at some size, with its own file calls.
struct LargeDocument {
    std::shared_ptr<void> contents;
    int records = 0;
    std::function<bool(const std::string& path)> load;
    std::function<bool(const std::string& path)> save;
    // What a save does before it writes: the file's bytes (their number).
    std::function<std::size_t()> encode;
};

struct DocumentKind {
    const char* name;
    const char* extension;
    // Records at its largest (card records, texts, items, lines); 0: as many as
    // the kind can hold (every program code of the catalogue).
    int largest;
    // Nothing when the kind is not built yet.
    std::function<LargeDocument(const Platform& platform, int records)> make;
    // The configuration: the desktop session reads it from the controller.
    bool readFromController = false;
};

const std::vector<DocumentKind>& documentKinds();

} // namespace rt::bench

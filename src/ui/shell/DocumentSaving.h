#pragma once
// The questions a document frame asks when it saves or closes: the file for
// "Save &As..." and whether to save the changes first.
#include <functional>
#include <optional>
#include <string>

namespace rt {
class FileChooser;
class Prompt;
} // namespace rt

namespace rt::ui::DocumentSaving {

// The file to save to, suggesting the current one or the untitled name with the
// extension; nothing when cancelled.
std::optional<std::string> chooseSaveAsPath(FileChooser& files, const std::string& current,
                                            const std::string& untitled, const char* filter, const char* extension);
// "Save changes to %1?": Yes saves (closing goes on when that worked), No goes on,
// Cancel stays.
bool askToSaveChanges(Prompt& prompt, const std::string& title, const std::function<bool()>& save);

} // namespace rt::ui::DocumentSaving

#pragma once
// Save and open file dialogs.
#include <optional>
#include <string>

namespace rt {

struct FileDialogRequest {
    std::string title;
    std::string defaultName;
    std::string filter;       // "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"
    std::string defaultExtension;
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) = 0;
};

} // namespace rt

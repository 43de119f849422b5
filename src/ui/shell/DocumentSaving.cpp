/*
 * Holds two saving steps that frames share: choosing a Save As path, and asking whether to save
 * changes before they are lost.
 */
#include "ui/shell/DocumentSaving.h"

#include "platform/FileChooser.h"
#include "platform/Prompt.h"
#include "util/Format.h"

namespace rt::ui::DocumentSaving {

std::optional<std::string> chooseSaveAsPath(FileChooser& files, const std::string& current,
                                            const std::string& untitled, const char* filter, const char* extension)
{
    FileDialogRequest request;
    request.title = "Save As";
    // An unsaved document proposes the untitled name plus the extension; otherwise the current
    // path is proposed.
    request.defaultName = current.empty() ? untitled + extension : current;
    request.filter = filter;
    request.defaultExtension = extension;
    return files.chooseSaveFile(request);
}

bool askToSaveChanges(Prompt& prompt, const std::string& title, const std::function<bool()>& save)
{
    const Answer answer =
        prompt.message(formatMessage("Save changes to %1?", {title}), {}, kMsgYesNoCancel | kMsgIconWarning);
    // Returns whether the caller may go on: Yes gives save()'s result, No gives true, and Cancel
    // or any other answer gives false.
    if (answer == Answer::Yes)
        return save();
    return answer == Answer::No;
}

} // namespace rt::ui::DocumentSaving

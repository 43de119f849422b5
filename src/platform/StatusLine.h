#pragma once
// The message pane of the active frame ("Ready", "Attempting to contact ...").
#include <string>

namespace rt {

class StatusLine {
public:
    virtual ~StatusLine() = default;
    virtual void setStatusText(const std::string& text) = 0;
};

} // namespace rt

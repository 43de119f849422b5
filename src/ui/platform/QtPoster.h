#pragma once
// Hands calls to the interface thread from any thread. A call still queued when the
// poster is destroyed is dropped, never run against a dead window.
#include <QObject>
#include <memory>

#include "platform/Poster.h"

namespace rt::ui {

class QtPoster : public Poster {
public:
    // Create it on the interface thread: its calls run there.
    QtPoster();
    ~QtPoster() override;
    QtPoster(const QtPoster&) = delete;
    QtPoster& operator=(const QtPoster&) = delete;

    void post(std::function<void()> call) override;

private:
    std::unique_ptr<QObject> m_context;
};

} // namespace rt::ui

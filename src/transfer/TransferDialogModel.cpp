/*
 * Each setter stores its value and then reports the matching DialogChange to the listener, if one
 * is set, so a view reads the new state inside its handler. The cancel event is shared with the
 * job, and Cancel does nothing but set it.
 */
#include "transfer/TransferDialogModel.h"

#include "util/Format.h"

namespace rt {

namespace {

constexpr int kLow = 0;
constexpr int kHigh = 100;

} // namespace

TransferDialogModel::TransferDialogModel(std::shared_ptr<ManualResetEvent> cancelEvent)
    : m_cancelEvent(std::move(cancelEvent))
{
}

void TransferDialogModel::open(int animation)
{
    m_open = true;
    m_animation = animation;
    changed(DialogChange::Opened);
}

void TransferDialogModel::close()
{
    m_open = false;
    changed(DialogChange::Closed);
}

void TransferDialogModel::setTitleBase(const std::string& titleBase)
{
    m_titleBase = titleBase;
    changed(DialogChange::TitleBase);
}

void TransferDialogModel::setLine1(const std::string& text)
{
    m_line1 = text;
    changed(DialogChange::Line1);
}

void TransferDialogModel::setLine2(const std::string& text)
{
    m_line2 = text;
    changed(DialogChange::Line2);
}

void TransferDialogModel::setProgress(int p)
{
    // A count beyond the expected size gives more than 100: the bar wraps through 0
    // rather than sticking at full, except at exactly 100.
    int percent = (p - kLow) * 100 / (kHigh - kLow);
    // With the 0..100 range, p equals the percent: 150 shows 50, 200 shows 0, and 100 stays 100.
    if (percent != 100)
        percent %= 100;
    m_position = percent;
    const std::string caption = format("%d%% %s", percent, m_titleBase.c_str());
    // captionWrites counts only real text changes, while the Progress notice goes out on every
    // call.
    if (caption != m_caption) {
        m_caption = caption;
        ++m_captionWrites;
    }
    changed(DialogChange::Progress);
}

void TransferDialogModel::cancel()
{
    if (m_cancelEvent)
        m_cancelEvent->set();
}

void TransferDialogModel::changed(DialogChange change)
{
    if (m_listener)
        m_listener(change);
}

} // namespace rt
